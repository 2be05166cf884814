/*
 * Compares Broadcast, the common form that BroadcastOf makes from a DRM or a shortwave entry, with
 * the rules and texts of the schedule it came from. Random entries and moments test that both give
 * the same on-air answer, and fixed entries test the converted fields. A table of moments, many of
 * them near midnight, tests the countdowns to start and end. Times are UTC and counted in whole
 * minutes.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <random>

#include "schedule/BroadcastOf.h"
#include "schedule/OnAir.h"
#include "schedule/ScheduleBrowserTexts.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

namespace {

const QString ShortwaveHeader =
    QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n");

// Turns minutes since midnight into four digits: 65 becomes "0105", and 1440 becomes "2400" and
// not "0000", which the stop times below need.
QString clock(int minute) {
    return QStringLiteral("%1%2")
        .arg(minute / 60, 2, 10, QChar(u'0'))
        .arg(minute % 60, 2, 10, QChar(u'0'));
}

}  // namespace

// A broadcast must be on air exactly when its own schedule's rule says so, or
// the chart, reminders and calendars would disagree with the table.
TEST(Broadcast, OnAirAgreesWithEachSchedulesOwnRule) {
    // The fixed seed gives the same cases from run to run, so a failure can be repeated.
    std::mt19937 random(20261219);
    // Seven flags, Sunday first; the empty and the all-zero set are edge cases.
    const QStringList drmDays = {"1111111", "0111110", "0000011", "1000000", "", "0000000"};
    const QStringList shortwaveDays = {"", "1234567", "67", "1", "Mo-Fr", "irr"};
    // Each string fills the last two columns, Start and Stop, so it brings its own semicolon.
    // Dates are month and day: 1025;0328 runs over New Year, and either end may be left out.
    const QStringList dates = {";", "0329;1024", "1025;0328", ";0301", "0601;"};
    const QDateTime first(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (int round = 0; round < 400; ++round) {
        // A start is at most 23:59, but a stop may be 24:00. The two are drawn independently, so a
        // stop before the start, meaning a run over midnight, is common.
        const int start = int(random() % 1440);
        const int stop = int(random() % 1441);
        const QString time = clock(start) + clock(stop);
        const ScheduleEntry drm =
            BrowseEntryOf({.time = time.left(4) + u'-' + time.mid(4),
                           .days = drmDays[int(random() % unsigned(drmDays.size()))]});
        const QString line = QStringLiteral("9400;%1-%2;%3;CVA;Station;E;Eu;;;%4")
                                 .arg(clock(start), clock(stop),
                                      shortwaveDays[int(random() % unsigned(shortwaveDays.size()))],
                                      dates[int(random() % unsigned(dates.size()))]);
        const ShortwaveSchedule sked = ParseShortwaveText(ShortwaveHeader + line + u'\n');
        // Needed before value(0), which would give a default entry if the line failed to parse;
        // the comparison below would then test nothing.
        ASSERT_EQ(sked.entries.size(), 1) << line.toStdString();
        const ShortwaveEntry shortwave = sked.entries.value(0);
        const Broadcast drmBroadcast = BroadcastOf(drm);
        const Broadcast shortwaveBroadcast = BroadcastOf(shortwave);
        for (int probe = 0; probe < 20; ++probe) {
            // 366 days from 1 January 2026 reach to the end of 1 January 2027, so nights and date
            // ranges across New Year can be probed too. The last factor turns minutes into
            // seconds.
            const QDateTime at = first.addSecs(qint64(random() % (366u * 24 * 60)) * 60);
            SCOPED_TRACE((time + u' ' + line + u' ' + at.toString(Qt::ISODate)).toStdString());
            EXPECT_EQ(drmBroadcast.isOnAirAt(at), IsOnAir(drm, UtcMomentOf(at)));
            EXPECT_EQ(shortwaveBroadcast.isOnAirAt(at), ShortwaveOnAir(shortwave, at));
        }
    }
}

TEST(Broadcast, CarriesTheTextsTheTableShows) {
    const ScheduleEntry drm = BrowseEntryOf(
        {.time = "2200-0300", .days = "0000011", .frequency = "3955", .programme = "Night"});
    const Broadcast a = BroadcastOf(drm);
    EXPECT_EQ(a.format, Broadcast::Format::DrmSchedule);
    EXPECT_EQ(a.startMinute, 22 * 60);
    // The end counts on past midnight: 03:00 is 27 * 60 = 1620, so it stays greater than the start
    // at 1320, while stopText shows the clock time.
    EXPECT_EQ(a.endMinute, 27 * 60);
    EXPECT_EQ(a.startText, QStringLiteral("22:00"));
    EXPECT_EQ(a.stopText, QStringLiteral("03:00"));
    EXPECT_EQ(a.daysText, QStringLiteral("-----FS"));
    EXPECT_EQ(a.name, QStringLiteral("Night"));
    EXPECT_EQ(a.band, ScheduleBand::SW);
    EXPECT_FALSE(a.refused);

    const ShortwaveSchedule sked = ParseShortwaveText(
        ShortwaveHeader + QStringLiteral("198;0500-0600;;G;Radio Four;E;UK;;;0329;1024\n"));
    const Broadcast b = BroadcastOf(sked.entries.value(0));
    EXPECT_EQ(b.format, Broadcast::Format::ShortwaveSchedule);
    EXPECT_EQ(b.band, ScheduleBand::LW);
    EXPECT_EQ(b.name, QStringLiteral("Radio Four"));
    // Dates are held as month * 100 + day. 1 June is 601 and lies between 329 and 1024; 1 December
    // is 1201 and doesn't.
    EXPECT_EQ(b.firstDate, 329);
    EXPECT_EQ(b.lastDate, 1024);
    EXPECT_TRUE(b.startsOn(QDate(2026, 6, 1)));
    EXPECT_FALSE(b.startsOn(QDate(2026, 12, 1)));
}

TEST(Broadcast, StartsAndEndsSoonAroundMidnightAndAcrossTheWeek) {
    // 2026-12-19 is a Saturday.
    const auto at = [](int day, int hour, int minute) {
        // The 30 seconds must not count: from 05:45:30 to 06:00 is reported as 15 minutes, not 14.
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute, 30), Qt::UTC);
    };
    const struct {
        const char* time;
        const char* days;
        QDateTime now;
        // The furthest start still reported, inclusive: with 15, a start 15 minutes away gives 15
        // and one 16 minutes away gives -1.
        int horizon;
        int toStart;
        // Is -1 when not on air. Friday's 2200-0300 ends at minute 1620 of Friday; Saturday 02:55
        // is minute 1440 + 175 = 1615, which leaves 5.
        int toEnd;
    } cases[] = {
        {"0600-0700", "1111111", at(19, 5, 45), 15, 15, -1},
        {"0600-0700", "1111111", at(19, 5, 44), 15, -1, -1},
        {"0600-0700", "1111111", at(19, 5, 59), 15, 1, -1},
        // Started this minute: on air, not starting.
        {"0600-0700", "1111111", at(19, 6, 0), 15, -1, 60},
        {"0600-0700", "1111111", at(19, 6, 50), 60, -1, 10},
        {"0600-0700", "1111111", at(19, 6, 59), 60, -1, 1},
        // Tomorrow's start, across midnight, and only on its days.
        {"0010-0100", "1111111", at(19, 23, 55), 15, 15, -1},
        {"0010-0100", "1000000", at(19, 23, 55), 15, 15, -1},  // Sunday's
        {"0010-0100", "0000001", at(19, 23, 55), 15, -1, -1},  // Saturday's is past
        {"0010-0100", "0000001", at(19, 0, 5), 15, 5, -1},
        // Over midnight: Friday's broadcast ends on Saturday morning.
        {"2200-0300", "0000010", at(19, 2, 55), 60, -1, 5},
        {"2200-0300", "0000001", at(19, 2, 55), 60, -1, -1},
        {"2200-0300", "0000001", at(19, 21, 30), 30, 30, -1},
        {"2200-0300", "0000001", at(20, 0, 30), 30, -1, 150},  // Saturday's, into Sunday
        // Stops at 24:00.
        {"1200-2400", "1111111", at(19, 23, 50), 60, -1, 10},
        {"1200-2400", "1111111", at(19, 11, 0), 60, 60, -1},
        // No length, or no reading: never.
        {"0600-0600", "1111111", at(19, 5, 50), 60, -1, -1},
        {"2500-0100", "1111111", at(19, 0, 30), 60, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.time) + " " + c.days + " at " +
                     c.now.toString(Qt::ISODate).toStdString());
        const Broadcast b = BroadcastOf(BrowseEntryOf({.time = c.time, .days = c.days}));
        EXPECT_EQ(b.minutesToStart(c.now, c.horizon), c.toStart);
        EXPECT_EQ(b.minutesToEnd(c.now), c.toEnd);
        // Ties the countdown to the on-air rule: it must be positive exactly while the broadcast
        // is on air.
        EXPECT_EQ(b.minutesToEnd(c.now) > 0, b.isOnAirAt(c.now));
    }
}
