/*
 * Checks that reminders come back unchanged from the bytes they are composed into, that altered
 * bytes are refused as a whole, and that a missing file on disk is told apart from one that must
 * be refused. The refusal cases are made from the output of ComposeRemindersFile by text
 * replacement, so they depend on the key names and line endings it writes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "model/StationRecord.h"
#include "schedule/DrmListBroadcast.h"
#include "session/RemindersFile.h"
#include "support/HostilePaths.h"
#include "support/TestFiles.h"

namespace {

// The refusal cases below look for these values as text: 23:30-01:00 ends on the next day, so its
// end is minute 24 * 60 + 60 = 1500, and day mask 0x41 is 65. The dates are month times 100 plus
// day, so 1025 to 328 runs over the turn of the year.
Reminder sampleReminder(const QString& name, int minutes, ReminderSource source) {
    Reminder r{source, DrmListBroadcast(StationRecord(name, "5875", "23:30-01:00", "Eu; Af")),
               minutes};
    r.broadcast.dayMask = 0x41;
    r.broadcast.firstDate = 1025;
    r.broadcast.lastDate = 328;
    r.broadcast.language = QStringLiteral("English");
    return r;
}

bool sameReminder(const Reminder& a, const Reminder& b) {
    return a.remindsOf(b) && a.minutesBefore == b.minutesBefore &&
           a.broadcast.startText == b.broadcast.startText &&
           a.broadcast.stopText == b.broadcast.stopText &&
           a.broadcast.daysText == b.broadcast.daysText &&
           a.broadcast.language == b.broadcast.language &&
           a.broadcast.kilohertz == b.broadcast.kilohertz;
}

}  // namespace

TEST(RemindersFile, KeepsEveryFieldOfEveryReminder) {
    // The names hold what has a meaning in the file itself, such as the equals sign, a line break,
    // a backslash and a section heading.
    const QVector<Reminder> reminders = {
        sampleReminder("Radio = One", 5, ReminderSource::DrmList),
        sampleReminder("Two\nlines \\ [Reminder]", 90, ReminderSource::DrmSchedule),
        sampleReminder(QStringLiteral("Sch\u00f6n"), 1, ReminderSource::ShortwaveSchedule),
    };
    const QByteArray bytes = ComposeRemindersFile(reminders);
    EXPECT_FALSE(bytes.contains("\nlines")) << "a line break in a name stays escaped";
    const std::optional<QVector<Reminder>> back = ParseRemindersFile(bytes);
    ASSERT_TRUE(back.has_value());
    // Stops here on a mismatch, since the loop would index past the end of a shorter result.
    ASSERT_EQ(back->size(), reminders.size());
    for (qsizetype i = 0; i < reminders.size(); ++i)
        EXPECT_TRUE(sameReminder((*back)[i], reminders[i])) << i;
    // An empty list is a valid file and differs from the empty optional of a refusal.
    EXPECT_EQ(ParseRemindersFile(ComposeRemindersFile({}))->size(), 0);
}

// Anything the program would not have written makes the whole file refused.
TEST(RemindersFile, RefusesAFileItDidNotWrite) {
    const QByteArray good = ComposeRemindersFile({sampleReminder("R", 5, ReminderSource::DrmList)});
    // The numbers sit just past a limit: 1440 minutes is 24 * 60, and 128 is the first mask beyond
    // seven day bits (127). EndMinute=10 lies before the start at 23:30, minute 1410.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a line outside a section", "Minutes=5\r\n"},
        {"another section", QByteArray(good).replace("[Reminder]", "[Other]")},
        {"an unknown key", QByteArray(good).replace("Minutes=", "Minuten=")},
        {"a key missing", QByteArray(good).replace("Target=Eu; Af\r\n", "")},
        {"a key twice", QByteArray(good) + "Target=x\r\n"},
        {"minutes of zero", QByteArray(good).replace("Minutes=5", "Minutes=0")},
        {"minutes of a day", QByteArray(good).replace("Minutes=5", "Minutes=1440")},
        {"minutes not a number", QByteArray(good).replace("Minutes=5", "Minutes=5x")},
        {"an end before the start", QByteArray(good).replace("EndMinute=1500", "EndMinute=10")},
        {"days past a week", QByteArray(good).replace("Days=65", "Days=128")},
        {"a date that is none", QByteArray(good).replace("FirstDate=1025", "FirstDate=1332")},
        {"an unknown source", QByteArray(good).replace("drm-list", "radio")},
        {"a bad escape", QByteArray(good).replace("Name=R", "Name=R\\x")},
        {"not UTF-8", QByteArray(good).replace("Name=R", "Name=\xff")},
        {"a line without a key", QByteArray(good) + "just words\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // replace changes nothing when its text is not found, so this catches a case that has
        // stopped altering the file.
        EXPECT_NE(c.bytes, good);
        EXPECT_FALSE(ParseRemindersFile(c.bytes).has_value());
    }
    EXPECT_TRUE(ParseRemindersFile(good).has_value());
}

TEST(RemindersFile, ReadThroughTheDoorAndWrittenWhole) {
    QTemporaryDir dir;
    // The folders state and tunebook do not exist yet, so the write below has to create them.
    const QString path = dir.filePath("state/tunebook/reminders.ini");
    EXPECT_TRUE(ReadRemindersFile(path).refusal.isEmpty());
    EXPECT_TRUE(ReadRemindersFile(path).reminders.isEmpty());
    ASSERT_FALSE(
        WriteRemindersFile(path, {sampleReminder("R", 5, ReminderSource::DrmList)}).has_value());
    const RemindersRead read = ReadRemindersFile(path);
    EXPECT_TRUE(read.refusal.isEmpty());
    EXPECT_EQ(read.reminders.size(), 1);

    const QString fifo = dir.filePath("fifo.ini");
    // Opening a FIFO that has no writer would block a plain read, so the refusal must come before
    // that.
    ASSERT_TRUE(MakeFifo(fifo));
    EXPECT_EQ(ReadRemindersFile(fifo).refusal, QStringLiteral("The file is a FIFO"));
    EXPECT_TRUE(WriteRemindersFile(fifo, {}).has_value()) << "never written through a FIFO";

    const QString junk = dir.filePath("junk.ini");
    WriteBytes(junk, "not reminders\n");
    EXPECT_EQ(ReadRemindersFile(junk).refusal, QStringLiteral("It is not a reminders file"));
}
