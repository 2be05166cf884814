#include <QCoreApplication>

#include "commands/ListCommands.h"
#include "commands/ListSteps.h"
#include "commands/MessagePresenter.h"
#include "commands/ReceiverTexts.h"
#include "files/ListLoaders.h"
#include "receiver/ReceiverLink.h"
#include "session/TransferMessages.h"

void ListCommands::loadFromReceiver() {
    const TransferOutcome outcome = m_receiver.reloadFromReceiver(m_book);
    if (!outcome.done()) {
        m_messages.show(ProgramTitle, TransferMessageText(outcome));
        return;
    }
    m_window.showListTotal();
    // The lists as the files now give them, read beside the ones on screen.
    StationBook loaded = draft({});
    LoadAllLists(loaded);
    ListsReplacedStep::Lists after;
    for (ListKind kind : AllListKinds)
        after.records[static_cast<size_t>(kind)] = loaded.list(kind).records();
    after.context = loaded.context();
    pushStep(new ListsReplacedStep(
        QCoreApplication::translate("ListCommands", "Load From Receiver"), m_book,
        snapshot({ListKind::DRM, ListKind::AM, ListKind::FM, ListKind::Favourite}),
        std::move(after)));
    m_receiverInStep.markTaken(m_book, m_receiver.lastTaken());
    m_window.showListTotal();
}

void ListCommands::saveToReceiver() {
    const TransferOutcome outcome = m_receiver.sendToReceiver(m_book);
    if (!outcome.done()) {
        m_messages.show(ProgramTitle, TransferMessageText(outcome));
        return;
    }
    m_receiverInStep.markSame(m_book);
    m_window.showNote(SavedToReceiverText(m_receiver.receiverRoot(), m_book));
}
