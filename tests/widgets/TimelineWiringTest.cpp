/*
 * Checks that the timeline chart shows what its table shows, both in the schedule browser and in
 * the separate window for the DRM list. A rig builds the main window on sample lists with a fixed
 * clock, and the tests open schedules or trigger the menu action through it. Chart and table share
 * one selection model, so a click or selection on one side is read back from the other. Filters
 * and new records are checked through row counts, and colours by counting pixels in a grab of the
 * chart.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindowTestSupport.h"
#include "commands/CommandTable.h"
#include "model/StationBook.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "support/widgets/TestWindow.h"
#include "widgets/FindBar.h"
#include "widgets/ScheduleWindow.h"
#include "widgets/TimelineLook.h"
#include "widgets/TimelinePane.h"
#include "widgets/TimelineView.h"
#include "widgets/TimelineWindow.h"

namespace {

// A fixed moment in UTC, so the chart's day is 19 December 2026 whenever and wherever the tests
// run.
const QDateTime WiringSaturday(QDate(2026, 12, 19), QTime(13, 30), Qt::UTC);

// Member order matters: the book takes the folder's path and the window a reference to the book.
// Destruction runs in reverse, so the window goes first and the folder last.
struct BrowseRig {
    QTemporaryDir folder;
    StationBook book{folder.path()};
    MessageRecorder boxes;
    TestWindow window{book};

    BrowseRig() {
        FillSampleLists(book);
        // Set before any schedule or timeline window is opened, because the tests expect those
        // windows to chart this day rather than today.
        window.setScheduleClock([] { return WiringSaturday; });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Opens the browser through its command, as a user would, then loads a test file. The check is
    // an EXPECT because gtest's ASSERT macros need a function returning void; a failed load is
    // reported, but the test goes on.
    ScheduleWindow* browse(const char* file) {
        RunCommand(window, Command::BrowseSchedule);
        ScheduleWindow* browser = window.scheduleWindow();
        EXPECT_TRUE(browser->openFile(TestDataPath(QString::fromLatin1(file))));
        return browser;
    }
};

}  // namespace

TEST(TimelineInBrowseSchedule, ChartsTheRowsTheFilterShowsWithTheTablesSelection) {
    // Each file gets its own rig, so the search text and selection left by the first cannot affect
    // the second.
    for (const char* file : {"schedule/browse.ini", "schedule/sked-t26.csv"}) {
        SCOPED_TRACE(file);
        BrowseRig rig;
        ScheduleWindow* browser = rig.browse(file);
        TimelineView* chart = browser->timeline()->view();
        // The chart's tab is brought to the front first, since the click further down relies on
        // the viewport having its real size.
        browser->viewTabs()->setCurrentWidget(browser->timeline());
        EXPECT_EQ(chart->model(), browser->table()->model());
        EXPECT_EQ(chart->selectionModel(), browser->table()->selectionModel());
        const int all = browser->table()->model()->rowCount();
        ASSERT_GT(all, 2);
        EXPECT_EQ(chart->rowCount(), all);
        // The search's rows, in the table's order.
        browser->searchBox()->setText(QStringLiteral("radio"));
        // Strictly fewer rows, so a search that hid nothing would fail here. At least two must
        // remain for the click on row 1.
        EXPECT_LT(chart->rowCount(), all);
        EXPECT_EQ(chart->rowCount(), browser->table()->model()->rowCount());
        // The table's clock is the chart's.
        EXPECT_EQ(chart->day(), WiringSaturday.date());
        // A click in the chart selects the row in the table.
        const TimelineGeometry g = chart->geometryFor(chart->viewport()->size());
        // The point lies 5 pixels inside the chart's left edge and 3 below the top of row 1, the
        // second row, so it tests row selection on the filtered rows.
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {},
                          QPoint(g.chartLeft + 5, g.rowTop(1) + 3));
        const QModelIndexList selected = browser->table()->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front().row(), 1);
        EXPECT_TRUE(browser->addButton()->isEnabled());
    }
}

TEST(TimelineInBrowseSchedule, FollowsTheTableToTheOtherSchedule) {
    BrowseRig rig;
    ScheduleWindow* browser = rig.browse("schedule/browse.ini");
    TimelineView* chart = browser->timeline()->view();
    // A second file in the same window may give the table another model. The pointers are
    // therefore compared after the load, against whatever the table holds now.
    ASSERT_TRUE(browser->openFile(TestDataPath(QStringLiteral("schedule/sked-t26.csv"))));
    EXPECT_EQ(chart->model(), browser->table()->model());
    EXPECT_EQ(chart->selectionModel(), browser->table()->selectionModel());
    EXPECT_EQ(chart->rowCount(), browser->table()->model()->rowCount());
}

namespace {

// How many pixels along a row's upper part, over the given minutes, are of a colour.
int pixelsOf(TimelineView* chart, int row, int fromMinute, int toMinute, const QColor& colour) {
    // Geometry is in logical pixels and the grabbed image in device pixels, so positions agree at
    // a scale of 1.
    const QImage image = chart->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TimelineGeometry g = chart->geometryFor(chart->viewport()->size());
    int count = 0;
    // The start is counted and the end left out, so neighbouring spans share no column. Only one
    // line of pixels is read, 4 below the row's top.
    for (int x = int(g.xOf(fromMinute)); x < int(g.xOf(toMinute)); ++x)
        count += image.pixelColor(x, g.rowTop(row) + 4) == colour;
    return count;
}

}  // namespace

TEST(TimelineInBrowseSchedule, DrmEntriesShowAsDrmAndShortwaveOnesByBand) {
    BrowseRig rig;
    ScheduleWindow* browser = rig.browse("schedule/browse.ini");
    browser->viewTabs()->setCurrentWidget(browser->timeline());
    TimelineView* chart = browser->timeline()->view();
    // Radio Alpha, 06:00-07:00 every day.
    const QColor drm = TimelineKindColour(TimelineKind::DRM);
    const QColor lw = TimelineKindColour(TimelineKind::LW);
    // Minutes 370 to 410, ten inside each end of the 360 to 420 entry, so rounding at its edges
    // cannot matter. Minutes 480 to 540 lie outside it and must have no DRM colour.
    EXPECT_GT(pixelsOf(chart, 0, 6 * 60 + 10, 6 * 60 + 50, drm), 0);
    EXPECT_EQ(pixelsOf(chart, 0, 8 * 60, 9 * 60, drm), 0);
    // Long Wave One, 198 kHz all day.
    ASSERT_TRUE(browser->openFile(TestDataPath(QStringLiteral("schedule/sked-t26.csv"))));
    // Confirms that row 0 is the 198 kHz entry before its colours are read, since the pixel counts
    // go by row number alone.
    ASSERT_EQ(browser->table()->model()->index(0, 0).data().toString(), QStringLiteral("198"));
    EXPECT_GT(pixelsOf(chart, 0, 10 * 60, 12 * 60, lw), 0);
    EXPECT_EQ(pixelsOf(chart, 0, 10 * 60, 12 * 60, drm), 0);
}

TEST(TimelineOfTheDrmList, ViewTimelineOpensOneWindowOfTheListsRows) {
    BrowseRig rig;
    QAction* action = rig.window.barAction(QStringLiteral("Timeline"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("&Timeline"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    action->trigger();
    TimelineWindow* timeline = rig.window.timelineWindow();
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->isVisible());
    TimelineView* chart = timeline->pane()->view();
    EXPECT_EQ(chart->rowCount(), 3);
    EXPECT_EQ(chart->day(), WiringSaturday.date());
    // "RNZ", 1100-1300, every day.
    EXPECT_TRUE(chart->toolTipOf(1).contains(QStringLiteral("11:00\u201313:00 UTC")))
        << chart->toolTipOf(1).toStdString();
    EXPECT_TRUE(chart->toolTipOf(1).contains(QStringLiteral("every day")));
    // The list's selection is the chart's.
    QTableView* list = rig.window.listView(ListKind::DRM);
    list->selectRow(2);
    EXPECT_TRUE(chart->selectionModel()->isRowSelected(2, {}));
    // A find hides rows from both.
    rig.window.findBar()->findEdit->setText(QStringLiteral("RNZ"));
    // RNZ was row 1 of three; with the others hidden it becomes row 0, which is where its tooltip
    // is now looked for.
    EXPECT_EQ(chart->rowCount(), 1);
    EXPECT_TRUE(chart->toolTipOf(0).startsWith(QStringLiteral("RNZ")));
    EXPECT_EQ(chart->selectionModel(), list->selectionModel());
    // A new record shows at once; closed and opened again, the same window.
    rig.window.findBar()->findEdit->clear();
    // The find is cleared first, or the new record, which lacks "RNZ", would stay hidden. The
    // three sample rows and this one make 4.
    rig.book.list(ListKind::DRM).append({"New", "5975", "2200-0200", "Europe"});
    EXPECT_EQ(chart->rowCount(), 4);
    timeline->close();
    action->trigger();
    // Closing must hide the window without deleting it: the pointer from the first opening is
    // compared and used again here.
    EXPECT_EQ(rig.window.timelineWindow(), timeline);
    EXPECT_TRUE(timeline->isVisible());
}
