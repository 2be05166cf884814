/*
 * Deletes the selected rows of a list, or all rows of the list on view once the listener confirms.
 * An empty list is answered with a message and left as it is. DeleteCommand only works out which
 * list is on view; DeleteSelectedRows acts on the list it is given, whether on view or not.
 */
#include "commands/DeleteRows.h"

#include <algorithm>

#include "commands/MessageBox.h"

namespace {

const QString NoListMessage = QStringLiteral("No List");
const QString DeleteAllTitle = QStringLiteral("Delete all List");

}  // namespace

void DeleteSelectedRows(StationBook& book, ListWindow& window, ListKind kind) {
    StationList& list = book.list(kind);
    if (list.count() == 0) {
        ShowMessage(ProgramTitle, NoListMessage);
        return;
    }
    // Each run of adjacent rows goes in one removal; the current row tells the
    // list where a removed current row is to move.
    QVector<int> selected = window.selectedRows(kind);
    std::sort(selected.begin(), selected.end());
    // std::unique drops only neighbouring duplicates, hence the sort first: 5, 2, 5, 9 becomes 2,
    // 5, 9, and 9 then falls out of a list of nine rows.
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    // Rows outside the list are skipped.
    selected.erase(std::remove_if(selected.begin(), selected.end(),
                                  [&](int row) { return row < 0 || row >= list.count(); }),
                   selected.end());
    // The current row is read before the removal; focus and total come after it, when the list has
    // its new length.
    list.removeRowSet(selected, window.currentRow(kind));
    window.focusList(kind);
    window.showListTotal();
}

void DeleteCommand(StationBook& book, ListWindow& window) {
    const int page = window.currentPage();
    if (IsListKind(page)) DeleteSelectedRows(book, window, static_cast<ListKind>(page));
}

void DeleteAllRows(StationBook& book, ListWindow& window) {
    window.showListTotal();
    const int page = window.currentPage();
    if (IsListKind(page)) {
        StationList& list = book.list(page);
        if (list.count() == 0) {
            ShowMessage(DeleteAllTitle, NoListMessage);
        } else if (ShowMessage(DeleteAllTitle,
                               QStringLiteral("All list will be deleted and can't be recovered"),
                               MessageButtons::OkCancel) == MessageAnswer::Ok) {
            list.removeAll();
        }
    }
    window.showListTotal();
}
