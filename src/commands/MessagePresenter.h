#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "rules/RefusalTitles.h"
#include "rules/RuleRefusal.h"

struct ReceiverComparison;

// Every message box of the program goes through a MessagePresenter handed to
// whoever speaks: the commands and the program session. The program hands in
// the one that shows real modal boxes; tests hand in one that records each
// request and answers it, so no test ever waits on a modal box.

// RetryClose: "Retry" and "Close anyway", for a close whose save failed. Its
// answer is Retry, or anything else for closing anyway (so a box that was
// never shown closes).
// YesNoCancel: a question with two ways on and a way back; its answer is Yes,
// No, or Cancel (also for a box closed otherwise).
enum class MessageButtons { Ok, OkCancel, RetryClose, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Retry, Yes, No };

struct MessageRequest {
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    // Captions in place of "Yes" (or "Ok") and "No", named by what they do;
    // empty for the standard ones.
    QString yesCaption = {};
    QString noCaption = {};
    // Shown in place of a plain box: the receiver's lists against the window's,
    // with the buttons above (OkCancel: the answer is Ok to go on; YesNoCancel:
    // Yes, No, or Cancel to close). The way back is the default button.
    std::shared_ptr<const ReceiverComparison> comparison = {};
    // The way back (Cancel) is the default button, for a question whose way on
    // cannot be undone.
    bool cancelIsDefault = false;
};

// One of several things to choose, in a list; the text says what for.
struct ChoiceRequest {
    QString title;
    QString text;
    QStringList choices;
    int preselected = 0;
};

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;

    // Shows one modal box and returns the answer.
    virtual MessageAnswer present(const MessageRequest& request) = 0;

    MessageAnswer show(const QString& title, const QString& text,
                       MessageButtons buttons = MessageButtons::Ok) {
        return present({title, text, buttons});
    }
    // A rule's refusal in its own box.
    void show(const RuleRefusal& refusal) { present({refusal.title, refusal.text}); }

    // Asks for one of the choices: its index, or none for Cancel. By default a
    // box listing them, Ok taking the preselected one.
    virtual std::optional<int> choose(const ChoiceRequest& request) {
        const QString text =
            request.text + QStringLiteral("\n\n") + request.choices.join(QLatin1Char('\n'));
        if (present({request.title, text, MessageButtons::OkCancel}) != MessageAnswer::Ok)
            return std::nullopt;
        return request.preselected;
    }
};

// A presenter that hands each request to a function: for a helper process or a
// benchmark that answers every box the same way.
class CallbackPresenter : public MessagePresenter {
public:
    using Callback = std::function<MessageAnswer(const MessageRequest&)>;
    explicit CallbackPresenter(Callback callback) : m_callback(std::move(callback)) {}
    MessageAnswer present(const MessageRequest& request) override { return m_callback(request); }

private:
    Callback m_callback;
};
