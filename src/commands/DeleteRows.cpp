#include "commands/DeleteRows.h"

#include <algorithm>
#include <functional>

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
    // Bottom up, so each removal leaves the rows still to be removed where they were.
    QVector<int> selected = window.selectedRows(kind);
    std::sort(selected.begin(), selected.end(), std::greater<>());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (int row : selected) {
        if (row >= 0 && row < list.count()) list.removeRowAt(row);
    }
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
