/*
 * Passes each message to one process-wide responder that can be swapped at run time, or to
 * standard error without one.
 */
#include "commands/MessageBox.h"

#include <QTextStream>

namespace {

MessageResponder& responder() {
    static MessageResponder current;
    return current;
}

}  // namespace

MessageAnswer ShowMessage(const QString& title, const QString& text, MessageButtons buttons) {
    const MessageRequest request{title, text, buttons};
    // Tested first because calling an empty std::function throws.
    if (responder()) return responder()(request);
    QTextStream(stderr) << title << ": " << text << Qt::endl;
    return MessageAnswer::Cancel;
}

MessageResponder SetMessageResponder(MessageResponder next) {
    MessageResponder previous = std::move(responder());
    responder() = std::move(next);
    return previous;
}
