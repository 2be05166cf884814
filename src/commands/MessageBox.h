#pragma once

#include <QString>
#include <functional>

// Every message box of the program goes through ShowMessage. The window installs
// a responder that shows a real modal box; tests install one that records each
// request and answers it, so no test ever waits on a modal box.

inline const QString ProgramTitle = QStringLiteral("Tunebook_Veltro-60");

// RetryClose: "Retry" and "Close anyway", for a close whose save failed. Its
// answer is Retry, or anything else for closing anyway (so a box that was
// never shown closes).
enum class MessageButtons { Ok, OkCancel, RetryClose };
enum class MessageAnswer { Ok, Cancel, Retry };

struct MessageRequest {
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
};

using MessageResponder = std::function<MessageAnswer(const MessageRequest&)>;

// Shows one modal box and returns the answer. Without a responder the request
// is written to standard error and answered Cancel.
MessageAnswer ShowMessage(const QString& title, const QString& text,
                          MessageButtons buttons = MessageButtons::Ok);

// Installs a responder and returns the one it replaces.
MessageResponder SetMessageResponder(MessageResponder responder);
