/*
 * Watches the focus reaching the tabs and the window's activation, and from these keeps one flag:
 * whether the tabs were chosen on purpose. The event filter only sets that flag or queues a check.
 * The queued check then decides, from the focus as it stands by then, whether to call m_focusList.
 */
#include "widgets/ListFocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

ListFocusKeeper::ListFocusKeeper(QWidget& window, QWidget& tabs, std::function<void()> focusList)
    : QObject(&window), m_window(window), m_tabs(tabs), m_focusList(std::move(focusList)) {
    m_window.installEventFilter(this);
    m_tabs.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus that moves to another of the window's controls ends a choice
        // of the tabs; focus that leaves the window keeps it.
        if (now && now != &m_tabs && now->window() == &m_window) m_tabsChosen = false;
    });
}

bool ListFocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_tabs && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::OtherFocusReason) {
            // A menu that closes over the tabs (PopupFocusReason) matches neither branch, so the
            // flag stays as it was.
            if (!m_tabsChosen) restoreLater();
        } else if (reason != Qt::PopupFocusReason) {
            m_tabsChosen = true;
        }
    } else if (watched == &m_window && event->type() == QEvent::WindowActivate) {
        // The focus is settled after the activation's own events.
        restoreLater();
    }
    // The base filter returns false, so the window and the tabs still get their events.
    return QObject::eventFilter(watched, event);
}

void ListFocusKeeper::restoreLater() {
    QTimer::singleShot(0, this, [this] {
        // By the time the timer fires, another window may be active or this one disabled; the
        // focus is then left alone.
        if (!m_window.isActiveWindow() || !m_window.isEnabled()) return;
        const QWidget* focus = QApplication::focusWidget();
        const bool lost = !focus || focus->window() != &m_window;
        if (lost || (focus == &m_tabs && !m_tabsChosen)) m_focusList();
    });
}
