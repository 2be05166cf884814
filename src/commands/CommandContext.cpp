/*
 * Holds what the commands share: the book, the window, the messages, the receiver link and the
 * undo stack. Changes go through pushStep, which runs them and tells the window; draft and
 * snapshot copy chosen lists out of the book.
 */
#include "commands/CommandContext.h"

#include <QCoreApplication>

#include "model/ListKindInfo.h"

QString ListName(ListKind kind) { return ShownListName(kind); }

CommandContext::CommandContext(StationBook& book_, ListWindow& window_, MessagePresenter& messages_,
                               ReceiverLink& receiver_, ScheduleFetcherFactory fetchers_)
    : book(book_),
      window(window_),
      messages(messages_),
      receiver(receiver_),
      fetchers(std::move(fetchers_)) {
    // Qt accepts a limit only while the stack is empty, so it is set here.
    undo.setUndoLimit(UndoLimit);
}

// The stack clears itself when destroyed, which would signal listeners that may already be gone.
CommandContext::~CommandContext() { undo.blockSignals(true); }

void CommandContext::pushStep(QUndoCommand* step) {
    // Read before the push: the stack then owns the step and may delete it, for instance after a
    // merge.
    const QString text = step->text();
    undo.push(step);
    window.showStepDone(text);
}

void CommandContext::pushAppended(StationList& list, QVector<StationRecord> records) {
    const auto added = records.size();
    // Without this an empty addition would leave an undo step that does nothing.
    if (added == 0) return;
    const QString text = added == 1
                             ? QCoreApplication::translate("ListCommands", "Add 1 row to %1")
                                   .arg(ListName(list.kind()))
                             : QCoreApplication::translate("ListCommands", "Add %1 rows to %2")
                                   .arg(added)
                                   .arg(ListName(list.kind()));
    pushStep(new RowsAppendedStep(text, list, std::move(records)));
}

// Lists not named are not copied, but the book's context always is.
StationBook CommandContext::draft(std::initializer_list<ListKind> kinds) const {
    StationBook draftBook(book.programFolder());
    draftBook.context() = book.context();
    for (ListKind kind : kinds) draftBook.list(kind).replaceRecords(book.list(kind).records());
    return draftBook;
}

ListsReplacedStep::Lists CommandContext::snapshot(std::initializer_list<ListKind> kinds) const {
    ListsReplacedStep::Lists lists;
    for (ListKind kind : kinds)
        lists.records[static_cast<size_t>(kind)] = book.list(kind).records();
    lists.context = book.context();
    return lists;
}

std::optional<ListKind> CommandContext::listOnView() const {
    const int page = window.currentPage();
    // Page numbers double as ListKind values, so the range is checked before the cast.
    if (!IsListKind(page)) return std::nullopt;
    return static_cast<ListKind>(page);
}
