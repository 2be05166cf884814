/*
 * An event filter on the whole application waits for the first paint event sent to a widget whose
 * window is visible, then a zero timer prints both times and ends the process from the event loop.
 */
#include "FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long mainStarted) : m_mainStarted(mainStarted) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window()->isVisible()) {
            // Set before the timer is queued, so the paints that follow in the same frame cannot
            // queue a second report.
            m_seen = true;
            // After the paint events of this frame and its flush.
            QTimer::singleShot(0, [this] {
                std::printf("main %lld\nframe %lld\n", m_mainStarted, MonotonicNs());
                // _Exit writes out no stdio buffers, so without this the lines would be lost
                // whenever stdout is a pipe.
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    long long m_mainStarted;
    bool m_seen = false;
};

}  // namespace

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void ReportFirstFrame(QApplication& app, long long mainStartedNs) {
    app.installEventFilter(new FirstPaint(mainStartedNs));
}
