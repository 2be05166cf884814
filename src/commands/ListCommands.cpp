#include "commands/ListCommands.h"

#include "schedule/ScheduleChoice.h"

ListCommands::ListCommands(StationBook& book, ListWindow& window, MessagePresenter& messages,
                           ReceiverLink& receiver, ScheduleFetcherFactory fetchers)
    : m_context(book, window, messages, receiver, std::move(fetchers)) {}

// The stack's clear on destruction tells its listeners of a new index; by
// then the rest of the commands (the receiver's state among them) is gone.
ListCommands::~ListCommands() { m_context.undo.blockSignals(true); }

ScheduleChoiceTaken ListCommands::takeScheduleChoice(const ScheduleChoice& choice,
                                                     ScheduleChoiceKind kind) {
    return m_scheduleChoices.takeScheduleChoice(choice, kind);
}
