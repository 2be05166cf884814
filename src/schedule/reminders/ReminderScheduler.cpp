#include "schedule/reminders/ReminderScheduler.h"

#include "schedule/reminders/RemindersDue.h"

ReminderScheduler::ReminderScheduler(UtcClock clock, ReminderNotifier& notifier)
    : m_clock(std::move(clock)), m_notifier(notifier), m_checked(m_clock().toUTC()) {}

QVector<DueReminder> ReminderScheduler::check() {
    const QDateTime now = m_clock().toUTC();
    // A clock set back notifies nothing twice: the last check stands until
    // the clock passes it again.
    if (now <= m_checked) return {};
    const QVector<DueReminder> due = RemindersDue(m_reminders, m_checked, now);
    m_checked = now;
    for (const DueReminder& d : due) m_notifier.notify(d);
    return due;
}
