#pragma once

#include <QList>
#include <QVector>

#include "commands/MessageBox.h"

// Installs itself as the message responder for its lifetime: records every box
// and answers from a queue of answers (Ok once the queue is empty).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void answerNext(MessageAnswer answer) { m_answers.append(answer); }
    const QVector<MessageRequest>& shown() const { return m_shown; }
    int count() const { return static_cast<int>(m_shown.size()); }
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    QString lastTitle() const { return m_shown.isEmpty() ? QString() : m_shown.last().title; }
    void clear() { m_shown.clear(); }

private:
    QVector<MessageRequest> m_shown;
    QList<MessageAnswer> m_answers;
    MessageResponder m_previous;
};
