/*
 * Works out which reminders fall due in a stretch of time, open at its start and closed at its
 * end, so that checks whose stretches join up neither repeat a note nor lose one between them. It
 * tries each candidate start day of each usable broadcast.
 */
#include "schedule/reminders/RemindersDue.h"

#include <QTimeZone>
#include <algorithm>

QVector<DueReminder> RemindersDue(const QVector<Reminder>& reminders, const QDateTime& after,
                                  const QDateTime& upTo) {
    QVector<DueReminder> due;
    const QDateTime from = after.toUTC();
    const QDateTime to = upTo.toUTC();
    if (!(from < to)) return due;
    for (const Reminder& reminder : reminders) {
        const Broadcast& b = reminder.broadcast;
        if (b.refused || b.startMinute < 0 || b.endMinute <= b.startMinute) continue;
        // A note falls up to a day before its start: the starts to look at lie
        // between from's day and the day after to's.
        for (QDate day = from.date(); day <= to.date().addDays(1); day = day.addDays(1)) {
            if (!b.startsOn(day)) continue;
            const QDateTime start =
                QDateTime(day, QTime(0, 0), QTimeZone::utc()).addSecs(qint64(b.startMinute) * 60);
            const QDateTime note = start.addSecs(-qint64(reminder.minutesBefore) * 60);
            // With a start at 18:00 and 5 minutes before, the note is 17:55: a check over 17:54 to
            // 17:56 gives it. One reaching to 18:00:59 still does, one reaching to 18:01:00 does
            // not.
            if (note > from && note <= to && to < start.addSecs(60)) due.append({reminder, start});
        }
    }
    // Ordered by the note's moment, not the start; equal moments keep the order of the reminders.
    std::stable_sort(due.begin(), due.end(), [](const DueReminder& a, const DueReminder& b) {
        return a.start.addSecs(-qint64(a.reminder.minutesBefore) * 60) <
               b.start.addSecs(-qint64(b.reminder.minutesBefore) * 60);
    });
    return due;
}
