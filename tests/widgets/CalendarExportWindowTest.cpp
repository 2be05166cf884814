// Export to Calendar from the DRM list and from Browse Schedule, the file
// read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeZone>

#include "commands/CommandTable.h"
#include "model/StationBook.h"
#include "schedule/calendar/CalendarReader.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "support/widgets/TestWindow.h"
#include "widgets/ScheduleWindow.h"

namespace {

// Sets up a main window over a three-row DRM list and answers the clock and path questions itself,
// so an export runs without a dialog. The members build on one another in declaration order: the
// book and the path need the folder, and the window needs the book.
struct CalendarRig {
    QTemporaryDir folder;
    StationBook book{folder.path()};
    MessageRecorder boxes;
    TestWindow window{book};
    QString path = folder.filePath("out.ics");
    QStringList asked;

    CalendarRig() {
        book.list(ListKind::DRM).append({"Morning", "3995", "06:00-07:00", "Europe"});
        book.list(ListKind::DRM).append({"Night", "7325", "23:00-01:00", "Asia"});
        book.list(ListKind::DRM).append({"Noon", "5875", "12:00-13:00", ""});
        // With the clock fixed at 01:00 UTC on 19 December 2026 the exported dates can be compared
        // exactly.
        window.setScheduleClock(
            [] { return QDateTime(QDate(2026, 12, 19), QTime(1, 0), QTimeZone::utc()); });
        // Only the file name of the suggestion is kept, so the checks don't depend on the
        // suggested folder. The answer is read from path when the question comes, so a test can
        // redirect an export by assigning path beforehand.
        window.setPathChooser([this](MainWindow::PathQuestion question, const QString& suggested) {
            EXPECT_EQ(question, MainWindow::PathQuestion::ExportCalendar);
            asked << QFileInfo(suggested).fileName();
            return path;
        });
        window.tabs()->setCurrentIndex(0);
    }
    // Reads the file anew on each call and so gives the names of the latest export, in file order.
    // A fault found by the reader fails the calling test.
    QStringList summaries() const {
        QStringList names;
        const CalendarRead read = ReadCalendar(ReadBytes(path));
        EXPECT_EQ(read.faults, QStringList());
        for (const CalendarEvent& event : read.events) names << event.value("SUMMARY");
        return names;
    }
};

// The flags lack Clear, so each select() adds to the rows before it, and Rows widens the single
// index to its whole row. An empty list of rows just clears the selection.
void selectRows(QTableView* view, std::initializer_list<int> rows) {
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

}  // namespace

TEST(CalendarExportWindow, TheDrmListsChosenRowsOrAllOfThem) {
    CalendarRig rig;
    QAction* exportAction = rig.window.barAction(QStringLiteral("ExportCalendar"));
    ASSERT_NE(exportAction, nullptr);
    rig.window.updateCommandMenu();
    EXPECT_TRUE(exportAction->isEnabled());

    // No row is selected yet, so the whole list is exported.
    exportAction->trigger();
    EXPECT_EQ(rig.asked, QStringList{"DRM.ics"});
    EXPECT_EQ(rig.summaries(), (QStringList{"Morning", "Night", "Noon"}));
    EXPECT_EQ(rig.window.stepText(), QStringLiteral("3 events written to %1").arg(rig.path));
    const CalendarRead read = ReadCalendar(ReadBytes(rig.path));
    ASSERT_EQ(read.events.size(), 3);
    // Night runs 23:00-01:00: the stop is earlier than the start, so it falls on the next day,
    // from the 19th at 23:00 to the 20th at 01:00.
    EXPECT_EQ(read.events[1].value("DTSTART"), QStringLiteral("20261219T230000Z"));
    EXPECT_EQ(read.events[1].value("DTEND"), QStringLiteral("20261220T010000Z"));
    // The daily repeat is bounded; UNTIL is the last second of 27 March 2027.
    EXPECT_EQ(read.events[1].value("RRULE"), QStringLiteral("FREQ=DAILY;UNTIL=20270327T235959Z"));

    // The second export goes to the same path, so finding two names also shows that the file was
    // replaced and not appended to.
    selectRows(rig.window.listView(ListKind::DRM), {0, 2});
    exportAction->trigger();
    EXPECT_EQ(rig.summaries(), (QStringList{"Morning", "Noon"}));
    EXPECT_TRUE(rig.boxes.shown().isEmpty());

    // Not on the other pages, nor for an empty DRM list.
    rig.window.tabs()->setCurrentIndex(1);
    rig.window.updateCommandMenu();
    EXPECT_FALSE(exportAction->isEnabled());
    rig.book.list(ListKind::DRM).removeAll();
    rig.window.tabs()->setCurrentIndex(0);
    rig.window.updateCommandMenu();
    EXPECT_FALSE(exportAction->isEnabled());
}

TEST(CalendarExportWindow, AFileThatCannotBeWrittenIsSaidInTheBox) {
    CalendarRig rig;
    // The parent folders don't exist, so the file can't be created there.
    rig.path = rig.folder.filePath("no/such/folder/out.ics");
    RunCommand(rig.window, Command::ExportCalendar);
    ASSERT_EQ(rig.boxes.count(), 1);
    EXPECT_EQ(rig.boxes.lastTitle(), QStringLiteral("Tunebook_Veltro-60"));
    EXPECT_TRUE(
        rig.boxes.lastText().startsWith(QStringLiteral("Can't write file: %1!").arg(rig.path)))
        << rig.boxes.lastText().toStdString();
}

TEST(CalendarExportWindow, BrowseSchedulesChosenEntriesOrTheShownOnes) {
    CalendarRig rig;
    rig.window.barAction(QStringLiteral("BrowseSchedule"))->trigger();
    ScheduleWindow* browser = rig.window.scheduleWindow();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/sked-t26.csv")));
    ASSERT_NE(browser->calendarAction(), nullptr);
    EXPECT_EQ(browser->calendarAction()->text(), QStringLiteral("Export to Calendar\u2026"));
    // Rows are counted from 0 as the table shows them, so these are the second and third entries.
    selectRows(browser->table(), {1, 2});
    browser->calendarAction()->trigger();
    EXPECT_EQ(rig.asked, QStringList{"schedule.ics"});
    EXPECT_EQ(rig.summaries(), (QStringList{"Medium Night", "Voice Weekend"}));
    const CalendarRead read = ReadCalendar(ReadBytes(rig.path));
    ASSERT_EQ(read.events.size(), 2);
    EXPECT_EQ(read.events[0].rule().value("BYDAY"), QStringLiteral("MO,TU,WE,TH,FR"));
    EXPECT_EQ(read.events[1].rule().value("BYDAY"), QStringLiteral("SA,SU"));

    // With nothing selected the shown entries are exported. The size is only bounded from below,
    // so the exact number of rows in the sample file is not fixed here.
    browser->table()->clearSelection();
    browser->calendarAction()->trigger();
    const QStringList all = rig.summaries();
    EXPECT_TRUE(all.contains(QStringLiteral("Long Wave One")));
    EXPECT_TRUE(all.contains(QStringLiteral("Weekend Wrap")));
    EXPECT_FALSE(all.contains(QStringLiteral("Irregular Time")));
    EXPECT_GT(all.size(), 4);
}
