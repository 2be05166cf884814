#include <QCoreApplication>
#include <algorithm>
#include <numeric>

#include "commands/Favourites.h"
#include "commands/ListCommands.h"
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

void ListCommands::deleteSelectedRows(ListKind kind) {
    StationList& list = m_book.list(kind);
    if (list.count() == 0) {
        m_messages.show(ProgramTitle, NoListMessage());
        return;
    }
    QVector<int> rows = m_window.selectedRows(kind);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([&list](int row) { return row < 0 || row >= list.count(); });
    if (!rows.isEmpty()) {
        QVector<StationRecord> removed;
        removed.reserve(rows.size());
        for (int row : rows) removed.append(list.record(row));
        const QString text =
            rows.size() == 1 ? QCoreApplication::translate("DeleteRows", "Delete 1 row from %1")
                                   .arg(ListName(kind))
                             : QCoreApplication::translate("DeleteRows", "Delete %1 rows from %2")
                                   .arg(rows.size())
                                   .arg(ListName(kind));
        pushStep(new RowsRemovedStep(text, list, m_window, std::move(rows), std::move(removed)));
    }
    m_window.focusList(kind);
    m_window.showListTotal();
}

void ListCommands::deleteOnView() {
    if (const auto kind = listOnView()) deleteSelectedRows(*kind);
}

void ListCommands::deleteAll() {
    m_window.showListTotal();
    if (const auto kind = listOnView()) {
        StationList& list = m_book.list(*kind);
        if (list.count() == 0) {
            m_messages.show(DeleteAllTitle(), NoListMessage());
        } else if (m_messages.show(DeleteAllTitle(),
                                   deleteAllQuestion(m_window.hiddenRowCount(*kind)),
                                   MessageButtons::OkCancel) == MessageAnswer::Ok) {
            QVector<int> rows(list.count());
            std::iota(rows.begin(), rows.end(), 0);
            // One run: the whole list goes in one removal.
            pushStep(new RowsRemovedStep(
                QCoreApplication::translate("DeleteRows", "Delete all rows of %1")
                    .arg(ListName(*kind)),
                list, m_window, std::move(rows), list.records()));
        }
    }
    m_window.showListTotal();
}

void ListCommands::addSelectionToFavourites() {
    m_window.showListTotal();
    StationList& favourites = m_book.list(ListKind::Favourite);
    if (favourites.count() >= MaxListRecords) {
        m_messages.show(ProgramTitle, ShownText(ListFullMessage));
        return;
    }
    const auto onView = listOnView();
    if (!onView || !GivesFavourites(*onView)) return;
    const ListKind source = *onView;
    const StationList& list = m_book.list(source);
    const int rows = list.count();
    if (rows == 0) return;

    // Favourites follow the source order whatever order the view reports.
    QVector<int> selected = m_window.selectedRows(source);
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    QVector<StationRecord> added;
    bool full = false;
    for (int row : selected) {
        if (row < 0 || row >= rows) continue;
        if (favourites.count() + added.size() >= MaxListRecords) {
            full = true;
            break;
        }
        added.append(MakeFavourite(source, list.record(row)));
    }
    pushAppended(favourites, std::move(added));
    // The box comes with the rows that fitted already on screen.
    if (full) m_messages.show(ProgramTitle, ShownText(ListFullMessage));
    m_window.focusList(source);
}
