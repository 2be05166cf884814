/*
 * Drives the schedule window as opened from a main window with working commands and checks what it
 * does to the station lists, the undo stack and the messages. A BrowseRig supplies a temporary
 * program folder, one DRM row and a fixed clock; its open() triggers the browse action and returns
 * the one schedule window, which later calls bring back. A test then loads a schedule from a file
 * or by download, selects rows and adds or replaces. Row numbers refer to the table as filtered at
 * that moment, so the on-air box has to be set before rows are chosen.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "MainWindowTestSupport.h"
#include "model/StationBook.h"
#include "support/LocalHttpServer.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "support/widgets/TestWindow.h"
#include "widgets/ScheduleWindow.h"

namespace {

// Saturday 06:30 UTC: on air are Radio Alpha (twice in the file), Charlie
// International (2200-1800 since Friday) and the all-day Foxtrot.
const QDateTime SaturdayMorning(QDate(2024, 3, 9), QTime(6, 30), Qt::UTC);

// The two entries as they should arrive in the DRM list, with programme, frequency, time and
// target in that order. The all-day time stays 00:00-24:00.
const StationRecord Alpha("Radio Alpha", "5875", "06:00-07:00", "Europe");
const StationRecord Foxtrot("Foxtrot", "9670", "00:00-24:00", "Africa");

// Reads the model behind the table, so the names come filtered and in the order on view, twins
// included.
QStringList shownProgrammes(ScheduleWindow* browser) {
    QStringList names;
    const QAbstractItemModel* model = browser->table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, ScheduleTableModel::Programme).data().toString();
    return names;
}

// Rows count within the table's current model; after a change of filter the same number can mean
// another entry.
void selectShownRows(ScheduleWindow* browser, std::initializer_list<int> rows) {
    QTableView* table = browser->table();
    // Needed because the Select flag below adds to a selection and never takes rows out of it.
    table->clearSelection();
    for (int row : rows)
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// A main window with the real commands over a program folder of its own.
struct BrowseRig {
    // The order of members matters: the book takes its path from the folder, and the window refers
    // to the book. Destruction runs backwards, so the folder is removed last, and the recorder is
    // there for the window's whole life.
    QTemporaryDir folder;
    StationBook book{folder.path()};
    MessageRecorder boxes;
    TestWindow window{book};

    BrowseRig() {
        // One row from the start lets the tests tell adding, which keeps it, from replacing, which
        // removes it.
        book.list(ListKind::DRM).append({"Old", "1000", "00:00-01:00", "X"});
        window.setScheduleClock([] { return SaturdayMorning; });
        window.show();
        // An EXPECT, since the ASSERT macros return from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QAction* browse() const { return window.barAction(QStringLiteral("BrowseSchedule")); }
    // Safe to call repeatedly: it gives back the same window, shown again if it was closed. A
    // missing window is reported here but still returned as null, as an ASSERT can't be used in a
    // function that returns a value.
    ScheduleWindow* open() {
        browse()->trigger();
        ScheduleWindow* browser = window.scheduleWindow();
        EXPECT_NE(browser, nullptr);
        return browser;
    }
    // Returns a copy, so a result kept by a test stays as it was while the list changes.
    QVector<StationRecord> drm() const { return book.list(ListKind::DRM).records(); }
};

}  // namespace

TEST(BrowseSchedule, OnTheDrmAndAmPagesAndNotInThePopup) {
    StationBook book;
    FillSampleLists(book);
    RecordingWindow window(book);
    QAction* browse = window.barAction(QStringLiteral("BrowseSchedule"));
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->text(), QStringLiteral("&Browse Schedule\u2026"));
    EXPECT_EQ(browse->iconText(), QStringLiteral("Browse"));
    // Page 0 comes a second time after pages 2 and 3, which disable the action, so it also has to
    // become enabled again.
    for (int page : {1, 0, 2, 3, 0}) {
        for (bool empty : {false, true}) {
            SCOPED_TRACE(testing::Message() << "page " << page << " empty " << empty);
            const auto kind = static_cast<ListKind>(page);
            // The list is emptied before its page is shown. The action's state must depend on the
            // page alone, not on rows or a selection.
            if (empty) book.list(kind).removeAll();
            window.tabs()->setCurrentIndex(page);
            window.listView(kind)->selectAll();
            EXPECT_EQ(browse->isEnabled(), page == 0 || page == 1);
            if (empty) FillSampleLists(book);
        }
    }
    // The popup keeps its eight items and its separator.
    ASSERT_TRUE(window.updateCommandMenu());
    // Eight items and one separator make 9 actions; an added browse item would make it 10.
    EXPECT_EQ(window.commandMenu()->actions().size(), 9);
    EXPECT_EQ(window.menuAction(QStringLiteral("BrowseSchedule")), nullptr);
}

TEST(BrowseSchedule, OpensOneWindowBesideTheListsAndBringsItBack) {
    BrowseRig rig;
    EXPECT_EQ(rig.window.scheduleWindow(), nullptr);
    ScheduleWindow* browser = rig.open();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));
    // A window of its own and not modal, so the lists stay usable beside it.
    EXPECT_TRUE(browser->isWindow());
    EXPECT_EQ(browser->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The main window's clock, handed down.
    EXPECT_EQ(browser->clockText(), QStringLiteral("UTC Sat 06:30"));
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/browse.ini")));

    rig.open();
    EXPECT_EQ(rig.window.scheduleWindow(), browser);
    EXPECT_EQ(rig.window.findChildren<ScheduleWindow*>().size(), 1);
    // Closing hides the window without deleting it. The pointer stays valid, and reopening shows
    // the same object with its schedule.
    browser->close();
    EXPECT_FALSE(browser->isVisible());
    EXPECT_EQ(rig.open(), browser);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->model().rowCount(), 12);  // still the schedule it had

    // A clock set later reaches the open window.
    rig.window.setScheduleClock(
        [] { return QDateTime(QDate(2024, 3, 10), QTime(13, 5), Qt::UTC); });
    EXPECT_EQ(browser->clockText(), QStringLiteral("UTC Sun 13:05"));
    EXPECT_EQ(rig.boxes.count(), 0);
}

TEST(BrowseSchedule, AltSThenBOpensIt) {
    BrowseRig rig;
    rig.window.activateWindow();
    // Menu mnemonics are matched in the active window, so the Alt+S below would find no menu
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window));
    rig.window.listView(ListKind::DRM)->setFocus();
    QTest::keyClick(rig.window.listView(ListKind::DRM), Qt::Key_S, Qt::AltModifier);
    // Null if Alt+S opened no menu. The B goes to the menu itself, where it matches the mnemonic
    // of "&Browse Schedule".
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Schedule"));
    QTest::keyClick(menu, Qt::Key_B);
    ASSERT_NE(rig.window.scheduleWindow(), nullptr);
    EXPECT_TRUE(rig.window.scheduleWindow()->isVisible());
}

TEST(BrowseSchedule, AddAndReplaceFromTheWindowAreStepsOnTheDrmList) {
    BrowseRig rig;
    const QVector<StationRecord> before = rig.drm();
    ScheduleWindow* browser = rig.open();
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/browse.ini")));
    // Leaves four entries on air at 06:30: Radio Alpha at rows 0 and 3, Charlie International at 1
    // and Foxtrot at 2. The selections below use these numbers.
    browser->onAirBox()->setChecked(true);
    ASSERT_EQ(shownProgrammes(browser),
              (QStringList{"Radio Alpha", "Charlie International", "Foxtrot", "Radio Alpha"}));

    selectShownRows(browser, {0, 2});
    QTest::mouseClick(browser->addButton(), Qt::LeftButton);
    // The chosen rows go behind the existing one in table order, and row 1 between them is left
    // out.
    EXPECT_EQ(rig.drm(), (QVector<StationRecord>{before[0], Alpha, Foxtrot}));
    EXPECT_EQ(browser->outcomeText(), QStringLiteral("2 stations added"));
    QUndoStack& undo = rig.window.commands()->undoStack();
    // Two rows make one step, so a single undo takes both back.
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), QStringLiteral("Add 2 rows to DRM List"));
    EXPECT_TRUE(rig.window.stepText().startsWith(QStringLiteral("Add 2 rows to DRM List")));
    EXPECT_EQ(rig.window.statusText(), QStringLiteral("Total Number Of DRM List: 3"));

    // Both copies of Radio Alpha: the list has it already, so nothing is added.
    selectShownRows(browser, {0, 3});
    QTest::mouseClick(browser->addButton(), Qt::LeftButton);
    EXPECT_EQ(rig.drm().size(), 3);
    // Adding nothing pushes no step; the undo stack still holds just the first addition.
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(browser->outcomeText(),
              QStringLiteral("0 stations added; 2 were already in the list"));

    // Replace takes the chosen rows as Sync From Internet would, twins included.
    QTest::mouseClick(browser->replaceButton(), Qt::LeftButton);
    // The selection of rows 0 and 3 still stands, so both copies become the whole list; Old and
    // Foxtrot are gone. Unlike Add, Replace does not skip duplicates.
    EXPECT_EQ(rig.drm(), (QVector<StationRecord>{Alpha, Alpha}));
    EXPECT_EQ(undo.count(), 2);
    EXPECT_EQ(browser->outcomeText(), QStringLiteral("The DRM list now holds 2 stations"));
    EXPECT_EQ(rig.boxes.count(), 0);

    // Ctrl+Z works from the schedule window too, and the menus' Undo after it.
    browser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(browser));
    // Two steps are on the stack. Ctrl+Z takes back the replacement, the Undo action then the
    // addition, and Redo brings the addition back, so both windows work on one stack.
    QTest::keyClick(browser->table(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.drm(), (QVector<StationRecord>{before[0], Alpha, Foxtrot}));
    rig.window.barAction(QStringLiteral("Undo"))->trigger();
    EXPECT_EQ(rig.drm(), before);
    rig.window.barAction(QStringLiteral("Redo"))->trigger();
    EXPECT_EQ(rig.drm(), (QVector<StationRecord>{before[0], Alpha, Foxtrot}));
}

TEST(BrowseSchedule, DownloadIsTheSyncsDownload) {
    // Declared ahead of the rig, so the server outlives the window that downloads from it.
    LocalHttpServer server;
    LocalHttpServer::Response schedule;
    schedule.body = ReadBytes(TestDataPath("schedule/browse.ini"));
    server.route("/s", schedule);
    BrowseRig rig;
    // The download address comes from config.ini in the rig's temporary folder, so it has to be
    // written before the button is clicked.
    WriteBytes(rig.book.pathInProgramFolder("config.ini"), server.url("/s").toLatin1() + "\r\n");
    ScheduleWindow* browser = rig.open();
    ASSERT_TRUE(browser->downloadButton()->isEnabled());
    QTest::mouseClick(browser->downloadButton(), Qt::LeftButton);
    EXPECT_EQ(browser->model().rowCount(), 12);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].target, "/s");
    EXPECT_EQ(rig.boxes.count(), 0);
    // The window changed no list, and no file was left behind.
    EXPECT_EQ(rig.drm().size(), 1);
    EXPECT_FALSE(QFile::exists(rig.book.pathInProgramFolder("DRMSchedule.ini")));

    // Refused by the server: the sync's message, the table as it was.
    WriteBytes(rig.book.pathInProgramFolder("config.ini"), server.url("/gone").toLatin1());
    QTest::mouseClick(browser->downloadButton(), Qt::LeftButton);
    ASSERT_EQ(rig.boxes.count(), 1);
    EXPECT_EQ(rig.boxes.lastText(), QStringLiteral("Download failed,Please check the network"));
    EXPECT_EQ(rig.boxes.lastTitle(), ProgramTitle);
    // The failed download left the 12 entries loaded before.
    EXPECT_EQ(browser->model().rowCount(), 12);
}

TEST(BrowseSchedule, ADoubleClickAddsTheEntryAsOneStep) {
    BrowseRig rig;
    ScheduleWindow* browser = rig.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/browse.ini")));
    QUndoStack& undo = rig.window.commands()->undoStack();
    // Counted before the double-click, so the check below measures what that one gesture adds.
    const int stepsBefore = undo.count();
    // Rows selected before: the double-click adds its own row only.
    selectShownRows(browser, {2, 3});
    QTableView* table = browser->table();
    const QModelIndex alpha = table->model()->index(0, ScheduleTableModel::Programme);
    ASSERT_EQ(alpha.data().toString(), QStringLiteral("Radio Alpha"));
    // visualRect() gives a place in the viewport, so the row is scrolled into view first; the
    // mouse events then go to the viewport, where an item view receives them.
    table->scrollTo(alpha);
    // A double-click as the desktop sends it: a click, then the second press.
    const QPoint at = table->visualRect(alpha).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);

    EXPECT_EQ(rig.drm(), (QVector<StationRecord>{{"Old", "1000", "00:00-01:00", "X"}, Alpha}));
    // The click, the press and the double-click together make one step, not one per event.
    EXPECT_EQ(undo.count(), stepsBefore + 1);
    EXPECT_FALSE(browser->outcomeText().isEmpty());
    undo.undo();
    EXPECT_EQ(rig.drm(), (QVector<StationRecord>{{"Old", "1000", "00:00-01:00", "X"}}));
    EXPECT_EQ(rig.boxes.count(), 0);
}

TEST(BrowseSchedule, FromTheAmPageBringsBackTheShortwaveScheduleOpenedLast) {
    BrowseRig rig;
    // The tab is switched before the action is triggered, because the page on view decides which
    // schedule comes back.
    const auto openFrom = [&](ListKind page) {
        rig.window.tabs()->setCurrentIndex(static_cast<int>(page));
        EXPECT_TRUE(rig.browse()->isEnabled());
        return rig.open();
    };
    // No shortwave schedule yet: the AM page opens the window as it was.
    ScheduleWindow* browser = openFrom(ListKind::AM);
    ASSERT_NE(browser, nullptr);
    // Even when opened from the AM page, the window still adds to the DRM list as long as no
    // shortwave schedule has been loaded.
    EXPECT_EQ(browser->addButton()->text(), QStringLiteral("&Add to DRM List"));
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/browse.ini")));
    // The DRM schedule just loaded must not be taken for a shortwave one.
    openFrom(ListKind::AM);
    EXPECT_FALSE(browser->browser().showsShortwave());

    // The shortwave file is loaded first and the DRM file after it, so the DRM schedule is on view
    // and returning to the other takes an actual switch.
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/sked-t26.csv")));
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/browse.ini")));
    // The DRM page keeps the DRM schedule on view; the AM page brings back
    // the shortwave one, with its table and its list.
    openFrom(ListKind::DRM);
    EXPECT_FALSE(browser->browser().showsShortwave());
    EXPECT_EQ(browser->table()->model()->rowCount(), 12);
    openFrom(ListKind::AM);
    EXPECT_TRUE(browser->browser().showsShortwave());
    // The row counts tell the schedules apart: 15 entries in the shortwave file, 12 in the DRM
    // file. The add button changes its list along with the table.
    EXPECT_EQ(browser->table()->model()->rowCount(), 15);
    EXPECT_EQ(browser->addButton()->text(), QStringLiteral("&Add to AM List"));
    EXPECT_TRUE(browser->statusText().startsWith(QStringLiteral("sked-t26.csv: 15 entries")))
        << browser->statusText().toStdString();
    EXPECT_EQ(rig.window.findChildren<ScheduleWindow*>().size(), 1);
    EXPECT_EQ(rig.boxes.count(), 0);
}
