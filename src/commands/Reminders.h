#pragma once

#include <QString>
#include <QVector>
#include <optional>

#include "schedule/OnAir.h"
#include "schedule/reminders/Reminder.h"
#include "schedule/reminders/ReminderScheduler.h"

// The listener's reminders: kept in the reminders file between runs, checked
// by the scheduler while the program runs. Each change is written at once.
// What goes wrong comes back as the one note to show (empty when nothing did).
class Reminders {
public:
    Reminders(QString path, UtcClock clock, ReminderNotifier& notifier);

    // Reads the file. One that cannot be read, or is not a reminders file, is
    // kept aside under another name, so that the next change does not
    // overwrite it; the note says so.
    QString load();

    const QVector<Reminder>& all() const { return m_scheduler.reminders(); }
    // The reminder kept for the same broadcast, if any.
    std::optional<Reminder> keptFor(const Reminder& like) const;
    // Sets the reminder, in place of one for the same broadcast.
    QString remind(const Reminder& reminder);
    QString forget(const Reminder& reminder);

    // Notifies what fell due since the last check.
    QVector<DueReminder> check() { return m_scheduler.check(); }

private:
    QString save(QVector<Reminder> reminders);

    QString m_path;
    UtcClock m_clock;
    ReminderScheduler m_scheduler;
};
