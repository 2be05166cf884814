/*
 * Checks that reading a DRM schedule text in one pass for a sync agrees with rebuilding a station
 * list from the same text. Each sample goes through RebuildFromSchedule into a fresh StationList
 * and through SyncScheduleText, and the rows and counts of the two are compared. A second test
 * applies sync results to a list that already holds a row, to tell a text that is no schedule from
 * a schedule without entries.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "files/AnsiCodePage.h"
#include "model/StationList.h"
#include "schedule/ScheduleBrowserTexts.h"
#include "schedule/drm/ScheduleParser.h"
#include "schedule/drm/ScheduleSync.h"
#include "support/TestFiles.h"

namespace {

QString browseFixtureText() {
    QFile file(TestDataPath(QStringLiteral("schedule/browse.ini")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return DecodeAnsiText(file.readAll(), 1252);
}

// 300 entries; with refusals, every third over midnight and every fifth with
// a bad frequency.
QString manySyncEntries(bool refusals) {
    QVector<BrowseEntry> entries;
    for (int i = 0; i < 300; ++i) {
        BrowseEntry e;
        e.programme = QStringLiteral("Station %1").arg(i);
        // Entries such as 0, 15 and 30 meet both conditions but are left out once: 100 + 60 - 20 =
        // 140 refused. The 160 that remain stay under the limit of 256 that the other long text
        // runs into.
        if (refusals && i % 3 == 0) e.time = QStringLiteral("2300-0100");
        if (refusals && i % 5 == 0) e.frequency = QStringLiteral("15a");
        entries.append(e);
    }
    return BrowseScheduleText(entries);
}

}  // namespace

// Sync reads the text once for its rows and its counts; the rows must be
// those the rebuild appends, whatever the text.
TEST(ScheduleSync, GivesTheRowsTheRebuildAppendsAndCountsWhatItLeavesOut) {
    BrowseEntry midnight;
    midnight.time = QStringLiteral("2200-0200");
    BrowseEntry same;
    same.time = QStringLiteral("0600-0600");
    const struct {
        const char* name;
        QString text;
        // -1 means that no fixed number is expected; the case then rests on the comparison with
        // the rebuild alone.
        int stations;
        int leftOut;
    } cases[] = {
        {"fixture", browseFixtureText(), -1, -1},
        {"over the limit", manySyncEntries(false), 256, 44},
        {"many refused", manySyncEntries(true), 160, 140},
        {"refused", BrowseScheduleText({BrowseEntry{}, midnight, same, BrowseEntry{}}), 2, 2},
        {"header only", QStringLiteral("[DRMSchedule]\n"), 0, 0},
        {"CR LF",
         QStringLiteral("[DRMSchedule]\r\n") +
             BrowseEntryText(BrowseEntry{}, QStringLiteral("\r\n")),
         1, 0},
        {"last line unended", BrowseScheduleText({BrowseEntry{}}).chopped(1), 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StationList rebuilt(ListKind::DRM);
        const int appended = RebuildFromSchedule(c.text, rebuilt);
        const ScheduleSync sync = SyncScheduleText(c.text);
        ASSERT_TRUE(sync.isSchedule);
        EXPECT_EQ(sync.records, rebuilt.records());
        // Although it sits in leftOut, stations holds the number of rows taken; total() below is
        // the number dropped.
        EXPECT_EQ(sync.leftOut.stations, appended);
        if (c.stations >= 0) {
            EXPECT_EQ(appended, c.stations);
        }
        if (c.leftOut >= 0) {
            EXPECT_EQ(sync.leftOut.total(), c.leftOut);
        }
    }
}

TEST(ScheduleSync, LeavesTheListAsItWasForATextThatIsNoSchedule) {
    StationList drm(ListKind::DRM);
    const StationRecord old("Old", "3995", "06:00-07:00", "Europe");
    drm.append(old);
    // An entry without the [DRMSchedule] line above it is no schedule, so applying the result must
    // not touch the list.
    const ScheduleSync sync = SyncScheduleText(BrowseEntryText(BrowseEntry{}));
    EXPECT_FALSE(sync.isSchedule);
    EXPECT_TRUE(sync.records.isEmpty());
    ApplyScheduleSync(sync, drm);
    EXPECT_EQ(drm.records(), QVector<StationRecord>{old});

    // The header alone makes a schedule, so here its zero rows do replace the old one.
    ApplyScheduleSync(SyncScheduleText(QStringLiteral("[DRMSchedule]\n")), drm);
    EXPECT_EQ(drm.count(), 0);
}
