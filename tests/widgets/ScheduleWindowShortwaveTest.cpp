/*
 * Runs the schedule browser on a shortwave test file, opened from a real main window so that
 * adding and replacing reach its AM list and undo stack. The clock decides which entries are on
 * air or start soon, and filters, selection and buttons follow from that. The tests therefore fix
 * the time, open the file, set a filter and then move the time to see which rows and which choices
 * remain. Columns are read as the table shows them, after filtering.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "commands/ListCommands.h"
#include "model/StationBook.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "support/widgets/TestWindow.h"
#include "widgets/ScheduleWindow.h"

namespace {

// Saturday 13:30 UTC: three entries of the test file are on air.
const QDateTime ShortwaveWindowSaturday(QDate(2026, 12, 19), QTime(13, 30), Qt::UTC);

// The book is declared before the window that works on it, and the folder before both.
struct ShortwaveWindowRig {
    QTemporaryDir folder;
    StationBook book{folder.path()};
    MessageRecorder boxes;
    TestWindow window{book};

    ShortwaveWindowRig() {
        // It shares 198 kHz and LW with Long Wave One of the test file but not the name, so adding
        // that station must not count as a duplicate.
        book.list(ListKind::AM).append({"Radio Four", "198", "LW"});
        window.setScheduleClock([] { return ShortwaveWindowSaturday; });
        window.show();
        // The tests send real mouse clicks, so the window has to be on screen first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Uses EXPECT because an ASSERT cannot return from a function with a result; callers assert
    // the pointer themselves before they use it.
    ScheduleWindow* open() {
        window.barAction(QStringLiteral("BrowseSchedule"))->trigger();
        ScheduleWindow* browser = window.scheduleWindow();
        EXPECT_NE(browser, nullptr);
        return browser;
    }
    QVector<StationRecord> am() const { return book.list(ListKind::AM).records(); }
};

// Reads the view's own model, so the rows come filtered and in the order on screen, and the source
// rows left out do not appear.
QStringList shortwaveShownColumn(ScheduleWindow* browser, int column) {
    QStringList texts;
    const QAbstractItemModel* model = browser->table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

QStringList shortwaveHeaders(ScheduleWindow* browser) {
    QStringList texts;
    const QAbstractItemModel* model = browser->table()->model();
    for (int c = 0; c < model->columnCount(); ++c)
        texts << model->headerData(c, Qt::Horizontal).toString();
    return texts;
}

}  // namespace

TEST(ScheduleWindowShortwave, ShowsTheShortwaveTableAndAddsToTheAmList) {
    ShortwaveWindowRig rig;
    ScheduleWindow* browser = rig.open();
    ASSERT_NE(browser, nullptr);
    // Before a file is open the captions are those for DRM; the kind of schedule opened changes
    // them.
    EXPECT_EQ(browser->addButton()->text(), "&Add to DRM List");
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/sked-t26.csv")));

    EXPECT_EQ(shortwaveHeaders(browser),
              (QStringList{"Frequency (kHz)", "Start (UTC)", "Stop (UTC)", "Days", "Station",
                           "Language", "Target", "Country", "Remarks", "On air", "Refused"}));
    // The same access keys as the DRM ones.
    EXPECT_EQ(browser->addButton()->text(), "&Add to AM List");
    EXPECT_EQ(browser->replaceButton()->text(), "&Replace AM List");
    EXPECT_FALSE(browser->splitBox()->isEnabled());
    EXPECT_NE(browser->languageBox()->findText("GR (Greek)"), -1);
    EXPECT_NE(browser->targetBox()->findText("NAm"), -1);
    EXPECT_EQ(browser->statusText(), "sked-t26.csv: 15 entries, 15 shown, 3 on air, 7 refused");

    // Three entries are on air, and the SW band then drops Long Wave One on 198 kHz.
    browser->onAirBox()->setChecked(true);
    browser->bandBox()->setCurrentIndex(browser->bandBox()->findText("SW"));
    EXPECT_EQ(shortwaveShownColumn(browser, ShortwaveTableModel::Station),
              (QStringList{"Voice Weekend", "Weekend Wrap"}));
    // Back to the first band entry, which filters nothing, so the search can find Long Wave One
    // again. "wave" matches whatever the case.
    browser->bandBox()->setCurrentIndex(0);
    browser->searchBox()->setText("wave");
    EXPECT_EQ(shortwaveShownColumn(browser, ShortwaveTableModel::Station),
              (QStringList{"Long Wave One"}));
    browser->searchBox()->clear();
    ASSERT_EQ(browser->table()->model()->rowCount(), 3);

    // The three rows are on view but none is chosen yet, and adding works on chosen rows.
    EXPECT_FALSE(browser->addButton()->isEnabled());
    // Takes in only the rows the filter lets through, so three stations are added and not the
    // file's fifteen.
    browser->table()->selectAll();
    EXPECT_TRUE(browser->addButton()->isEnabled());
    QTest::mouseClick(browser->addButton(), Qt::LeftButton);
    // New stations go after those already there, and the band comes from the frequency: 198 is LW,
    // 9420 and 3995 are SW.
    EXPECT_EQ(rig.am(), (QVector<StationRecord>{{"Radio Four", "198", "LW"},
                                                {"Long Wave One", "198", "LW"},
                                                {"Voice Weekend", "9420", "SW"},
                                                {"Weekend Wrap", "3995", "SW"}}));
    EXPECT_EQ(browser->findChild<QLabel*>("outcome")->text(), "3 stations added");
    // Again: each is already a memory.
    QTest::mouseClick(browser->addButton(), Qt::LeftButton);
    EXPECT_EQ(rig.am().size(), 4);
    EXPECT_EQ(browser->outcomeText(), "0 stations added; 3 were already in the list");

    QUndoStack& undo = rig.window.commands()->undoStack();
    // One step for two clicks: adding three stations at once is a single command, and an addition
    // that changes nothing leaves none.
    ASSERT_EQ(undo.count(), 1);
    undo.undo();
    EXPECT_EQ(rig.am(), (QVector<StationRecord>{{"Radio Four", "198", "LW"}}));

    QTest::mouseClick(browser->replaceButton(), Qt::LeftButton);
    // Three and not four: Radio Four, back after the undo, has been replaced.
    EXPECT_EQ(rig.am().size(), 3);
    EXPECT_EQ(undo.undoText(), "Replace AM List with 3 stations from the schedule");
    // Neither adding nor replacing asks for confirmation; undo is the way back.
    EXPECT_EQ(rig.boxes.count(), 0);

    // A DRM schedule brings the DRM table and captions back.
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/browse.ini")));
    EXPECT_EQ(browser->addButton()->text(), "&Add to DRM List");
    EXPECT_EQ(browser->replaceButton()->text(), "&Replace DRM List");
    EXPECT_TRUE(browser->splitBox()->isEnabled());
    EXPECT_EQ(shortwaveHeaders(browser).value(ScheduleTableModel::Programme), "Programme");
    // Opening another file leaves nothing chosen, so the button is off until rows are selected in
    // the new table.
    EXPECT_FALSE(browser->addButton()->isEnabled());
    browser->table()->selectAll();
    EXPECT_TRUE(browser->addButton()->isEnabled());
}

TEST(ScheduleWindowShortwave, ANewMinuteKeepsTheChosenRowsStillOnAirAndDropsTheOthers) {
    ShortwaveWindowRig rig;
    ScheduleWindow* browser = rig.open();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/sked-t26.csv")));
    browser->onAirBox()->setChecked(true);
    QTableView* table = browser->table();
    ASSERT_EQ(shortwaveShownColumn(browser, ShortwaveTableModel::Station),
              (QStringList{"Long Wave One", "Voice Weekend", "Weekend Wrap"}));
    // Sets a clock that stands still at the given time; the browser brings its rows up to date at
    // once, as the checks right after each call need.
    const auto at = [browser](const QDateTime& now) { browser->setClock([now] { return now; }); };

    // At 14:00 Long Wave One alone is still on air, and still chosen.
    table->selectionModel()->select(
        QItemSelection(table->model()->index(0, 0), table->model()->index(1, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    at(ShortwaveWindowSaturday.addSecs(30 * 60));
    ASSERT_EQ(shortwaveShownColumn(browser, ShortwaveTableModel::Station),
              QStringList{"Long Wave One"});
    // Two rows were chosen. Voice Weekend left the table and took its selection along, while Long
    // Wave One kept its own.
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(browser->addButton()->isEnabled());
    EXPECT_EQ(browser->statusText(), "sked-t26.csv: 15 entries, 1 shown, 1 on air, 7 refused");

    // Back at 13:30, Voice Weekend alone chosen: at 14:00 nothing chosen is shown.
    at(ShortwaveWindowSaturday);
    ASSERT_EQ(table->model()->rowCount(), 3);
    // selectRow replaces the former selection, so only Voice Weekend is chosen.
    table->selectRow(1);
    EXPECT_TRUE(browser->addButton()->isEnabled());
    at(ShortwaveWindowSaturday.addSecs(30 * 60));
    // The choice must not slide to the row that remains: otherwise Add would take a station the
    // user never picked.
    EXPECT_FALSE(table->selectionModel()->hasSelection());
    EXPECT_FALSE(browser->addButton()->isEnabled());
}

TEST(ScheduleWindowShortwave, StartingSoonKeepsTheChosenRowsThatStillStartSoon) {
    ShortwaveWindowRig rig;
    ScheduleWindow* browser = rig.open();
    ASSERT_NE(browser, nullptr);
    const auto at = [browser](const QDateTime& now) { browser->setClock([now] { return now; }); };
    // Saturday 12:48: Voice Weekend and Weekend Wrap start at 13:00.
    at(QDateTime(QDate(2026, 12, 19), QTime(12, 48), Qt::UTC));
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/sked-t26.csv")));
    // Looked up by its value of 15 minutes and not by its caption. At 12:48 a start at 13:00 is 12
    // minutes off and falls within it.
    browser->soonBox()->setCurrentIndex(browser->soonBox()->findData(15));
    EXPECT_EQ(shortwaveShownColumn(browser, ShortwaveTableModel::Station),
              (QStringList{"Voice Weekend", "Weekend Wrap"}));
    EXPECT_EQ(shortwaveShownColumn(browser, ShortwaveTableModel::OnAir),
              (QStringList{"in 12 min", "in 12 min"}));
    QTableView* table = browser->table();
    // Row 1 is Weekend Wrap, which the check after the next minute looks for by name.
    table->selectRow(1);

    // A minute on the minutes count down and the choice stays; at 13:00 both are on air.
    at(QDateTime(QDate(2026, 12, 19), QTime(12, 49), Qt::UTC));
    EXPECT_EQ(shortwaveShownColumn(browser, ShortwaveTableModel::OnAir),
              (QStringList{"in 11 min", "in 11 min"}));
    // selectedRows counts a row only when all of it is selected, and gives its cell in the column
    // asked for, here the station.
    ASSERT_EQ(table->selectionModel()->selectedRows(ShortwaveTableModel::Station).size(), 1);
    EXPECT_EQ(
        table->selectionModel()->selectedRows(ShortwaveTableModel::Station)[0].data().toString(),
        "Weekend Wrap");
    at(QDateTime(QDate(2026, 12, 19), QTime(13, 0), Qt::UTC));
    // At 13:00 both have started, so neither starts soon any more; the table empties, and the
    // choice and the Add button go with it.
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_FALSE(browser->addButton()->isEnabled());
}
