/*
 * Builds the sentences about reminders from the broadcast's own texts and the minutes of warning.
 * The names come through nameOf and the longer description through ReminderSubject, so the status
 * bar's set and forgotten texts describe a broadcast alike.
 */
#include "commands/ReminderTexts.h"

#include <QCoreApplication>

namespace {

// The context these texts are translated in.
struct ReminderTexts {
    Q_DECLARE_TR_FUNCTIONS(ReminderTexts)
};

// A name of nothing but spaces counts as none: the broadcast is then called by its frequency, such
// as "5875 kHz".
QString nameOf(const Broadcast& b) {
    const QString name = b.name.trimmed();
    return name.isEmpty() ? ReminderTexts::tr("%1 kHz").arg(b.frequencyText) : name;
}

}  // namespace

QString ReminderTitle(const DueReminder& due) {
    // Both texts go in with one arg() call, so a "%2" inside a station's name is not taken for a
    // placeholder.
    return ReminderTexts::tr("%1 starts at %2 UTC")
        .arg(nameOf(due.reminder.broadcast), due.start.toUTC().toString(QStringLiteral("HH:mm")));
}

QString ReminderBody(const DueReminder& due) {
    const Broadcast& b = due.reminder.broadcast;
    const int minutes = due.reminder.minutesBefore;
    const QString when = minutes == 1 ? ReminderTexts::tr("in 1 minute")
                                      : ReminderTexts::tr("in %1 minutes").arg(minutes);
    QString body = ReminderTexts::tr("%1 kHz, %2-%3 UTC, %4")
                       .arg(b.frequencyText, b.startText, b.stopText, when);
    if (!b.target.trimmed().isEmpty())
        body += QStringLiteral("\n") + ReminderTexts::tr("Target: %1").arg(b.target.trimmed());
    return body;
}

QString NoNotificationsText(const QString& reason) {
    return ReminderTexts::tr("Reminders cannot be shown: no desktop notification service (%1)")
        .arg(reason);
}

QString ReminderSubject(const Broadcast& b) {
    return ReminderTexts::tr("%1, %2 kHz, %3-%4 UTC")
        .arg(nameOf(b), b.frequencyText, b.startText, b.stopText);
}

QString ReminderSetText(const Reminder& reminder) {
    const QString subject = ReminderSubject(reminder.broadcast);
    if (reminder.minutesBefore == 1)
        return ReminderTexts::tr("Reminder set 1 minute before %1").arg(subject);
    // The number goes in first and the subject last, so percent signs in the subject are not
    // replaced.
    return ReminderTexts::tr("Reminder set %1 minutes before %2")
        .arg(reminder.minutesBefore)
        .arg(subject);
}

QString ReminderForgottenText(const Reminder& reminder) {
    return ReminderTexts::tr("No more reminders of %1").arg(ReminderSubject(reminder.broadcast));
}
