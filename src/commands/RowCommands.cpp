/*
 * Turns the rows selected in the window into undoable steps: removals from a list, or copies
 * appended to the favourites. The row numbers come from the window and the records from the book,
 * so each command checks the numbers against the list before it reads a record. A removal hands
 * its step both the row numbers and the records taken from them. The lists are changed through the
 * steps pushed on the context, not directly here.
 */
#include "commands/RowCommands.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

#include "commands/CommandContext.h"
#include "commands/Favourites.h"
#include "commands/ListSteps.h"
#include "commands/MessagePresenter.h"
#include "model/ListKindInfo.h"
#include "model/ShownText.h"
#include "session/CommandTexts.h"

namespace {

QString NoListMessage() { return QCoreApplication::translate("DeleteRows", "No List"); }
QString DeleteAllTitle() { return QCoreApplication::translate("DeleteRows", "Delete all List"); }

// While a find hides rows the question says the whole list goes, hidden rows too.
QString deleteAllQuestion(int hiddenRows) {
    QString question = QCoreApplication::translate(
        "DeleteRows", "All list will be deleted and can't be recovered");
    if (hiddenRows > 0)
        question += QCoreApplication::translate("DeleteRows",
                                                "\n(the %1 rows the find hides are deleted too)")
                        .arg(hiddenRows);
    return question;
}

}  // namespace

void RowCommands::deleteSelectedRows(ListKind kind) {
    StationList& list = m_context.book.list(kind);
    if (list.count() == 0) {
        m_context.messages.show(ProgramTitle, NoListMessage());
        return;
    }
    QVector<int> rows = m_context.window.selectedRows(kind);
    // Brings the window's rows into ascending order, each once and within the list. In a list of 5
    // rows, a selection of 4, 1, 4, -1, 9 becomes 1, 4. The sort must come first, because
    // std::unique drops only neighbouring duplicates.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([&list](int row) { return row < 0 || row >= list.count(); });
    if (!rows.isEmpty()) {
        QVector<StationRecord> removed;
        removed.reserve(rows.size());
        // Copied before the step is pushed, in the order of rows, so that removed[i] belongs to
        // rows[i].
        for (int row : rows) removed.append(list.record(row));
        // The wording reads rows.size(), so it has to be made before rows is moved into the step.
        const QString text =
            rows.size() == 1 ? QCoreApplication::translate("DeleteRows", "Delete 1 row from %1")
                                   .arg(ListName(kind))
                             : QCoreApplication::translate("DeleteRows", "Delete %1 rows from %2")
                                   .arg(rows.size())
                                   .arg(ListName(kind));
        m_context.pushStep(
            new RowsRemovedStep(text, list, m_context.window, std::move(rows), std::move(removed)));
    }
    // Reached also when no valid row was selected: the list still gets the focus and the total is
    // shown.
    m_context.window.focusList(kind);
    m_context.window.showListTotal();
}

void RowCommands::deleteOnView() {
    if (const auto kind = m_context.listOnView()) deleteSelectedRows(*kind);
}

void RowCommands::deleteAll() {
    m_context.window.showListTotal();
    if (const auto kind = m_context.listOnView()) {
        StationList& list = m_context.book.list(*kind);
        if (list.count() == 0) {
            m_context.messages.show(DeleteAllTitle(), NoListMessage());
        } else if (m_context.messages.show(
                       DeleteAllTitle(), deleteAllQuestion(m_context.window.hiddenRowCount(*kind)),
                       MessageButtons::OkCancel) == MessageAnswer::Ok) {
            // Rows 0 to count - 1, the ones a find hides included.
            QVector<int> rows(list.count());
            std::iota(rows.begin(), rows.end(), 0);
            // One run: the whole list goes in one removal.
            m_context.pushStep(new RowsRemovedStep(
                QCoreApplication::translate("DeleteRows", "Delete all rows of %1")
                    .arg(ListName(*kind)),
                list, m_context.window, std::move(rows), list.records()));
        }
    }
    m_context.window.showListTotal();
}

void RowCommands::addSelectionToFavourites() {
    m_context.window.showListTotal();
    StationList& favourites = m_context.book.list(ListKind::Favourite);
    // Tested before the list on view is looked at, so full favourites are reported whichever list
    // is shown.
    if (favourites.count() >= MaxListRecords) {
        m_context.messages.show(ProgramTitle, ShownText(ListFullMessage));
        return;
    }
    const auto onView = m_context.listOnView();
    if (!onView || !GivesFavourites(*onView)) return;
    const ListKind source = *onView;
    const StationList& list = m_context.book.list(source);
    const int rows = list.count();
    if (rows == 0) return;

    // Favourites follow the source order whatever order the view reports.
    QVector<int> selected = m_context.window.selectedRows(source);
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    QVector<StationRecord> added;
    bool full = false;
    for (int row : selected) {
        if (row < 0 || row >= rows) continue;
        // Counts the rows gathered so far too, as they are not in the favourites yet. With two
        // places left and three rows selected, two are added and full is set; two rows that just
        // fill the list bring no box.
        if (favourites.count() + added.size() >= MaxListRecords) {
            full = true;
            break;
        }
        added.append(MakeFavourite(source, list.record(row)));
    }
    m_context.pushAppended(favourites, std::move(added));
    // The box comes with the rows that fitted already on screen.
    if (full) m_context.messages.show(ProgramTitle, ShownText(ListFullMessage));
    m_context.window.focusList(source);
}
