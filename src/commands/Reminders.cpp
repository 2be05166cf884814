/*
 * Keeps the scheduler's list and the reminders file in step. load() fills the scheduler from the
 * file; remind() and forget() each change a copy of the list and pass it to save(), which writes
 * the file and then gives the scheduler the new list.
 */
#include "commands/Reminders.h"

#include <QCoreApplication>

#include "files/WorkingCopy.h"
#include "session/RemindersFile.h"

// The clock is copied into m_clock before it is moved into the scheduler. Members are initialised
// in the order they are declared, so m_clock must stay declared ahead of m_scheduler.
Reminders::Reminders(QString path, UtcClock clock, ReminderNotifier& notifier)
    : m_path(std::move(path)), m_clock(clock), m_scheduler(std::move(clock), notifier) {}

QString Reminders::load() {
    const RemindersRead read = ReadRemindersFile(m_path);
    m_scheduler.setReminders(read.reminders);
    if (read.refusal.isEmpty()) return {};
    const KeptWorkingCopy kept = KeepUnreadableWorkingCopy(m_path, m_clock().toUTC());
    if (!kept.keptAs.isEmpty())
        return QCoreApplication::translate(
                   "Reminders",
                   "The reminders file %1 could not be read (%2). It was kept as %3; "
                   "no reminders are set.")
            .arg(m_path, read.refusal, kept.keptAs);
    return QCoreApplication::translate(
               "Reminders",
               "The reminders file %1 could not be read (%2), nor kept aside; no "
               "reminders are set.")
        .arg(m_path, read.refusal);
}

std::optional<Reminder> Reminders::keptFor(const Reminder& like) const {
    for (const Reminder& r : all())
        if (r.remindsOf(like)) return r;
    return std::nullopt;
}

QString Reminders::remind(const Reminder& reminder) {
    QVector<Reminder> reminders = all();
    bool replaced = false;
    for (Reminder& r : reminders)
        if (r.remindsOf(reminder)) {
            r = reminder;
            replaced = true;
        }
    if (!replaced) reminders.append(reminder);
    return save(std::move(reminders));
}

QString Reminders::forget(const Reminder& reminder) {
    QVector<Reminder> reminders = all();
    // Forgetting a reminder that is not kept changes nothing in the list, but the file is still
    // written.
    reminders.removeIf([&](const Reminder& r) { return r.remindsOf(reminder); });
    return save(std::move(reminders));
}

QString Reminders::save(QVector<Reminder> reminders) {
    // Past the limit neither the file nor the scheduler changes. Replacing a reminder in a full
    // list still works, as the count does not grow.
    if (reminders.size() > MaxReminders)
        return QCoreApplication::translate("Reminders", "No more than %1 reminders can be set")
            .arg(MaxReminders);
    // Written before the list is moved into the scheduler, which would leave nothing to write.
    const std::optional<FileFailure> failure = WriteRemindersFile(m_path, reminders);
    // What the listener chose holds for this run even when it cannot be kept.
    m_scheduler.setReminders(std::move(reminders));
    if (!failure) return {};
    return QCoreApplication::translate("Reminders", "The reminders could not be kept in %1: %2")
        .arg(failure->path, failure->reason);
}
