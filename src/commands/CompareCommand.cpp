/*
 * Reads the receiver's lists, compares them with the book and shows the result in a box whose
 * answer may start a transfer. A failed read or a failed comparison ends in a message instead, so
 * neither transfer is offered without a result to judge it by.
 */
#include "commands/CompareCommand.h"

#include <QCoreApplication>

#include "commands/CommandContext.h"
#include "commands/ReceiverCommands.h"
#include "commands/ReceiverGuard.h"
#include "receiver/ReceiverComparison.h"
#include "receiver/ReceiverLink.h"
#include "session/CommandTexts.h"
#include "session/TransferMessages.h"

namespace {

struct CompareTexts {
    Q_DECLARE_TR_FUNCTIONS(CompareCommand)
};

}  // namespace

void CompareCommand::compareWithReceiver() {
    if (!ChooseReceiverIfNeeded(m_context)) return;
    const ReceiverLook look = m_context.receiver.lookAtReceiver();
    if (!look.outcome.done()) {
        m_context.messages.show(ProgramTitle, TransferMessageText(look.outcome));
        return;
    }
    auto comparison = std::make_shared<ReceiverComparison>(
        CompareWithReceiver(m_context.book, look, m_context.receiver.files()));
    if (comparison->failure) {
        m_context.messages.show(ProgramTitle,
                                TransferMessageText(TransferOutcome::failed(*comparison->failure)));
        return;
    }
    // The move gives the comparison away, so its failure is read before this and nothing below may
    // use the pointer.
    const MessageRequest request = ComparisonRequest(
        std::move(comparison), MessageButtons::YesNoCancel, CompareTexts::tr("&Save To Receiver"),
        CompareTexts::tr("&Load From Receiver"));
    // Yes answers for the save caption and No for the load caption passed above; the order of both
    // must stay matched.
    switch (m_context.messages.present(request)) {
        case MessageAnswer::Yes:
            // The listener has just seen what the save replaces.
            m_transfers.saveToReceiver(false);
            break;
        case MessageAnswer::No:
            m_transfers.loadFromReceiver();
            break;
        default:
            break;
    }
}
