/*
 * Passes each message box or choice to the recorder made last among those still alive, which logs
 * the request and takes the reply from a queue. Recorders enter a shared list when constructed and
 * leave it when destroyed, so an inner scope takes over from an outer one and hands back
 * afterwards. The list has no lock, so recorders and the boxes they catch belong on one thread.
 */
#include "support/MessageRecorder.h"

#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

// Recorders in the order they were made; the last one answers.
std::vector<MessageRecorder*>& liveRecorders() {
    static std::vector<MessageRecorder*> recorders;
    return recorders;
}

class ToNewestRecorder : public MessagePresenter {
public:
    MessageAnswer present(const MessageRequest& request) override {
        if (!liveRecorders().empty()) return liveRecorders().back()->present(request);
        QTextStream(stderr) << request.title << ": " << request.text << Qt::endl;
        return MessageAnswer::Cancel;
    }
    std::optional<int> choose(const ChoiceRequest& request) override {
        if (!liveRecorders().empty()) return liveRecorders().back()->choose(request);
        QTextStream(stderr) << request.title << ": " << request.text << Qt::endl;
        return std::nullopt;
    }
};

}  // namespace

MessageRecorder::MessageRecorder() { liveRecorders().push_back(this); }

MessageRecorder::~MessageRecorder() {
    auto& live = liveRecorders();
    // Removed by value instead of popping the back, because recorders may be destroyed in any
    // order.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

MessageAnswer MessageRecorder::present(const MessageRequest& request) {
    m_shown.append(request);
    // Runs after the request is logged and before the answer is taken, so the callback already
    // finds this box in shown() and can still queue its answer with answerNext().
    if (m_whileShown) m_whileShown(request);
    return m_answers.isEmpty() ? MessageAnswer::Ok : m_answers.takeFirst();
}

std::optional<int> MessageRecorder::choose(const ChoiceRequest& request) {
    m_choices.append(request);
    return m_choiceAnswers.isEmpty() ? std::optional<int>(request.preselected)
                                     : m_choiceAnswers.takeFirst();
}

MessagePresenter& RecordedMessages() {
    static ToNewestRecorder presenter;
    return presenter;
}
