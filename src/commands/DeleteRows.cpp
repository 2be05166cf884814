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
    // Bottom up, one removal per run of adjacent rows, so each removal leaves the
    // rows still to be removed where they were.
    QVector<int> selected = window.selectedRows(kind);
    std::sort(selected.begin(), selected.end(), std::greater<>());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (qsizetype i = 0; i < selected.size();) {
        const int last = selected[i];
        int first = last;
        while (++i < selected.size() && selected[i] == first - 1) first = selected[i];
        // Rows outside the list are skipped, each on its own.
        const int from = std::max(first, 0), to = std::min(last, list.count() - 1);
        if (from <= to) list.removeRows(from, to - from + 1);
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
