#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>

#include "schedule/reminders/ReminderScheduler.h"

// Due reminders as desktop notifications: the freedesktop notification
// service's Notify over D-Bus, asked without waiting for its answer. Without
// a bus, or without the service on it, it says so once (unavailable); later
// reminders still try, quietly, in case the service comes.
class DesktopNotifier : public QObject, public ReminderNotifier {
    Q_OBJECT
public:
    // The session bus, unless a test hands in its own. It is first asked for
    // when a reminder falls due: a run without one never starts Qt's bus
    // thread.
    explicit DesktopNotifier(QObject* parent = nullptr);
    DesktopNotifier(QDBusConnection bus, QObject* parent = nullptr);

    void notify(const DueReminder& due) override;

signals:
    // No notification can be shown, and why (the bus's words); once.
    void unavailable(const QString& reason);

private:
    void fail(const QString& reason);

    std::optional<QDBusConnection> m_bus;
    bool m_failed = false;
};
