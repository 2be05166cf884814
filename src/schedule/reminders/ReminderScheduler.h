#pragma once

#include <QDateTime>
#include <QVector>

#include "schedule/OnAir.h"
#include "schedule/reminders/Reminder.h"

// Who shows a due reminder: the desktop's notifications, or a test's record.
class ReminderNotifier {
public:
    virtual ~ReminderNotifier() = default;
    virtual void notify(const DueReminder& due) = 0;
};

// Decides, each time it is asked, which reminders fell due since it was last
// asked, by its clock, and hands each to the notifier once. Nothing is due
// for the time before it was made: a start missed while the program was not
// running gives no late note.
class ReminderScheduler {
public:
    ReminderScheduler(UtcClock clock, ReminderNotifier& notifier);

    void setReminders(QVector<Reminder> reminders) { m_reminders = std::move(reminders); }
    const QVector<Reminder>& reminders() const { return m_reminders; }

    // Notifies what fell due since the last check; what was notified.
    QVector<DueReminder> check();

private:
    UtcClock m_clock;
    ReminderNotifier& m_notifier;
    QVector<Reminder> m_reminders;
    QDateTime m_checked;
};
