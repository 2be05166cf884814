/*
 * Checks which reminders fall due between two moments, and how a scheduler passes them on as its
 * clock moves. Small builders make a reminder from each of three kinds of schedule. The first two
 * tests call RemindersDue directly with a window and compare what comes back. The scheduler tests
 * supply a clock that reads a local variable; they set that variable, call check() and look at
 * what the recording notifier was told.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "model/StationRecord.h"
#include "schedule/BroadcastOf.h"
#include "schedule/DrmListBroadcast.h"
#include "schedule/ScheduleBrowserTexts.h"
#include "schedule/reminders/ReminderScheduler.h"
#include "schedule/reminders/RemindersDue.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

namespace {

// The text names no zone, so it is first read as local time; setTimeZone then keeps the clock
// reading and changes the zone. "2026-12-18T05:55:00" is thus 05:55 UTC whatever zone the machine
// is in.
QDateTime utc(const char* text) {
    QDateTime time = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    time.setTimeZone(QTimeZone::utc());
    return time;
}

Reminder listReminder(const char* time, int minutes, const char* name = "Radio") {
    return {ReminderSource::DrmList, DrmListBroadcast(StationRecord(name, "5875", time, "Eu")),
            minutes};
}

// The days are seven places with Sunday first: "1000000" is Sunday alone, "0000001" Saturday.
Reminder drmReminder(const char* time, const char* days, int minutes) {
    return {ReminderSource::DrmSchedule, BroadcastOf(BrowseEntryOf({.time = time, .days = days})),
            minutes};
}

Reminder skedReminder(const char* line, int minutes) {
    const ShortwaveSchedule sked = ParseShortwaveText(
        QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n") +
        QLatin1String(line) + u'\n');
    return {ReminderSource::ShortwaveSchedule, BroadcastOf(sked.entries.value(0)), minutes};
}

// Keeps the start of each broadcast it is told of, in the order told, so the size of the list is
// the number of notes so far.
class RecordingNotifier final : public ReminderNotifier {
public:
    void notify(const DueReminder& due) override { starts << due.start; }
    QVector<QDateTime> starts;
};

}  // namespace

// 2026-12-18 is a Friday.
TEST(RemindersDue, TheMomentsANoteFallsDue) {
    // The window leaves out its first moment and takes in its last, so windows laid end to end
    // give a note once. 06:00 less 5 minutes is 05:55: due in the window ending at 05:55:00, not
    // in the one beginning there.
    const struct {
        const char* what;
        Reminder reminder;
        const char* after;
        const char* upTo;
        const char* start;  // empty: nothing due
    } cases[] = {
        {"five minutes before", listReminder("06:00-07:00", 5), "2026-12-18T05:54:00",
         "2026-12-18T05:55:00", "2026-12-18T06:00:00"},
        {"not again after its moment", listReminder("06:00-07:00", 5), "2026-12-18T05:55:00",
         "2026-12-18T05:56:00", ""},
        {"not before its moment", listReminder("06:00-07:00", 5), "2026-12-18T05:50:00",
         "2026-12-18T05:54:59", ""},
        {"before midnight for a start after it", listReminder("00:02-01:00", 5),
         "2026-12-18T23:56:30", "2026-12-18T23:57:10", "2026-12-19T00:02:00"},
        {"by the day it starts: Saturday", drmReminder("0002-0100", "0000001", 5),
         "2026-12-18T23:56:30", "2026-12-18T23:57:10", "2026-12-19T00:02:00"},
        {"by the day it starts: not Sunday", drmReminder("0002-0100", "1000000", 5),
         "2026-12-18T23:56:30", "2026-12-18T23:57:10", ""},
        {"Sunday's a week on", drmReminder("0002-0100", "1000000", 5), "2026-12-19T23:56:30",
         "2026-12-19T23:57:10", "2026-12-20T00:02:00"},
        {"an hour before, over midnight", drmReminder("0100-0200", "0000001", 60),
         "2026-12-18T23:59:50", "2026-12-19T00:00:05", "2026-12-19T01:00:00"},
        {"a start slept through is not worth a note", listReminder("06:00-07:00", 5),
         "2026-12-18T05:50:00", "2026-12-18T06:01:30", ""},
        {"a start only just begun still is", listReminder("06:00-07:00", 5), "2026-12-18T05:50:00",
         "2026-12-18T06:00:30", "2026-12-18T06:00:00"},
        {"a shortwave entry outside its dates",
         skedReminder("9420;1300-1400;;X;S;E;Eu;;1;0329;1024", 5), "2026-12-18T12:54:00",
         "2026-12-18T12:56:00", ""},
        {"a shortwave entry on its days", skedReminder("9420;1300-1400;5;X;S;E;Eu;;1;;", 5),
         "2026-12-18T12:54:00", "2026-12-18T12:56:00", "2026-12-18T13:00:00"},
        {"a row without a time", listReminder("soon", 5), "2026-12-18T00:00:00",
         "2026-12-18T23:59:00", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QVector<DueReminder> due = RemindersDue({c.reminder}, utc(c.after), utc(c.upTo));
        if (!*c.start) {
            EXPECT_TRUE(due.isEmpty()) << due.value(0).start.toString(Qt::ISODate).toStdString();
            continue;
        }
        // Stops the test before due[0] would read an empty list.
        ASSERT_EQ(due.size(), 1);
        EXPECT_EQ(due[0].start, utc(c.start));
        EXPECT_EQ(due[0].reminder.broadcast.name, c.reminder.broadcast.name);
    }
}

// After a long sleep: every note that fell due for a start still to come,
// the earliest note first.
TEST(RemindersDue, EarliestNoteFirst) {
    // The notes fall at 01:20 (18:00 less 1000 minutes), 05:20 (12:00 less 400) and 05:55, all
    // inside the window. The reminders are given the other way round, so neither their order nor
    // that of the starts passes for the right one.
    const QVector<DueReminder> due = RemindersDue(
        {listReminder("06:00-07:00", 5, "Morning"), listReminder("12:00-13:00", 400, "Noon"),
         listReminder("18:00-19:00", 1000, "Evening")},
        utc("2026-12-18T00:00:00"), utc("2026-12-18T05:56:00"));
    QStringList names;
    for (const DueReminder& d : due) names << d.reminder.broadcast.name;
    EXPECT_EQ(names, (QStringList{"Evening", "Noon", "Morning"}));
}

TEST(ReminderScheduler, NotifiesEachNoteOnceAsTheClockMoves) {
    QDateTime now = utc("2026-12-18T05:50:00");
    RecordingNotifier notifier;
    // The clock is captured by reference: assigning now moves the scheduler's time, and now has to
    // outlive the scheduler.
    ReminderScheduler scheduler([&now] { return now; }, notifier);
    scheduler.setReminders({listReminder("06:00-07:00", 5)});
    // The note's moment is 05:55. Set back to 05:50, the clock passes 05:55 again by 05:55:20 and
    // the count has to stay at 1; a day later, 05:55:00 is the next note's exact moment.
    const struct {
        const char* at;
        int notified;  // in all, after this check
    } steps[] = {
        {"2026-12-18T05:54:59", 0},
        {"2026-12-18T05:55:10", 1},
        {"2026-12-18T05:55:40", 1},
        // The clock set back gives nothing twice.
        {"2026-12-18T05:50:00", 1},
        {"2026-12-18T05:55:20", 1},
        // The next day's start.
        {"2026-12-19T05:55:00", 2},
    };
    for (const auto& step : steps) {
        now = utc(step.at);
        scheduler.check();
        EXPECT_EQ(notifier.starts.size(), step.notified) << step.at;
    }
    EXPECT_EQ(notifier.starts.value(1), utc("2026-12-19T06:00:00"));
}

TEST(ReminderScheduler, NothingFromBeforeItWasMade) {
    QDateTime now = utc("2026-12-18T05:58:00");
    RecordingNotifier notifier;
    ReminderScheduler scheduler([&now] { return now; }, notifier);
    // The scheduler is made at 05:58, after the 05:55 note, and stays silent at 05:59 though the
    // broadcast has yet to start.
    scheduler.setReminders({listReminder("06:00-07:00", 5)});
    now = utc("2026-12-18T05:59:00");
    EXPECT_TRUE(scheduler.check().isEmpty());
    EXPECT_TRUE(notifier.starts.isEmpty());
}
