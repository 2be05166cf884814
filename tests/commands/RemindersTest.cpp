/*
 * Runs Reminders against a clock the tests set, a file in a temporary folder and a notifier that
 * records titles. What remind and forget change reaches the file, load reads it back, and check
 * hands what is due by the clock to the notifier. Several objects over one path stand for
 * successive runs of the program. An empty string from load, remind or forget means there is
 * nothing to report.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>

#include "commands/ReminderTexts.h"
#include "commands/Reminders.h"
#include "model/StationRecord.h"
#include "schedule/DrmListBroadcast.h"
#include "support/TestFiles.h"

namespace {

// Keeps the titles in the order they came, so one comparison shows both what was notified and how
// often.
class CountingNotifier final : public ReminderNotifier {
public:
    void notify(const DueReminder& due) override { notified << ReminderTitle(due); }
    QStringList notified;
};

// Only the minutes vary between calls, so two results always name the same broadcast.
Reminder morning(int minutes) {
    return {ReminderSource::DrmList,
            DrmListBroadcast(StationRecord("Morning", "3995", "06:00-07:00", "Europe")), minutes};
}

}  // namespace

// Set in one run, the reminder is there in the next and falls due there.
TEST(Reminders, SurviveARestartAndFallDue) {
    QTemporaryDir dir;
    const QString path = dir.filePath("state/reminders.ini");
    QDateTime now(QDate(2026, 12, 18), QTime(5, 0), QTimeZone::utc());
    CountingNotifier notifier;
    {
        Reminders reminders(
            path, [&now] { return now; }, notifier);
        EXPECT_EQ(reminders.load(), QString());
        EXPECT_EQ(reminders.remind(morning(5)), QString());
        // The same broadcast again is the same reminder, with its new minutes.
        EXPECT_EQ(reminders.remind(morning(10)), QString());
        EXPECT_EQ(reminders.all().size(), 1);
    }
    Reminders next(
        path, [&now] { return now; }, notifier);
    EXPECT_EQ(next.load(), QString());
    ASSERT_EQ(next.all().size(), 1);
    EXPECT_EQ(next.all()[0].minutesBefore, 10);
    // Asked with 1 minute while 10 are kept: the match goes by the broadcast, not by the minutes.
    EXPECT_TRUE(next.keptFor(morning(1)).has_value());
    // Ten seconds past 05:50, which is 06:00 less the 10 minutes kept. With the first 5 minutes
    // the reminder would not be due before 05:55.
    now = QDateTime(QDate(2026, 12, 18), QTime(5, 50, 10), QTimeZone::utc());
    next.check();
    EXPECT_EQ(notifier.notified, QStringList{"Morning starts at 06:00 UTC"});
    EXPECT_EQ(next.forget(morning(10)), QString());
    Reminders third(
        path, [&now] { return now; }, notifier);
    third.load();
    EXPECT_TRUE(third.all().isEmpty());
}

TEST(Reminders, ABadFileIsSetAsideWithOneNote) {
    QTemporaryDir dir;
    const QString path = dir.filePath("reminders.ini");
    WriteBytes(path, "[Reminder]\r\nMinutes=lots\r\n");
    const QDateTime now(QDate(2026, 12, 18), QTime(5, 0), QTimeZone::utc());
    CountingNotifier notifier;
    Reminders reminders(
        path, [now] { return now; }, notifier);
    const QString note = reminders.load();
    EXPECT_TRUE(note.startsWith(QStringLiteral("The reminders file %1 could not be read (It is not "
                                               "a reminders file). It was kept as ")
                                    .arg(path)))
        << note.toStdString();
    EXPECT_TRUE(reminders.all().isEmpty());
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    // A single file means the bad one was renamed, not copied: nothing is left at the old path.
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("reminders.ini.unreadable-")))
        << files[0].toStdString();
    EXPECT_EQ(ReadBytes(dir.filePath(files[0])), QByteArray("[Reminder]\r\nMinutes=lots\r\n"));
    // A new reminder does not bring the note back, nor the bad bytes.
    EXPECT_EQ(reminders.remind(morning(5)), QString());
    EXPECT_EQ(Reminders(
                  path, [now] { return now; }, notifier)
                  .load(),
              QString());
}

TEST(Reminders, TheTextsNameStationFrequencyAndTime) {
    const DueReminder due{morning(1),
                          QDateTime(QDate(2026, 12, 18), QTime(6, 0), QTimeZone::utc())};
    EXPECT_EQ(ReminderTitle(due), QStringLiteral("Morning starts at 06:00 UTC"));
    EXPECT_EQ(ReminderBody(due),
              QStringLiteral("3995 kHz, 06:00-07:00 UTC, in 1 minute\nTarget: Europe"));
    DueReminder unnamed = due;
    // Without a name the title falls back to the frequency, and without a target the body loses
    // its second line.
    unnamed.reminder.broadcast.name.clear();
    unnamed.reminder.minutesBefore = 15;
    unnamed.reminder.broadcast.target.clear();
    EXPECT_EQ(ReminderTitle(unnamed), QStringLiteral("3995 kHz starts at 06:00 UTC"));
    EXPECT_EQ(ReminderBody(unnamed), QStringLiteral("3995 kHz, 06:00-07:00 UTC, in 15 minutes"));
}
