#pragma once

#include <QList>
#include <QVector>
#include <functional>

#include "commands/MessagePresenter.h"

// A presenter that records every box and answers from a queue of answers (Ok
// once the queue is empty; for a Retry/Close anyway box that is Close anyway).
// What the listener does while a box is up (free some space, say) goes in
// whileShown. Hand it in directly, or through RecordedMessages().
class MessageRecorder : public MessagePresenter {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    MessageAnswer present(const MessageRequest& request) override;
    // Recorded apart from the boxes; answered from its own queue (an index,
    // or none for Cancel), the preselected choice once it is empty.
    std::optional<int> choose(const ChoiceRequest& request) override;
    void chooseNext(std::optional<int> choice) { m_choiceAnswers.append(choice); }
    const QVector<ChoiceRequest>& choices() const { return m_choices; }

    void answerNext(MessageAnswer answer) { m_answers.append(answer); }
    void whileShown(std::function<void(const MessageRequest&)> act) {
        m_whileShown = std::move(act);
    }
    const QVector<MessageRequest>& shown() const { return m_shown; }
    int count() const { return static_cast<int>(m_shown.size()); }
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    QString lastTitle() const { return m_shown.isEmpty() ? QString() : m_shown.last().title; }
    void clear() { m_shown.clear(); }

private:
    QVector<MessageRequest> m_shown;
    QVector<ChoiceRequest> m_choices;
    QList<std::optional<int>> m_choiceAnswers;
    QList<MessageAnswer> m_answers;
    std::function<void(const MessageRequest&)> m_whileShown;
};

// The presenter the test fixtures hand to the commands, windows and sessions
// they make: each box goes to the newest MessageRecorder still alive when it
// is shown, so a test records boxes by having a recorder in scope. Without
// one the box is written to standard error and answered Cancel.
MessagePresenter& RecordedMessages();
