#include <gtest/gtest.h>

#include <QTimeZone>

#include "schedule/OnAir.h"
#include "schedule/ScheduleBrowserTexts.h"

namespace {

enum Day { Sun, Mon, Tue, Wed, Thu, Fri, Sat };

UtcMoment at(int weekday, int hour, int minute) { return {weekday, hour * 60 + minute}; }

}  // namespace

TEST(OnAir, EntryTimesByDaysAndNow) {
    const struct {
        const char* time;
        const char* days;
        UtcMoment now;
        bool onAir;
    } cases[] = {
        // Start counts, stop does not.
        {"0600-0700", "1111111", at(Mon, 5, 59), false},
        {"0600-0700", "1111111", at(Mon, 6, 0), true},
        {"0600-0700", "1111111", at(Mon, 6, 59), true},
        {"0600-0700", "1111111", at(Mon, 7, 0), false},
        {"0600-0700", "0111110", at(Sun, 6, 30), false},
        {"0600-0700", "0111110", at(Sat, 6, 30), false},
        {"0600-0700", "0111110", at(Fri, 6, 30), true},
        // Over midnight, Friday and Saturday: on air on both sides of midnight
        // by the day it starts on.
        {"2200-0300", "0000011", at(Fri, 21, 59), false},
        {"2200-0300", "0000011", at(Fri, 22, 0), true},
        {"2200-0300", "0000011", at(Fri, 23, 59), true},
        {"2200-0300", "0000011", at(Sat, 0, 0), true},
        {"2200-0300", "0000011", at(Sat, 2, 59), true},
        {"2200-0300", "0000011", at(Sat, 3, 0), false},
        {"2200-0300", "0000011", at(Sat, 23, 0), true},
        {"2200-0300", "0000011", at(Sun, 1, 0), true},     // Saturday's, into Sunday
        {"2200-0300", "0000011", at(Sun, 22, 30), false},  // Sunday is not a day of it
        {"2200-0300", "0000011", at(Mon, 1, 0), false},
        {"2200-0300", "0000011", at(Fri, 1, 0), false},  // Thursday is not a day of it
        {"2200-1800", "1111111", at(Tue, 12, 0), true},
        {"2200-1800", "1111111", at(Tue, 18, 0), false},
        {"2200-1800", "1111111", at(Tue, 21, 59), false},
        {"2236-0458", "1111111", at(Wed, 4, 57), true},
        {"2236-0458", "1111111", at(Wed, 4, 58), false},
        // Sunday into Monday, and Saturday into Sunday across the week's end.
        {"2300-0100", "1000000", at(Sun, 23, 30), true},
        {"2300-0100", "1000000", at(Mon, 0, 30), true},
        {"2300-0100", "1000000", at(Mon, 1, 0), false},
        {"2300-0100", "1000000", at(Sun, 0, 30), false},
        {"2300-0100", "1000000", at(Sat, 23, 30), false},
        {"2300-0100", "0000001", at(Sun, 0, 30), true},
        {"2300-0100", "0000001", at(Mon, 0, 30), false},
        // 24:00 stops: the last minute is 23:59, midnight is off.
        {"1200-2400", "0000001", at(Sat, 11, 59), false},
        {"1200-2400", "0000001", at(Sat, 12, 0), true},
        {"1200-2400", "0000001", at(Sat, 23, 59), true},
        {"1200-2400", "0000001", at(Sun, 0, 0), false},
        {"1200-2400", "1111111", at(Sun, 0, 0), false},
        {"0000-2400", "1111111", at(Thu, 0, 0), true},
        {"0000-2400", "1111111", at(Thu, 23, 59), true},
        // A stop past 24:00 runs on into the next morning.
        {"2359-2459", "0100000", at(Mon, 23, 59), true},
        {"2359-2459", "0100000", at(Tue, 0, 58), true},
        {"2359-2459", "0100000", at(Tue, 0, 59), false},
        // No length, bad times: never.
        {"0600-0600", "1111111", at(Mon, 6, 0), false},
        {"0600-0600", "1111111", at(Mon, 5, 0), false},
        {"2500-0100", "1111111", at(Mon, 0, 30), false},
        {"060", "1111111", at(Mon, 0, 30), false},
        // No days, every day.
        {"0600-0700", "0000000", at(Mon, 6, 30), false},
        {"0600-0700", "", at(Mon, 6, 30), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.time) + " days " + c.days + " on day " +
                     std::to_string(c.now.weekday) + " minute " + std::to_string(c.now.minute));
        const ScheduleEntry entry = BrowseEntryOf({.time = c.time, .days = c.days});
        ASSERT_GT(entry.lineCount(), 0);
        EXPECT_EQ(IsOnAir(entry, c.now), c.onAir);
    }
}

TEST(OnAir, MomentOfATimeInAnyZone) {
    const QDate monday(2024, 3, 4);
    ASSERT_EQ(monday.dayOfWeek(), 1);
    const struct {
        QDateTime time;
        UtcMoment moment;
    } cases[] = {
        {QDateTime(monday, QTime(6, 30), Qt::UTC), {Mon, 6 * 60 + 30}},
        {QDateTime(monday.addDays(6), QTime(23, 59, 59), Qt::UTC), {Sun, 23 * 60 + 59}},
        // 01:00 two hours east of UTC is 23:00 UTC of the day before.
        {QDateTime(monday, QTime(1, 0), QTimeZone(7200)), {Sun, 23 * 60}},
        {QDateTime(monday.addDays(5), QTime(22, 0), QTimeZone(-7200)), {Sun, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(UtcMomentOf(c.time), c.moment);
    }
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime now = SystemUtcClock()();
    EXPECT_EQ(now.timeSpec(), Qt::UTC);
    EXPECT_LE(before.secsTo(now), 5);
}
