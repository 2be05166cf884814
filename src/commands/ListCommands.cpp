#include "commands/ListCommands.h"

#include "commands/ColumnSort.h"
#include "receiver/ReceiverLink.h"
#include "schedule/ScheduleFetcher.h"
#include "schedule/SyncFromInternet.h"

ListCommands::ListCommands(StationBook& book, ListWindow& window, ReceiverLink& receiver,
                           ScheduleFetcherFactory fetchers)
    : m_book(book), m_window(window), m_receiver(receiver), m_fetchers(std::move(fetchers)) {}

std::optional<ListKind> ListCommands::listOnView() const {
    const int page = m_window.currentPage();
    if (!IsListKind(page)) return std::nullopt;
    return static_cast<ListKind>(page);
}

void ListCommands::loadFromReceiver() { m_receiver.ReloadFromReceiver(m_book, m_window); }

void ListCommands::saveToReceiver() { m_receiver.SendToReceiver(m_book, m_window); }

void ListCommands::syncFromInternet() {
    if (!m_fetchers) return;
    const std::unique_ptr<ScheduleFetcher> fetcher = m_fetchers();
    if (fetcher) SyncFromInternet(m_book, m_window, *fetcher);
}

void ListCommands::sortByHeader(ListKind kind, int section) {
    SortByColumnClick(m_book.list(kind), m_sortDirection, section);
}
