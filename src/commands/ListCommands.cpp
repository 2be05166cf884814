#include "commands/ListCommands.h"

#include "commands/ColumnSort.h"
#include "commands/MessageBox.h"
#include "commands/TransferMessages.h"
#include "files/ListLoaders.h"
#include "receiver/ReceiverLink.h"

ListCommands::ListCommands(StationBook& book, ListWindow& window, ReceiverLink& receiver,
                           ScheduleFetcherFactory fetchers)
    : m_book(book), m_window(window), m_receiver(receiver), m_fetchers(std::move(fetchers)) {}

std::optional<ListKind> ListCommands::listOnView() const {
    const int page = m_window.currentPage();
    if (!IsListKind(page)) return std::nullopt;
    return static_cast<ListKind>(page);
}

void ListCommands::loadFromReceiver() {
    const TransferOutcome outcome = m_receiver.ReloadFromReceiver(m_book);
    if (!outcome.done()) {
        ShowMessage(ProgramTitle, TransferMessageText(outcome));
        return;
    }
    m_window.showListTotal();
    for (ListKind kind : AllListKinds) m_book.list(kind).removeAll();
    LoadAllLists(m_book, false);
    m_window.showListTotal();
}

void ListCommands::saveToReceiver() {
    const TransferOutcome outcome = m_receiver.SendToReceiver(m_book);
    if (!outcome.done()) ShowMessage(ProgramTitle, TransferMessageText(outcome));
}

void ListCommands::sortByHeader(ListKind kind, int section) {
    SortByColumnClick(m_book.list(kind), m_sortDirection, section);
}
