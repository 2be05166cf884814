#pragma once

#include <QString>
#include <QUndoStack>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "commands/ListSteps.h"
#include "commands/ListWindow.h"
#include "model/StationBook.h"

class MessagePresenter;
class ReceiverLink;
class ScheduleFetcher;

// Makes the fetcher for one download; the window's factory adds its progress window.
using ScheduleFetcherFactory = std::function<std::unique_ptr<ScheduleFetcher>()>;

// The name a list goes by in step texts: its page caption.
QString ListName(ListKind kind);

// What every group of commands works with: the book, the window they act
// through, the presenter of their boxes, the receiver link, the schedule
// fetchers and the one undo stack, with the ways a change becomes a step.
class CommandContext {
public:
    CommandContext(StationBook& book, ListWindow& window, MessagePresenter& messages,
                   ReceiverLink& receiver, ScheduleFetcherFactory fetchers);
    ~CommandContext();
    CommandContext(const CommandContext&) = delete;
    CommandContext& operator=(const CommandContext&) = delete;

    // How many steps Undo can go back; older ones are forgotten.
    static constexpr int UndoLimit = 100;

    StationBook& book;
    ListWindow& window;
    MessagePresenter& messages;
    ReceiverLink& receiver;
    const ScheduleFetcherFactory fetchers;
    // Every change to the lists is one step here.
    QUndoStack undo;

    // The list on view, or none for a page outside the four.
    std::optional<ListKind> listOnView() const;
    // Pushes a step, which makes its change, and tells the window what was done.
    void pushStep(QUndoCommand* step);
    // The step that appends the records to the list; none for no records.
    void pushAppended(StationList& list, QVector<StationRecord> records);
    // The rows of the lists (shared, not copied) and the list-file context.
    ListsReplacedStep::Lists snapshot(std::initializer_list<ListKind> kinds) const;
    // A book to work a change out on before its step makes it: the program
    // folder, the list-file context and the rows of the given lists (shared,
    // not copied).
    StationBook draft(std::initializer_list<ListKind> kinds) const;
};
