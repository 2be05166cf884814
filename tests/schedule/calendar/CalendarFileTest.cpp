/*
 * Checks the calendar export from end to end: a list record, a DRM schedule entry or a shortwave
 * line becomes a Broadcast, ComposeCalendar writes events for it, and ReadCalendar parses the
 * bytes back, so escapes and folds are undone before values are compared. The seasons that bound
 * each repeat and the text rules are also tested alone. The present moment is passed in, so the
 * expected dates do not depend on when the tests run. The last test compares the repeats of random
 * broadcasts with what isOnAirAt says.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <random>

#include "model/StationRecord.h"
#include "schedule/BroadcastOf.h"
#include "schedule/DrmListBroadcast.h"
#include "schedule/ScheduleBrowserTexts.h"
#include "schedule/calendar/BroadcastSeason.h"
#include "schedule/calendar/CalendarFile.h"
#include "schedule/calendar/CalendarReader.h"
#include "schedule/calendar/CalendarText.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

namespace {

const QString CalendarSkedHeader =
    QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n");

// Takes a single line with its fields in the header's order, without a line end. If nothing was
// parsed the size check fails, and value(0) then yields a default entry instead of reading past
// the end, so the test can go on.
Broadcast shortwaveBroadcast(const QString& line) {
    const ShortwaveSchedule sked = ParseShortwaveText(CalendarSkedHeader + line + u'\n');
    EXPECT_EQ(sked.entries.size(), 1) << line.toStdString();
    return BroadcastOf(sked.entries.value(0));
}

// Saturday, in the winter season of 2026/27 (25 October to 27 March).
const QDateTime Now(QDate(2026, 12, 19), QTime(1, 0), QTimeZone::utc());

}  // namespace

TEST(BroadcastSeason, SpansOfTheSeasonsAndOfAnEntrysDates) {
    // Seasons change on the last Sundays of March and October, and that Sunday belongs to the new
    // season. Dates are month * 100 + day, with 0 for none. A range already over moves to its next
    // year, so 329 to 1024 seen in December 2026 falls in 2027. A lone date spans 230 days with
    // both ends counted: 1 June to 16 January.
    const struct {
        int first, last;
        QDate today, from, to;
    } cases[] = {
        // No dates: the season that holds today.
        {0, 0, {2026, 12, 19}, {2026, 10, 25}, {2027, 3, 27}},
        {0, 0, {2026, 3, 28}, {2025, 10, 26}, {2026, 3, 28}},
        {0, 0, {2026, 3, 29}, {2026, 3, 29}, {2026, 10, 24}},
        {0, 0, {2026, 10, 25}, {2026, 10, 25}, {2027, 3, 27}},
        // Dates that hold today, over the year end or not.
        {1025, 328, {2026, 12, 19}, {2026, 10, 25}, {2027, 3, 28}},
        {1025, 328, {2027, 2, 1}, {2026, 10, 25}, {2027, 3, 28}},
        {329, 1024, {2026, 6, 1}, {2026, 3, 29}, {2026, 10, 24}},
        // Dates still to come.
        {329, 1024, {2026, 12, 19}, {2027, 3, 29}, {2027, 10, 24}},
        // A date alone: 230 days from the first, or up to the last.
        {601, 0, {2026, 7, 1}, {2026, 6, 1}, {2027, 1, 16}},
        {0, 1024, {2026, 6, 1}, {2026, 3, 9}, {2026, 10, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ";" << c.last << " on "
                                        << c.today.toString(Qt::ISODate).toStdString());
        const SeasonSpan span = SeasonOfDates(c.first, c.last, c.today);
        EXPECT_EQ(span.first, c.from);
        EXPECT_EQ(span.last, c.to);
    }
    // Month 13, day 32: a number that is no date gives an invalid span.
    EXPECT_FALSE(SeasonOfDates(1332, 0, QDate(2026, 1, 1)).isValid());
}

TEST(CalendarText, EscapesTextAndFoldsAt75Octets) {
    // A carriage return with its line feed becomes a single \n, not two, and either of them alone
    // becomes one as well.
    EXPECT_EQ(CalendarEscaped(QStringLiteral("a,b;c\\d\r\ne\nf\rg")),
              QStringLiteral("a\\,b\\;c\\\\d\\ne\\nf\\ng"));
    const struct {
        QString line;
        QByteArray folded;
    } cases[] = {
        {QString(75, u'x'), QByteArray(75, 'x') + "\r\n"},
        {QString(76, u'x'), QByteArray(75, 'x') + "\r\n x\r\n"},
        {QString(75 + 74 + 1, u'y'),
         QByteArray(75, 'y') + "\r\n " + QByteArray(74, 'y') + "\r\n y\r\n"},
        // "ü" is two octets: never cut between them.
        {QString(74, u'x') + QStringLiteral("\u00fcz"), QByteArray(74, 'x') + "\r\n \xc3\xbcz\r\n"},
        {QString(), "\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(CalendarContentLine(c.line), c.folded);
}

// Each kind of broadcast gives the event a calendar must show: its first time
// from today in UTC, its days, its season, its names.
TEST(CalendarFile, EventsOfTheListsAndSchedules) {
    // Now is Saturday 01:00. Friday's 22:00-03:00 is then still running, but the event begins with
    // Saturday's own start, and BYDAY names the days of the start, not of the end. UNTIL is the
    // last second of the season's last day, or of the entry's last date where it has one. The
    // weekday entry's dates are past for 2026, so it begins on Monday 29 March 2027. An empty
    // target leaves no comma in the description.
    const struct {
        const char* what;
        Broadcast broadcast;
        CalendarRepeat repeat;
        const char* start;
        const char* end;
        const char* rule;
        QString summary;
        QString description;
    } cases[] = {
        {"a DRM list record, every day",
         DrmListBroadcast(StationRecord("Radio Alpha", "5875", "06:00-07:00", "Europe")),
         CalendarRepeat::Daily, "20261219T060000Z", "20261219T070000Z",
         "FREQ=DAILY;UNTIL=20270327T235959Z", "Radio Alpha", "5875 kHz, Europe"},
        {"a DRM list record over midnight",
         DrmListBroadcast(StationRecord("Night; late", "3995", "23:30-00:30", "")),
         CalendarRepeat::Daily, "20261219T233000Z", "20261220T003000Z",
         "FREQ=DAILY;UNTIL=20270327T235959Z", "Night; late", "3995 kHz"},
        {"a DRM schedule entry on Fridays and Saturdays, over midnight",
         BroadcastOf(BrowseEntryOf({.time = "2200-0300",
                                    .days = "0000011",
                                    .frequency = "3965",
                                    .target = "Europe",
                                    .programme = "Radio Bravo"})),
         CalendarRepeat::Weekly, "20261219T220000Z", "20261220T030000Z",
         "FREQ=WEEKLY;BYDAY=FR,SA;UNTIL=20270327T235959Z", "Radio Bravo", "3965 kHz, Europe"},
        {"a shortwave entry on weekdays, its next season",
         shortwaveBroadcast(
             "9420;1300-1400;Mo-Fr;GRC;Voice, of \\ the North;GR;Eu, Af;;1;0329;1024"),
         CalendarRepeat::Weekly, "20270329T130000Z", "20270329T140000Z",
         "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;UNTIL=20271024T235959Z", "Voice, of \\ the North",
         "9420 kHz, Eu, Af"},
        {"a shortwave entry of the season now, on Sundays",
         shortwaveBroadcast("6070;0000-2400;7;CAN;Sunday Radio;E;NAm;;1;1025;0328"),
         CalendarRepeat::Weekly, "20261220T000000Z", "20261221T000000Z",
         "FREQ=WEEKLY;BYDAY=SU;UNTIL=20270328T235959Z", "Sunday Radio", "6070 kHz, NAm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CalendarFile file = ComposeCalendar({{c.broadcast, c.repeat}}, Now);
        EXPECT_EQ(file.events, 1);
        EXPECT_EQ(file.leftOut, 0);
        const CalendarRead read = ReadCalendar(file.bytes);
        EXPECT_EQ(read.faults, QStringList());
        ASSERT_EQ(read.events.size(), 1);
        const CalendarEvent& event = read.events[0];
        EXPECT_EQ(event.value("DTSTART"), QLatin1String(c.start));
        EXPECT_EQ(event.value("DTEND"), QLatin1String(c.end));
        EXPECT_EQ(event.value("RRULE"), QLatin1String(c.rule));
        EXPECT_EQ(event.value("SUMMARY"), c.summary);
        EXPECT_EQ(event.value("DESCRIPTION"), c.description);
        EXPECT_EQ(event.value("DTSTAMP"), QStringLiteral("20261219T010000Z"));
        EXPECT_TRUE(event.value("UID").endsWith(QStringLiteral("@tunebook")));
    }
}

TEST(CalendarFile, TheFileAroundTheEventsAndWhatIsLeftOut) {
    const Broadcast good =
        DrmListBroadcast(StationRecord("Same, twice", "5875", "06:00-07:00", "Europe"));
    const Broadcast badTime = DrmListBroadcast(StationRecord("Bad", "5875", "6 to 7", ""));
    // Days on which it never starts.
    Broadcast noDays = good;
    noDays.dayMask = 0;
    const QString longName = QString(120, u'\u00e4') + QStringLiteral("\nline two");
    const Broadcast longOne = DrmListBroadcast(StationRecord(longName, "7325", "10:00-11:00", ""));
    const CalendarFile file = ComposeCalendar({{good, CalendarRepeat::Daily},
                                               {good, CalendarRepeat::Daily},
                                               {badTime, CalendarRepeat::Daily},
                                               {noDays, CalendarRepeat::Weekly},
                                               {longOne, CalendarRepeat::Daily}},
                                              Now);
    // The two equal rows and the long one make three events; the unreadable time and the row
    // without days are counted as left out.
    EXPECT_EQ(file.events, 3);
    EXPECT_EQ(file.leftOut, 2);
    EXPECT_TRUE(file.bytes.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:"));
    EXPECT_TRUE(file.bytes.endsWith("END:VEVENT\r\nEND:VCALENDAR\r\n"));
    const CalendarRead read = ReadCalendar(file.bytes);
    EXPECT_EQ(read.faults, QStringList());
    ASSERT_EQ(read.events.size(), 3);
    // Two equal rows are two events, never one the calendar merges.
    EXPECT_NE(read.events[0].value("UID"), read.events[1].value("UID"));
    EXPECT_EQ(read.events[0].value("SUMMARY"), QStringLiteral("Same, twice"));
    EXPECT_EQ(read.events[2].value("SUMMARY"), longName);
    // Found in the raw bytes only while no fold falls inside these characters, which depends on
    // the length of the name before them.
    EXPECT_TRUE(file.bytes.contains("\\nline two"));
    EXPECT_FALSE(ComposeCalendar({}, Now).bytes.contains("VEVENT"));
}

// Over the season, an event's repeats cover exactly the moments its
// broadcast is on air, as the table, the chart and on-air tell it.
TEST(CalendarFile, RepeatsAreOnAirWhenTheBroadcastIs) {
    // The fixed seed repeats the same rounds on each run of a build. One more draw anywhere shifts
    // the values after it.
    std::mt19937 random(20261219);
    // The two notations differ: in the DRM text the first of seven places is Sunday, while in the
    // shortwave text the digit 7 is Sunday.
    const QStringList drmDays = {"1111111", "0111110", "0000011", "1000000"};
    const QStringList shortwaveDays = {"", "1234567", "67", "1", "Mo-Fr"};
    // Each text fills two columns, Start and Stop, so it carries the semicolon between them.
    const QStringList dates = {";", "0329;1024", "1025;0328", "0601;"};
    const auto clock = [](int minute) {
        return QStringLiteral("%1%2")
            .arg(minute / 60, 2, 10, QChar(u'0'))
            .arg(minute % 60, 2, 10, QChar(u'0'));
    };
    for (int round = 0; round < 120; ++round) {
        const int start = int(random() % 1440);
        int stop = int(random() % 1441);
        // A list record with equal times is refused, which the check further down forbids, so the
        // stop moves on by 30 minutes: 1425 becomes 15, a stop after midnight.
        if (stop == start) stop = (start + 30) % 1440;
        const QDateTime now = Now.addDays(int(random() % 365));
        const QString time = clock(start) + clock(stop);
        // The eight digits are cut into the form each source uses: 22000300 becomes 2200-0300 here
        // and 22:00-03:00 for the list record.
        const Broadcast drm =
            BroadcastOf(BrowseEntryOf({.time = time.left(4) + u'-' + time.mid(4),
                                       .days = drmDays[int(random() % unsigned(drmDays.size()))]}));
        const Broadcast sked = shortwaveBroadcast(
            QStringLiteral("9400;%1-%2;%3;CVA;Station;E;Eu;;;%4")
                .arg(clock(start), clock(stop),
                     shortwaveDays[int(random() % unsigned(shortwaveDays.size()))],
                     dates[int(random() % unsigned(dates.size()))]));
        const Broadcast list = DrmListBroadcast(StationRecord(
            "List", "5875",
            time.left(2) + u':' + time.mid(2, 2) + u'-' + time.mid(4, 2) + u':' + time.mid(6), ""));
        // The list record carries no days and repeats daily; the other two repeat weekly on their
        // days, even when those are all seven.
        const QVector<CalendarBroadcast> items = {{drm, CalendarRepeat::Weekly},
                                                  {sked, CalendarRepeat::Weekly},
                                                  {list, CalendarRepeat::Daily}};
        for (int i = 0; i < 3; ++i) {
            const Broadcast& broadcast = items[i].broadcast;
            const CalendarRead read = ReadCalendar(ComposeCalendar({items[i]}, now).bytes);
            ASSERT_EQ(read.faults, QStringList());
            ASSERT_FALSE(broadcast.refused) << time.toStdString();
            if (read.events.isEmpty()) {
                // Only one that starts on no day left of its season makes none.
                const SeasonSpan season =
                    SeasonOfDates(broadcast.firstDate, broadcast.lastDate, now.date());
                // Walks the days left to show that leaving the event out was right. A DRM entry
                // for Sundays seen on Monday 22 March 2027 has none: the winter season ends on
                // Saturday the 27th.
                for (QDate day = std::max(now.date(), season.first); day <= season.last;
                     day = day.addDays(1))
                    ASSERT_FALSE(broadcast.startsOn(day)) << i << " " << time.toStdString();
                continue;
            }
            ASSERT_EQ(read.events.size(), 1);
            const CalendarEvent& event = read.events[0];
            const QDateTime until = QDateTime::fromString(event.rule().value("UNTIL"),
                                                          QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
            const qint64 span = event.start().secsTo(until) / 60;
            // The probes below take a remainder by this span, so it must not be zero.
            ASSERT_GT(span, 0);
            for (int probe = 0; probe < 30; ++probe) {
                // Probes begin at the event's first start, not at now: a broadcast begun yesterday
                // may still be on air before it, and the event does not cover that.
                const QDateTime at = event.start().addSecs(qint64(random() % span) * 60);
                SCOPED_TRACE((time + u' ' + QString::number(i) + u' ' + at.toString(Qt::ISODate))
                                 .toStdString());
                EXPECT_EQ(event.coversMoment(at), broadcast.isOnAirAt(at));
            }
            // Every moment of its start is one.
            EXPECT_TRUE(broadcast.isOnAirAt(event.start()));
        }
    }
}
