/*
 * Checks the filter for broadcasts that start or end soon, on the DRM table and the shortwave
 * table through the same proxy. A model receives a moment and its entries, the proxy receives a
 * filter, and the visible rows are compared by name and on-air cell. The moment drives both the
 * minutes in that cell and the choice of rows, so moving it must refresh the proxy without setting
 * the filter again. The last test leaves the proxy out and compares the tables' minutes with those
 * of their broadcasts over a full week.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "schedule/ScheduleBrowserTexts.h"
#include "schedule/ScheduleFilterProxy.h"
#include "schedule/ScheduleTableModel.h"
#include "schedule/shortwave/ShortwaveSchedule.h"
#include "schedule/shortwave/ShortwaveTableModel.h"
#include "support/RuleTestPrinting.h"

namespace {

// 2026-12-19 is a Saturday.
QDateTime utc(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC);
}

// The same broadcasts in both formats: over midnight on Saturday, early on
// Sunday, all day, late each day, and one that never is on air. The
// shortwave schedule adds dates: from Sunday 20 December, up to Saturday 19.
QVector<ScheduleEntry> drmEntries() {
    return BrowseEntriesOf({
        {.time = "2350-0030", .days = "0000001", .programme = "Late Sat"},
        {.time = "0005-0100", .days = "1000000", .programme = "Early Sun"},
        {.time = "0000-2400", .days = "1111111", .programme = "All Day"},
        {.time = "2330-2400", .days = "1111111", .programme = "Daily Late"},
        {.time = "2500-0100", .days = "1111111", .programme = "Bad Time"},
    });
}

ShortwaveEntries shortwaveEntries() {
    // Start and Stop hold month and day, so 1220 is 20 December. The irregular broadcast appears
    // in none of the expected lists, although by its time alone it would start in 10 minutes at
    // 23:45.
    return ParseShortwaveText(
               QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n"
                              "6070;2350-0030;Sa;D;Late Sat;E;Eu;;1;;\n"
                              "6080;0005-0100;Su;D;Early Sun;E;Eu;;1;;\n"
                              "6090;0000-0100;;D;From Sunday;E;Eu;;1;1220;\n"
                              "6100;0000-0100;;D;Until Saturday;E;Eu;;1;;1219\n"
                              "6110;2330-2400;;D;Daily Late;E;Eu;;1;;\n"
                              "6120;2355-0005;irr;D;Irregular;E;Eu;;1;;\n"))
        .entries;
}

// What the proxy shows: each row's name and its on-air cell.
QStringList shownRows(const QAbstractItemModel& proxy, int nameColumn, int onAirColumn) {
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows << proxy.index(row, nameColumn).data().toString() + " | " +
                    proxy.index(row, onAirColumn).data().toString();
    return rows;
}

// Zero switches that half of the filter off, so each case can test starting or ending by itself.
ScheduleFilter soon(int startingWithin, int endingWithin) {
    ScheduleFilter filter;
    filter.startingWithin = startingWithin;
    filter.endingWithin = endingWithin;
    return filter;
}

struct SoonCase {
    const char* name;
    QDateTime moment;
    ScheduleFilter filter;
    QStringList drm;
    QStringList shortwave;
};

// Both bounds are inclusive: at 23:45 a start at 00:00 is 15 minutes away and passes a filter of
// 15, while 00:05 is 20 away and needs the wider one. All Day counts as starting anew each
// midnight, even while it is on air. Rows keep the order of the entries, so Early Sun in 20
// minutes stands before All Day in 15.
const SoonCase SoonCases[] = {
    {"Saturday 23:45, starting within 15: tonight's and Sunday's first minute",
     utc(19, 23, 45),
     soon(15, 0),
     {"Late Sat | in 5 min", "All Day | in 15 min"},
     {"Late Sat | in 5 min", "From Sunday | in 15 min"}},
    {"Saturday 23:45, within 30: Sunday 00:05 too",
     utc(19, 23, 45),
     soon(30, 0),
     {"Late Sat | in 5 min", "Early Sun | in 20 min", "All Day | in 15 min"},
     {"Late Sat | in 5 min", "Early Sun | in 20 min", "From Sunday | in 15 min"}},
    {"Saturday 23:58, within 15: over the week's end, and not what is on air",
     utc(19, 23, 58),
     soon(15, 0),
     {"Early Sun | in 7 min", "All Day | in 2 min"},
     {"Early Sun | in 7 min", "From Sunday | in 2 min"}},
    {"Friday 23:45, within 15: no Saturday-only broadcast, dates by tomorrow's",
     utc(18, 23, 45),
     soon(15, 0),
     {"All Day | in 15 min"},
     {"Until Saturday | in 15 min"}},
    {"Saturday 12:00, within 60: a broadcast starting this minute is on air",
     utc(19, 12, 0),
     soon(60, 0),
     {},
     {}},
    {"Saturday 23:55, ending within 10: those stopping at 24:00",
     utc(19, 23, 55),
     soon(0, 10),
     {"All Day | ends in 5 min", "Daily Late | ends in 5 min"},
     {"Daily Late | ends in 5 min"}},
    {"Sunday 00:25, ending within 10: Saturday's broadcast past midnight",
     utc(20, 0, 25),
     soon(0, 10),
     {"Late Sat | ends in 5 min"},
     {"Late Sat | ends in 5 min"}},
    {"Sunday 00:20, ending within 10: the last minute counts",
     utc(20, 0, 20),
     soon(0, 10),
     {"Late Sat | ends in 10 min"},
     {"Late Sat | ends in 10 min"}},
};

// GoogleTest finds this by argument type when it prints a parameter; without it a failing case
// would be shown as raw bytes.
void PrintTo(const SoonCase& c, std::ostream* os) { *os << c.name; }

class SoonFilter : public testing::TestWithParam<SoonCase> {};

}  // namespace

TEST_P(SoonFilter, ShowsWhatStartsOrEndsSoonInEitherFormat) {
    const SoonCase& c = GetParam();
    {
        ScheduleTableModel model;
        ScheduleFilterProxy proxy;
        // The tester follows the proxy's signals and aborts on an inconsistent one. It is created
        // before the model is attached so that it sees every change from then on.
        QAbstractItemModelTester tester(&proxy,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.setScheduleModel(&model);
        model.setMoment(UtcMomentOf(c.moment));
        model.setEntries(drmEntries());
        proxy.setFilter(c.filter);
        EXPECT_EQ(shownRows(proxy, ScheduleTableModel::Programme, ScheduleTableModel::OnAir),
                  c.drm);
    }
    ShortwaveTableModel model;
    ScheduleFilterProxy proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setScheduleModel(&model);
    // The shortwave model takes the full date and time, as its entries can be limited to dates.
    // The DRM model above needs only the weekday and minute.
    model.setMoment(c.moment);
    model.setEntries(shortwaveEntries());
    proxy.setFilter(c.filter);
    EXPECT_EQ(shownRows(proxy, ShortwaveTableModel::Station, ShortwaveTableModel::OnAir),
              c.shortwave);
}

// These cases run under the name Moments/SoonFilter, so the plain tests below that use the name
// SoonFilter form a suite of their own without the fixture.
INSTANTIATE_TEST_SUITE_P(Moments, SoonFilter, testing::ValuesIn(SoonCases));

TEST(SoonFilter, FollowsTheClockAndLeavesTheMarksAsTheyWere) {
    ScheduleTableModel model;
    ScheduleFilterProxy proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setScheduleModel(&model);
    model.setMoment(UtcMomentOf(utc(19, 23, 40)));
    model.setEntries(drmEntries());
    const auto shown = [&] {
        return shownRows(proxy, ScheduleTableModel::Programme, ScheduleTableModel::OnAir);
    };
    proxy.setFilter(soon(15, 0));
    EXPECT_EQ(shown(), QStringList{"Late Sat | in 10 min"});
    // Only the model's moment changes here. All Day goes from 20 to 15 minutes away and has to
    // appear by itself.
    model.setMoment(UtcMomentOf(utc(19, 23, 45)));
    EXPECT_EQ(shown(), (QStringList{"Late Sat | in 5 min", "All Day | in 15 min"}));
    // Late Sat has started: on air, no longer starting; Early Sun has come near.
    model.setMoment(UtcMomentOf(utc(19, 23, 50)));
    EXPECT_EQ(shown(), (QStringList{"Early Sun | in 15 min", "All Day | in 10 min"}));
    // Sorted by the on-air column, the sooner first.
    model.setMoment(UtcMomentOf(utc(19, 23, 45)));
    proxy.sort(ScheduleTableModel::OnAir, Qt::AscendingOrder);
    EXPECT_EQ(shown(), (QStringList{"Late Sat | in 5 min", "All Day | in 15 min"}));

    // No filter of the kind: the column shows the marks alone again.
    proxy.sort(-1);
    // An empty filter lets every row through, and column -1 has put them back in the order of the
    // entries. At 23:45 All Day and Daily Late are on air and marked, and the minutes are gone
    // from the cells.
    proxy.setFilter({});
    EXPECT_EQ(shown(), (QStringList{"Late Sat | ", "Early Sun | ", "All Day | \u25CF",
                                    "Daily Late | \u25CF", "Bad Time | "}));
}

TEST(SoonFilter, TheTablesMinutesAreTheBroadcastsAtEveryMinuteOfTheWeek) {
    ScheduleTableModel drm;
    drm.setEntries(drmEntries());
    ShortwaveTableModel shortwave;
    shortwave.setEntries(shortwaveEntries());
    int found = 0;
    // Runs from Wednesday 16 December up to the next Wednesday, 10080 minutes. That takes in the
    // turn from Saturday to Sunday and the dates on which the two limited shortwave broadcasts
    // stop and start.
    for (QDateTime moment = utc(16, 0, 0); moment < utc(23, 0, 0); moment = moment.addSecs(60)) {
        drm.setMoment(UtcMomentOf(moment));
        shortwave.setMoment(moment);
        // The casts give both pointers the common base type, which the braced list needs to have a
        // single element type.
        for (const BroadcastTableModel* model :
             {static_cast<const BroadcastTableModel*>(&drm),
              static_cast<const BroadcastTableModel*>(&shortwave)}) {
            for (int row = 0; row < model->rowCount(); ++row) {
                // The broadcast works out its minutes from the full date and time, so it serves as
                // the reference for what the table reports for the same row.
                const Broadcast broadcast = model->broadcast(row);
                ASSERT_EQ(model->minutesToStart(row, 60), broadcast.minutesToStart(moment, 60))
                    << broadcast.name.toStdString() << " " << moment.toString().toStdString();
                ASSERT_EQ(model->minutesToEnd(row), broadcast.minutesToEnd(moment))
                    << broadcast.name.toStdString() << " " << moment.toString().toStdString();
                // Counts the rows with a start ahead, so the comparison cannot pass merely because
                // both sides report nothing. All Day by itself gives 60 such minutes before each
                // midnight, 420 in the week, so other rows have to contribute too.
                found += model->minutesToStart(row, 60) > 0;
            }
        }
    }
    // Not a week of nothing.
    EXPECT_GT(found, 7 * 60);
}
