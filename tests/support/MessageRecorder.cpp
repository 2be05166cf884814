#include "support/MessageRecorder.h"

MessageRecorder::MessageRecorder() {
    m_previous = SetMessageResponder([this](const MessageRequest& request) {
        m_shown.append(request);
        if (m_whileShown) m_whileShown(request);
        return m_answers.isEmpty() ? MessageAnswer::Ok : m_answers.takeFirst();
    });
}

MessageRecorder::~MessageRecorder() { SetMessageResponder(std::move(m_previous)); }
