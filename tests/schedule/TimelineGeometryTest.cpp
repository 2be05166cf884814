/*
 * Checks the arithmetic of a one-day timeline chart: minutes to x, rows to y, the bars a broadcast
 * leaves on a day, hits, the line for the present moment and the scroll that keeps a minute in
 * view. Time is counted in minutes from midnight UTC, and a broadcast past midnight has an end
 * above 1440, which BarsOn turns into up to two bars for one date. The geometry's fields are set
 * directly, so each result follows from the numbers in the test. The last test feeds BarsOn from
 * the text of a station record.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <vector>

#include "model/StationRecord.h"
#include "schedule/DrmListBroadcast.h"
#include "schedule/TimelineGeometry.h"

namespace {

// Saturday 19 December 2026; the Friday before is the 18th.
const QDate Saturday(2026, 12, 19);

// An end above 1440 lies on the next day: 1560 is 02:00. Dates are month times 100 plus day, so
// 1025 is 25 October, and 0 sets no limit; by default the broadcast runs on all seven days.
Broadcast broadcastOf(int start, int end, std::uint8_t days = 0x7F, int first = 0, int last = 0) {
    Broadcast b;
    b.startMinute = start;
    b.endMinute = end;
    b.dayMask = days;
    b.firstDate = first;
    b.lastDate = last;
    return b;
}

std::vector<TimelineBar> barsOf(const TimelineBars& bars) { return {bars.begin(), bars.end()}; }

// Sunday is bit 0, so Sunday and Friday together are 0x21 and the whole week is 0x7F.
constexpr std::uint8_t Bit(int day) { return std::uint8_t(1u << day); }
constexpr int Fri = 5, Sat = 6, Sun = 0;

}  // namespace

// The visible span fills the chart's width at each zoom: 960 pixels are 2/3 pixel a minute for the
// day, 8/3 for six hours and 16 for one hour. Noon is thus 200 + 720 * 2/3 = 680. A minute before
// the view is not clamped but lands left of the chart: 540 seen from 600 is 200 - 160 = 40.
TEST(TimelineGeometry, TimesToXAtAFixedWidthForEachZoomAndScroll) {
    struct Case {
        const char* name;
        TimelineZoom zoom;
        int firstMinute;
        double minute;
        double x;
    };
    // A chart 960 pixels wide from x = 200.
    const Case cases[] = {
        {"day, midnight", TimelineZoom::Day, 0, 0, 200},
        {"day, noon", TimelineZoom::Day, 0, 720, 680},
        {"day, 24:00 at the right edge", TimelineZoom::Day, 0, 1440, 1160},
        {"day, a scroll is clamped away", TimelineZoom::Day, 300, 90, 260},
        {"six hours from 00:00", TimelineZoom::SixHours, 0, 90, 440},
        {"six hours from 18:00", TimelineZoom::SixHours, 1080, 1440, 1160},
        {"six hours, before the first minute", TimelineZoom::SixHours, 600, 540, 40},
        {"one hour from 13:00", TimelineZoom::OneHour, 780, 795, 440},
        {"one hour, half a minute", TimelineZoom::OneHour, 780, 780.5, 208},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimelineGeometry g;
        g.chartLeft = 200;
        g.chartWidth = 960;
        g.zoom = c.zoom;
        // The clamp keeps the view inside the day: at Day zoom nothing is left to scroll, so 300
        // becomes 0.
        g.firstMinute = ClampFirstMinute(c.zoom, c.firstMinute);
        EXPECT_DOUBLE_EQ(g.xOf(c.minute), c.x);
        EXPECT_DOUBLE_EQ(g.minuteAt(c.x), c.minute);
    }
}

TEST(TimelineGeometry, BarsOfADayByDaysDatesAndMidnight) {
    struct Case {
        const char* name;
        Broadcast broadcast;
        std::vector<TimelineBar> bars;
    };
    // A day collects two possible starts: yesterday's, if it runs past 1440, and today's, cut at
    // 1440. With 1320 to 1560 yesterday leaves 0 to 120, flagged true, and today 1320 to 1440. Day
    // bits and dates are judged on the day of the start, so a last date of 18 December still
    // leaves a tail on the 19th. The range 1025 to 328 wraps over the year end and holds 19
    // December.
    const Case cases[] = {
        {"within the day", broadcastOf(360, 420), {{360, 420, false}}},
        {"up to 24:00", broadcastOf(1380, 1440), {{1380, 1440, false}}},
        {"over midnight: yesterday's tail left, today's start right",
         broadcastOf(1320, 1560),
         {{0, 120, true}, {1320, 1440, false}}},
        {"over midnight, started Friday only: the tail alone",
         broadcastOf(1320, 1560, Bit(Fri)),
         {{0, 120, true}}},
        {"over midnight, Saturday only: the start alone",
         broadcastOf(1320, 1560, Bit(Sat)),
         {{1320, 1440, false}}},
        {"not on Saturday", broadcastOf(360, 420, Bit(Sun) | Bit(Fri)), {}},
        {"no days", broadcastOf(360, 420, 0), {}},
        {"within its dates", broadcastOf(360, 420, 0x7F, 1025, 328), {{360, 420, false}}},
        {"outside its dates", broadcastOf(360, 420, 0x7F, 329, 1024), {}},
        {"its dates end the day before: the tail still shows",
         broadcastOf(1380, 1500, 0x7F, 1101, 1218),
         {{0, 60, true}}},
        {"a bad time", broadcastOf(-1, -1), {}},
        {"stops at its start", broadcastOf(600, 600), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(barsOf(BarsOn(c.broadcast, Saturday)), c.bars);
    }
    // The same times give a bar in the first case, so the flag alone is what removes it.
    Broadcast refused = broadcastOf(360, 420);
    refused.refused = true;
    EXPECT_EQ(BarsOn(refused, Saturday).count, 0);
}

TEST(TimelineGeometry, RowsToYAndBack) {
    TimelineGeometry g;
    g.rowsTop = 40;
    g.rowHeight = 20;
    struct Case {
        int scrollY;
        int row;
        int top;
    };
    // A row's top is rowsTop + row * rowHeight - scrollY: 40 + 60 - 50 = 50 for row 3. Each row
    // owns its top pixel up to top + 19; the next pixel is the next row's.
    for (const Case c : {Case{0, 0, 40}, Case{0, 3, 100}, Case{50, 3, 50}, Case{1000, 60, 240}}) {
        SCOPED_TRACE(testing::Message() << "scroll " << c.scrollY << " row " << c.row);
        g.scrollY = c.scrollY;
        EXPECT_EQ(g.rowTop(c.row), c.top);
        EXPECT_EQ(g.rowAt(c.top, 100), c.row);
        EXPECT_EQ(g.rowAt(c.top + 19, 100), c.row);
        EXPECT_EQ(g.rowAt(c.top + 20, 100), c.row + 1);
    }
    g.scrollY = 0;
    EXPECT_EQ(g.rowAt(39, 100), -1);
    EXPECT_EQ(g.rowAt(40 + 20 * 100, 100), -1);
    // Only the rows reaching into the area: a part row at either edge counts.
    EXPECT_EQ(g.rowsBetween(0, 100, 100), (TimelineGeometry::RowRange{0, 3}));
    // Both the area's end and the range's end are exclusive: row 3 begins at pixel 100, so it is
    // missing from 0 to 100 and there from 0 to 101.
    EXPECT_EQ(g.rowsBetween(0, 101, 100), (TimelineGeometry::RowRange{0, 4}));
    g.scrollY = 30;
    EXPECT_EQ(g.rowsBetween(40, 140, 100), (TimelineGeometry::RowRange{1, 7}));
    EXPECT_EQ(g.rowsBetween(40, 140, 5), (TimelineGeometry::RowRange{1, 5}));
    EXPECT_EQ(g.rowsBetween(0, 5, 100), (TimelineGeometry::RowRange{}));
}

TEST(TimelineGeometry, HitTestingFindsTheRowAndBar) {
    TimelineGeometry g;
    g.chartLeft = 100;
    g.chartWidth = 1440;
    g.rowsTop = 20;
    g.rowHeight = 10;
    const Broadcast overMidnight = broadcastOf(1320, 1560);
    // hitAt gets the bars of a row from this; row 2 alone has some here. The chart is as wide as
    // the day has minutes, so x - 100 is the minute, and 150 falls at 50, inside the tail.
    const auto barsOfRow = [&](int row) {
        return row == 2 ? BarsOn(overMidnight, Saturday) : TimelineBars{};
    };
    struct Case {
        int x, y;
        TimelineHit hit;
    };
    const Case cases[] = {
        {150, 45, {2, 0}},     // the tail, 00:50
        {1500, 45, {2, 1}},    // today's part, 23:20
        {700, 45, {2, -1}},    // between them
        {50, 45, {2, -1}},     // the label column
        {150, 35, {1, -1}},    // a row without bars
        {150, 10, {-1, -1}},   // the hour labels
        {150, 200, {-1, -1}},  // below the last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(g.hitAt(c.x, c.y, 10, barsOfRow), c.hit);
    }
    // A bar outside the zoomed span is not in view and not hit.
    g.zoom = TimelineZoom::OneHour;
    g.firstMinute = 600;
    EXPECT_FALSE(g.barSpan({0, 120, true}).has_value());
    // The view is now 600 to 660 at 24 pixels a minute. A bar that starts earlier is cut at the
    // chart's left edge, so 590 to 630 is drawn from 600 on.
    const auto span = g.barSpan({590, 630, false});
    ASSERT_TRUE(span.has_value());
    EXPECT_DOUBLE_EQ(span->left, 100);
    EXPECT_DOUBLE_EQ(span->right, 100 + 30 * 24);
}

TEST(TimelineGeometry, TheNowLineOnlyOnItsDayAndInView) {
    TimelineGeometry g;
    g.chartLeft = 10;
    g.chartWidth = 1440;
    const QDateTime now(Saturday, QTime(13, 30, 30), Qt::UTC);
    // 13:30:30 is minute 810.5, and at the default zoom this width gives one pixel a minute; the
    // seconds are kept, not rounded away.
    EXPECT_EQ(g.nowX(now, Saturday), 10 + 810.5);
    EXPECT_EQ(g.nowX(now, Saturday.addDays(1)), std::nullopt);
    // The same moment in another zone is the same line.
    EXPECT_EQ(g.nowX(now.toOffsetFromUtc(3600), Saturday), 10 + 810.5);
    g.zoom = TimelineZoom::OneHour;
    g.firstMinute = 0;
    EXPECT_EQ(g.nowX(now, Saturday), std::nullopt);
    // The view 00:00 to 01:00 does not hold the moment, so it is centred: 810.5 - 30 = 780.5, cut
    // down to a whole 780.
    g.firstMinute = FirstMinuteShowing(g.zoom, g.firstMinute, MinuteOfDay(now));
    EXPECT_EQ(g.firstMinute, 780);
    ASSERT_TRUE(g.nowX(now, Saturday).has_value());
}

TEST(TimelineGeometry, ZoomAndScrollKeepAMinuteInView) {
    struct Case {
        TimelineZoom zoom;
        int first;
        double minute;
        int expected;
    };
    // The end of the view is exclusive: six hours from 0 do not hold 360, so the view moves to 360
    // - 180 = 180. Minute 1430 would give 1250 and is held at 1080; minute 10 at one hour would
    // give -20 and is held at 0.
    const Case cases[] = {
        {TimelineZoom::Day, 0, 1439, 0},
        {TimelineZoom::SixHours, 0, 300, 0},         // already in view: no jump
        {TimelineZoom::SixHours, 0, 360, 180},       // just past: centred
        {TimelineZoom::SixHours, 0, 1430, 1080},     // centred as far as 24:00 allows
        {TimelineZoom::OneHour, 900, 10, 0},         // and 00:00
        {TimelineZoom::OneHour, 2000, 1000.5, 970},  // a scroll past the day is clamped first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.zoom) << " " << c.first << " " << c.minute);
        EXPECT_EQ(FirstMinuteShowing(c.zoom, c.first, c.minute), c.expected);
    }
    EXPECT_EQ(ZoomedIn(TimelineZoom::Day), TimelineZoom::SixHours);
    EXPECT_EQ(ZoomedIn(TimelineZoom::OneHour), TimelineZoom::OneHour);
    EXPECT_EQ(ZoomedOut(TimelineZoom::OneHour), TimelineZoom::SixHours);
    EXPECT_EQ(ZoomedOut(TimelineZoom::Day), TimelineZoom::Day);
}

TEST(DrmListBroadcast, TheTimeTextGivesTheMinutesEveryDay) {
    struct Case {
        const char* time;
        int start, end;
        bool refused;
    };
    // A stop before the start gets 1440 added: 22:00-02:00 ends at 120 + 1440 = 1560. Hour 24 is
    // accepted for a stop but not for a start. Each refused text here gives -1 for both minutes.
    const Case cases[] = {
        {"06:00-07:00", 360, 420, false},
        {"23:00-24:00", 1380, 1440, false},
        {"23:59-24:59", 1439, 1499, false},  // as the sync writes a broadcast past midnight
        {"22:00-02:00", 1320, 1560, false},  // a stop before the start runs over midnight
        {"0600-0700", 360, 420, false},
        {" 06:00 - 07:00 ", 360, 420, false},
        {"06:00-06:00", -1, -1, true},
        {"24:00-01:00", -1, -1, true},
        {"06:60-07:00", -1, -1, true},
        {"6:00-7:00", -1, -1, true},
        {"06:00", -1, -1, true},
        {"", -1, -1, true},
        {"0６:00-07:00", -1, -1, true},  // a full-width digit is no digit of a time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const Broadcast b =
            DrmListBroadcast(StationRecord(QStringLiteral("Radio"), QStringLiteral("3995"),
                                           QString::fromUtf8(c.time), QStringLiteral("Europe")));
        EXPECT_EQ(b.refused, c.refused);
        EXPECT_EQ(b.startMinute, c.start);
        EXPECT_EQ(b.endMinute, c.end);
        // Checked for refused times too: a bad time still leaves the days, name, target, frequency
        // and band filled in.
        EXPECT_EQ(b.dayMask, 0x7F);
        EXPECT_EQ(b.name, QStringLiteral("Radio"));
        EXPECT_EQ(b.target, QStringLiteral("Europe"));
        EXPECT_EQ(b.kilohertz, 3995);
        EXPECT_EQ(b.band, ScheduleBand::SW);
    }
    const Broadcast overMidnight = DrmListBroadcast(StationRecord(
        QStringLiteral("Night"), QStringLiteral("1440"), QStringLiteral("22:00-02:00")));
    EXPECT_EQ(BarsOn(overMidnight, Saturday).count, 2);
    EXPECT_EQ(overMidnight.band, ScheduleBand::MW);
    EXPECT_EQ(overMidnight.stopText, QStringLiteral("02:00"));
}
