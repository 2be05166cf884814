#pragma once

#include <QDBusConnection>
#include <QObject>

#include "schedule/reminders/ReminderScheduler.h"

// Due reminders as desktop notifications: the freedesktop notification
// service's Notify over D-Bus, asked without waiting for its answer. Without
// a bus, or without the service on it, it says so once (unavailable) and
// then stays quiet.
class DesktopNotifier : public QObject, public ReminderNotifier {
    Q_OBJECT
public:
    // The session bus, unless a test hands in its own.
    explicit DesktopNotifier(QObject* parent = nullptr);
    DesktopNotifier(QDBusConnection bus, QObject* parent = nullptr);

    void notify(const DueReminder& due) override;

signals:
    // No notification can be shown, and why (the bus's words); once.
    void unavailable(const QString& reason);

private:
    void fail(const QString& reason);

    QDBusConnection m_bus;
    bool m_failed = false;
};
