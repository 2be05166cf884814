#include "commands/ListCommands.h"

#include <QCoreApplication>

#include "commands/ColumnSort.h"
#include "commands/ListSteps.h"
#include "commands/MessagePresenter.h"
#include "commands/ReceiverTexts.h"
#include "files/ListLoaders.h"
#include "model/ListKindInfo.h"
#include "receiver/ReceiverLink.h"
#include "session/TransferMessages.h"

QString ListName(ListKind kind) { return ShownListName(kind); }

ListCommands::ListCommands(StationBook& book, ListWindow& window, MessagePresenter& messages,
                           ReceiverLink& receiver, ScheduleFetcherFactory fetchers)
    : m_book(book),
      m_window(window),
      m_messages(messages),
      m_receiver(receiver),
      m_fetchers(std::move(fetchers)) {
    m_undo.setUndoLimit(UndoLimit);
}

// The stack's clear on destruction tells its listeners of a new index; by
// then the rest of the commands (the receiver's state among them) is gone.
ListCommands::~ListCommands() { m_undo.blockSignals(true); }

void ListCommands::pushStep(QUndoCommand* step) {
    const QString text = step->text();
    m_undo.push(step);
    m_window.showStepDone(text);
}

void ListCommands::pushAppended(StationList& list, QVector<StationRecord> records) {
    const auto added = records.size();
    if (added == 0) return;
    const QString text = added == 1
                             ? QCoreApplication::translate("ListCommands", "Add 1 row to %1")
                                   .arg(ListName(list.kind()))
                             : QCoreApplication::translate("ListCommands", "Add %1 rows to %2")
                                   .arg(added)
                                   .arg(ListName(list.kind()));
    pushStep(new RowsAppendedStep(text, list, std::move(records)));
}

StationBook ListCommands::draft(std::initializer_list<ListKind> kinds) const {
    StationBook book(m_book.programFolder());
    book.context() = m_book.context();
    for (ListKind kind : kinds) book.list(kind).replaceRecords(m_book.list(kind).records());
    return book;
}

ListsReplacedStep::Lists ListCommands::snapshot(std::initializer_list<ListKind> kinds) const {
    ListsReplacedStep::Lists lists;
    for (ListKind kind : kinds)
        lists.records[static_cast<size_t>(kind)] = m_book.list(kind).records();
    lists.context = m_book.context();
    return lists;
}

std::optional<ListKind> ListCommands::listOnView() const {
    const int page = m_window.currentPage();
    if (!IsListKind(page)) return std::nullopt;
    return static_cast<ListKind>(page);
}
