/*
 * Moves the lists between the book and the receiver, and after each success leaves a mark in
 * m_inStep from which sameAsReceiver() answers. Both commands first settle which volume is meant,
 * then transfer; a refused question or a failed transfer returns before the mark is touched, so
 * the earlier mark stands.
 */
#include "commands/ReceiverCommands.h"

#include <QCoreApplication>

#include "commands/CommandContext.h"
#include "commands/ListSteps.h"
#include "commands/MessagePresenter.h"
#include "commands/ReceiverGuard.h"
#include "commands/ReceiverTexts.h"
#include "files/ListLoaders.h"
#include "receiver/ReceiverLink.h"
#include "session/TransferMessages.h"

void ReceiverCommands::loadFromReceiver() {
    if (!ChooseReceiverIfNeeded(m_context)) return;
    const TransferOutcome outcome = m_context.receiver.reloadFromReceiver(m_context.book);
    if (!outcome.done()) {
        m_context.messages.show(ProgramTitle, TransferMessageText(outcome));
        return;
    }
    m_context.window.showListTotal();
    // The lists as the files now give them, read beside the ones on screen.
    StationBook loaded = m_context.draft({});
    LoadAllLists(loaded);
    ListsReplacedStep::Lists after;
    for (ListKind kind : AllListKinds)
        after.records[static_cast<size_t>(kind)] = loaded.list(kind).records();
    after.context = loaded.context();
    m_context.pushStep(new ListsReplacedStep(
        QCoreApplication::translate("ListCommands", "Load From Receiver"), m_context.book,
        m_context.snapshot({ListKind::DRM, ListKind::AM, ListKind::FM, ListKind::Favourite}),
        std::move(after)));
    // Marked after the step is pushed, since the mark fingerprints the book as it stands at this
    // line, beside the files the link last took.
    m_inStep.markTaken(m_context.book, m_context.receiver.lastTaken());
    m_context.window.showListTotal();
}

void ReceiverCommands::saveToReceiver(bool askIfChangedElsewhere) {
    if (!ChooseReceiverIfNeeded(m_context)) return;
    // With the flag false the guard is not even called, so no comparison is made.
    if (askIfChangedElsewhere && !SaveMayOverwrite(m_context)) return;
    const TransferOutcome outcome = m_context.receiver.sendToReceiver(m_context.book);
    if (!outcome.done()) {
        m_context.messages.show(ProgramTitle, TransferMessageText(outcome));
        return;
    }
    // Only a finished transfer may get here: the mark declares the book's present lists to be what
    // the receiver holds.
    m_inStep.markSame(m_context.book);
    m_context.window.showNote(
        SavedToReceiverText(m_context.receiver.receiverRoot(), m_context.book));
}

std::optional<bool> ReceiverCommands::sameAsReceiver() const {
    return m_inStep.same(m_context.book);
}
