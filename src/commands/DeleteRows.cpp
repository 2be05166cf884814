#include "commands/ListCommands.h"

#include <algorithm>
#include <functional>

#include "commands/MessageBox.h"

namespace {

const QString NoListMessage = QStringLiteral("No List");
const QString DeleteAllTitle = QStringLiteral("Delete all List");

}  // namespace

void ListCommands::deleteSelectedRows(ListKind kind) {
    StationList& list = m_book.list(kind);
    if (list.count() == 0) {
        ShowMessage(ProgramTitle, NoListMessage);
        return;
    }
    // Bottom up, so each removal leaves the rows still to be removed where they were.
    QVector<int> selected = m_window.selectedRows(kind);
    std::sort(selected.begin(), selected.end(), std::greater<>());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (int row : selected) {
        if (row >= 0 && row < list.count()) list.removeRowAt(row);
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
            ShowMessage(DeleteAllTitle, NoListMessage);
        } else if (ShowMessage(DeleteAllTitle,
                               QStringLiteral("All list will be deleted and can't be recovered"),
                               MessageButtons::OkCancel) == MessageAnswer::Ok) {
            list.removeAll();
        }
    }
    m_window.showListTotal();
}
