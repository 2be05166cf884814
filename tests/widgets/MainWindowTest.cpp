/*
 * Tests the main window's pages, menu, in-place editor, keys, mouse handling and status bar over
 * sample lists. The fixture holds the book and a RecordingWindow, which notes the commands it gets
 * in calls and the finished edits in commits; a test acts on the window and compares those lists
 * with the expected names. Tests that click with the mouse show the window first, while others
 * send events straight to the widgets. The number of a ListKind serves as page index and as the
 * number in the recorded calls.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "MainWindowTestSupport.h"
#include "widgets/StationListView.h"

namespace {

// Each test gets a new fixture, so calls, commits and lists start afresh. The sample gives every
// list three rows, which the totals and row numbers in the tests rely on.
class MainWindowTest : public testing::Test {
protected:
    // The sample rows come in after the window is built, so the lists must pick them up through
    // their models.
    MainWindowTest() : window(book) { FillSampleLists(book); }

    // Changes the selection but not the current index, so the two can be tested apart. Rows
    // already selected are dropped first.
    void select(ListKind kind, std::initializer_list<int> rows) {
        QTableView* view = window.listView(kind);
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Mouse events have to go to the viewport, the child of a scroll area that receives them, and
    // not to the view itself.
    QWidget* viewport(ListKind kind) { return window.listView(kind)->viewport(); }
    // The middle of the row's first cell, in the coordinates of viewport(kind), where the events
    // are sent.
    QPoint rowPoint(ListKind kind, int row) {
        return window.listView(kind)
            ->visualRect(window.listView(kind)->model()->index(row, 0))
            .center();
    }
    // Clicks move the focus only in an active window; the editor holds "typed".
    void startEditingInActiveWindow() {
        window.show();
        window.activateWindow();
        // A failed ASSERT leaves only this helper, so the tests call it inside
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Set before the editor shows, since the limit on typed text goes by the column.
        window.setEditColumn(1);
        window.showEditorAt(10, 10, 20, 100, QStringLiteral("typed"));
        ASSERT_TRUE(window.editor()->hasFocus());
    }

    // Declared before window and so destroyed after it: the views use the book's lists as their
    // models.
    StationBook book;
    RecordingWindow window;
};

}  // namespace

TEST_F(MainWindowTest, PagesListsAndSettings) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tunebook_Veltro-60"));
    QTabWidget* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_EQ(tabs, window.tabs());
    ASSERT_EQ(tabs->count(), 4);
    const char* captions[] = {"DRM List", "AM List", "FM List", "Favourite"};
    const char* names[] = {"drmLV", "amLV", "fmLV", "favLV"};
    for (ListKind kind : AllListKinds) {
        // The tabs must stand in the order of the enum, since the window and these tests turn a
        // kind into a page by a plain cast.
        const int page = static_cast<int>(kind);
        QTableView* view = window.listView(kind);
        SCOPED_TRACE(names[page]);
        EXPECT_EQ(tabs->tabText(page), QString::fromLatin1(captions[page]));
        EXPECT_EQ(tabs->widget(page), view);
        EXPECT_EQ(view->objectName(), QString::fromLatin1(names[page]));
        // The book's list is the model itself, with no proxy between, so a row number in the view
        // is the row number in the list.
        EXPECT_EQ(view->model(), &book.list(kind));
        EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
        // Qt's own cell editing stays off; the window lays its single line edit, txtEdit, over the
        // cell instead.
        EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_TRUE(view->showGrid());
        EXPECT_FALSE(view->horizontalHeader()->isHidden());
        EXPECT_TRUE(view->horizontalHeader()->sectionsClickable());
        EXPECT_TRUE(view->verticalHeader()->isHidden());
        const QPalette colours = view->palette();
        // Qt paints the selection in the inactive colour once the window is not active; equal
        // colours keep it just as clear then.
        EXPECT_EQ(colours.color(QPalette::Inactive, QPalette::Highlight),
                  colours.color(QPalette::Active, QPalette::Highlight));
    }
    QLineEdit* editor = window.findChild<QLineEdit*>(QStringLiteral("txtEdit"));
    ASSERT_EQ(editor, window.editor());
    EXPECT_TRUE(editor->isHidden());
    // Hidden and of no size, the same state that hideEditor brings back.
    EXPECT_EQ(editor->geometry(), QRect(0, 0, 0, 0));
    QStatusBar* bar = window.findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->findChild<QLabel*>(QStringLiteral("datePanel")), nullptr);
    EXPECT_NE(bar->findChild<QLabel*>(QStringLiteral("timePanel")), nullptr);
}

TEST_F(MainWindowTest, ColumnWidthsFollowTheListWidth) {
    window.show();
    // Runs the layout and resize events that show has queued, so that the lists have their real
    // widths.
    QCoreApplication::processEvents();
    QTableView* drm = window.listView(ListKind::DRM);
    // Rules out a list that was never laid out, where tiny widths would make the comparisons below
    // mean little.
    ASSERT_GT(drm->width(), 100);
    // Whole-number division: a list 812 pixels wide gives each of these columns 162.
    EXPECT_EQ(drm->columnWidth(0), drm->width() / 5);
    EXPECT_EQ(drm->columnWidth(2), drm->width() / 5);
    // The last column starts at its standard width and stretches to the edge.
    EXPECT_GE(drm->columnWidth(3), drm->width() / 3);
    // The last column's left edge plus its width must meet the viewport's right edge, with neither
    // a gap nor a part to scroll to.
    EXPECT_EQ(drm->horizontalHeader()->sectionViewportPosition(3) + drm->columnWidth(3),
              drm->viewport()->width());
    window.tabs()->setCurrentIndex(2);
    QCoreApplication::processEvents();
    QTableView* fm = window.listView(ListKind::FM);
    // The cast cuts the fraction off: 812 / 3.1 is about 261.9 and gives 261.
    EXPECT_EQ(fm->columnWidth(1), static_cast<int>(fm->width() / 3.1));
    // A column sized by hand stays so until the standard widths are applied again.
    fm->setColumnWidth(0, 33);
    // 60 pixels more would change a standard width, so 33 shows that the resize left the column
    // alone.
    window.resize(window.width() + 60, window.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(fm->columnWidth(0), 33);
    // listView hands out the QTableView base, while applyColumnWidths belongs to StationListView.
    // The call drops the width set by hand.
    static_cast<StationListView*>(fm)->applyColumnWidths();
    EXPECT_EQ(fm->columnWidth(0), static_cast<int>(fm->width() / 3.1));
}

TEST_F(MainWindowTest, ListsAlternateTheirRowsAndFillTheirWidth) {
    window.show();
    QCoreApplication::processEvents();
    for (ListKind kind : AllListKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Each page is brought on view before its list is measured, as a page behind another need
        // not have its final size.
        window.tabs()->setCurrentIndex(static_cast<int>(kind));
        QCoreApplication::processEvents();
        QTableView* view = window.listView(kind);
        EXPECT_TRUE(view->alternatingRowColors());
        const int last = view->model()->columnCount() - 1;
        EXPECT_EQ(view->horizontalHeader()->sectionViewportPosition(last) + view->columnWidth(last),
                  view->viewport()->width());
    }
    // Wider, the last column still reaches the edge and the others keep
    // their standard widths; their widths are no hand-sizing.
    window.resize(window.width() + 120, window.height());
    QCoreApplication::processEvents();
    QTableView* fm = window.listView(ListKind::FM);
    // 120 pixels more add about 38 to the first column. A list that took the stretching for
    // hand-sizing would have kept the old width.
    EXPECT_EQ(fm->columnWidth(0), static_cast<int>(fm->width() / 3.1));
    EXPECT_EQ(fm->horizontalHeader()->sectionViewportPosition(2) + fm->columnWidth(2),
              fm->viewport()->width());
}

TEST_F(MainWindowTest, MenuItemsCaptionsAndShortcuts) {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // In menu order. Delete All Record has no shortcut, so its key sequence must turn into an
    // empty text.
    const Item items[] = {
        {"Edt", "Edit(&E)", "Ctrl+E"},
        {"Del", "Delete(&D)", "Ctrl+D"},
        {"AddNew", "Add New Record(&N)", "Ctrl+N"},
        {"AddTo", "Add To Favourite(&A)", "Ctrl+A"},
        {"SyncInternet", "Sync From Internet(&I)", "Ctrl+I"},
        {"LoadFromReceiver", "Load From Receiver(&L)", "Ctrl+L"},
        {"SaveToReceiver", "Save To Receiver(&S)", "Ctrl+S"},
        {"DeleteAll", "Delete All Record", ""},
    };
    QMenu* menu = window.findChild<QMenu*>(QStringLiteral("PMenu"));
    ASSERT_EQ(menu, window.commandMenu());
    QList<QAction*> actions = menu->actions();
    // One separator, between Save To Receiver and Delete All Record.
    ASSERT_EQ(actions.size(), 9);
    EXPECT_TRUE(actions[7]->isSeparator());
    // actions is a copy of the menu's list: the separator goes from the copy alone, and places 0
    // to 7 then match items.
    actions.removeAt(7);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(items[i].name);
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(items[i].name));
        EXPECT_EQ(actions[i]->text(), QString::fromLatin1(items[i].caption));
        // PortableText reads the same on every platform, while the native form of a key can
        // differ.
        EXPECT_EQ(actions[i]->shortcut().toString(QKeySequence::PortableText),
                  QString::fromLatin1(items[i].shortcut));
        // With WidgetShortcut a key works only while a widget that holds the action has the focus.
        // The texts are still asked for in the menu.
        EXPECT_EQ(actions[i]->shortcutContext(), Qt::WidgetShortcut);
        EXPECT_TRUE(actions[i]->isShortcutVisibleInContextMenu());
    }
}

TEST_F(MainWindowTest, MenuActionsRunTheirCommands) {
    // The names under which the calls are recorded, in menu order. BeginEdit carries the number of
    // the page on view.
    const char* const order[] = {"BeginEdit0",   "Delete",           "AddNew",         "AddTo",
                                 "SyncInternet", "LoadFromReceiver", "SaveToReceiver", "DeleteAll"};
    // A row selected on the DRM page: every item is on.
    select(ListKind::DRM, {0});
    // The states must be up to date first, because triggering a disabled action does nothing.
    ASSERT_TRUE(window.updateCommandMenu());
    const auto actions = window.commandMenu()->actions();
    // The separator is triggered along with the rest but records nothing, so nine actions give
    // eight calls.
    for (QAction* action : actions) action->trigger();
    ASSERT_EQ(window.calls.size(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(window.calls[i], QString::fromLatin1(order[i]));
}

TEST_F(MainWindowTest, MenuEnabledStatesFollowPageRowsAndSelection) {
    struct Case {
        int page;
        bool empty;
        std::initializer_list<int> selected;
        // Edt, Del, AddNew, AddTo, SyncInternet, DeleteAll
        bool enabled[6];
    };
    // Edit and Delete need a selection, and Add To Favourite needs one on a page other than 3. Add
    // New Record is off on page 3 only, Sync From Internet is on for page 0 only, and Delete All
    // Record needs rows but no selection.
    const Case cases[] = {
        {0, true, {}, {false, false, true, false, true, false}},
        {0, false, {}, {false, false, true, false, true, true}},
        {0, false, {1}, {true, true, true, true, true, true}},
        {0, false, {0, 1, 2}, {true, true, true, true, true, true}},
        {1, false, {2}, {true, true, true, true, false, true}},
        {1, true, {}, {false, false, true, false, false, false}},
        {2, false, {0, 1, 2}, {true, true, true, true, false, true}},
        {2, false, {}, {false, false, true, false, false, true}},
        {3, false, {0}, {true, true, false, false, false, true}},
        {3, true, {}, {false, false, false, false, false, false}},
    };
    const char* const names[] = {"Edt", "Del", "AddNew", "AddTo", "SyncInternet", "DeleteAll"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " empty " << c.empty << " selected "
                                        << c.selected.size());
        // A book and a window for each case, so that no page, selection or emptied list passes on
        // to the next. The fixture's own window is not used here.
        StationBook local;
        FillSampleLists(local);
        RecordingWindow w(local);
        const auto kind = static_cast<ListKind>(c.page);
        // Emptied after the window is built, so the states must follow the list as it is now.
        if (c.empty) local.list(kind).removeAll();
        w.tabs()->setCurrentIndex(c.page);
        for (int row : c.selected)
            w.listView(kind)->selectionModel()->select(
                local.list(kind).index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ASSERT_TRUE(w.updateCommandMenu());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w.menuAction(QString::fromLatin1(names[i]))->isEnabled(), c.enabled[i])
                << names[i];
        // The receiver commands are on in every case, with or without rows, and so have no column
        // in the table.
        EXPECT_TRUE(w.menuAction(QStringLiteral("LoadFromReceiver"))->isEnabled());
        EXPECT_TRUE(w.menuAction(QStringLiteral("SaveToReceiver"))->isEnabled());
    }
}

TEST_F(MainWindowTest, MenuStatesFollowThePageWithoutOpening) {
    // The popup shares its actions with the bars, whose states follow the
    // page at once; opening the popup shows the same.
    window.tabs()->setCurrentIndex(3);
    // updateCommandMenu is not called: the page change alone must turn Sync From Internet off here
    // and on again for page 0.
    EXPECT_FALSE(window.menuAction(QStringLiteral("SyncInternet"))->isEnabled());
    window.tabs()->setCurrentIndex(0);
    EXPECT_TRUE(window.menuAction(QStringLiteral("SyncInternet"))->isEnabled());
    // The popup must open without blocking, or the lines after it would not run until it was
    // closed.
    window.showCommandMenu();
    EXPECT_TRUE(window.menuAction(QStringLiteral("SyncInternet"))->isEnabled());
    window.commandMenu()->hide();
}

TEST_F(MainWindowTest, RightButtonOnAnyListOpensTheMenu) {
    window.show();
    for (ListKind kind : AllListKinds) {
        window.tabs()->setCurrentIndex(static_cast<int>(kind));
        // Left and middle clicks come first, to show that neither of them opens the menu.
        QTest::mouseClick(viewport(kind), Qt::LeftButton, {}, rowPoint(kind, 0));
        QTest::mouseClick(viewport(kind), Qt::MiddleButton, {}, rowPoint(kind, 0));
        EXPECT_FALSE(window.commandMenu()->isVisible());
        // The menu opens on the press and does not wait for the release. Row 1 is not the row
        // clicked before, so the press has to select it.
        QTest::mousePress(viewport(kind), Qt::RightButton, {}, rowPoint(kind, 1));
        EXPECT_TRUE(window.commandMenu()->isVisible());
        // The pressed row is selected before the menu reads the selection.
        EXPECT_TRUE(window.menuAction(QStringLiteral("Del"))->isEnabled());
        window.commandMenu()->hide();
        // Sent once the menu is hidden, so the list is not left with a button held down.
        QTest::mouseRelease(viewport(kind), Qt::RightButton, {}, rowPoint(kind, 1));
    }
}

TEST_F(MainWindowTest, TotalsOnPageChangeAndCurrentList) {
    // A fourth row on one list alone, so its total must be counted and cannot pass as the same 3.
    book.list(ListKind::FM).append({"Four", "88.1", "FM"});
    const char* const expected[] = {"Total Number Of DRM List: 3", "Total Number Of AM List: 3",
                                    "Total Number Of FM List: 4",
                                    "Total Number Of Favourite List: 3"};
    // Page 0 comes last because it is on view at the start, and setCurrentIndex with the current
    // page signals no change.
    for (int page : {1, 2, 3, 0}) {
        window.tabs()->setCurrentIndex(page);
        EXPECT_EQ(window.statusText(), QString::fromLatin1(expected[page]));
        EXPECT_EQ(window.commands()->listOnView(), static_cast<ListKind>(page));
    }
    window.showHint(QStringLiteral("Press 'Delete' Key To Delete "));
    book.list(ListKind::DRM).removeAll();
    // A hint stays until the next total is written.
    EXPECT_EQ(window.statusText(), QStringLiteral("Press 'Delete' Key To Delete "));
    window.showListTotal();
    EXPECT_EQ(window.statusText(), QStringLiteral("Total Number Of DRM List: 0"));
}

TEST_F(MainWindowTest, EditorLimitByColumnAndPage) {
    struct Case {
        int page;
        int column;
        int limit;
    };
    // Column 1 takes 10 characters on the pages tried, and so does column 4. Column 2 takes 6 on
    // page 2 and 5 on the others.
    const Case cases[] = {{0, 1, 10}, {0, 2, 5},  {1, 2, 5}, {2, 2, 6},
                          {3, 2, 5},  {2, 1, 10}, {0, 4, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " column " << c.column);
        window.tabs()->setCurrentIndex(c.page);
        window.setEditColumn(c.column);
        window.showEditorAt(10, 10, 20, 100, QString());
        EXPECT_EQ(window.editorLimit(), c.limit);
        // Fifteen keys are typed, more than any limit here; with a limit of 5 only 12345 stays.
        QTest::keyClicks(window.editor(), QStringLiteral("123456789012345"));
        EXPECT_EQ(window.editor()->text(), QStringLiteral("123456789012345").left(c.limit));
        window.hideEditor();
    }
    // Columns 3 and -1 keep the limit of the last edit.
    window.setEditColumn(2);
    // The loop above ended on page 0, so column 2 sets the limit to 5, which the two other columns
    // must leave as it is.
    window.showEditorAt(0, 0, 10, 10, QString());
    for (int column : {3, -1}) {
        window.setEditColumn(column);
        window.showEditorAt(0, 0, 10, 10, QString());
        EXPECT_EQ(window.editorLimit(), 5);
    }
}

TEST_F(MainWindowTest, EditorKeepsLongTextWholeButTypingStopsAtTheLimit) {
    window.setEditColumn(1);
    // 21 characters where the limit is 10. QLineEdit's own maxLength would cut a text set by the
    // program; here a long name already in the list must stay whole when its edit opens.
    window.showEditorAt(10, 10, 20, 100, QStringLiteral("A very long programme"));
    EXPECT_EQ(window.editor()->text(), QStringLiteral("A very long programme"));
    QTest::keyClick(window.editor(), Qt::Key_X);
    EXPECT_EQ(window.editor()->text(), QStringLiteral("A very long programme"));
    // Deleting still works above the limit, one character at a time, even though typing does not.
    QTest::keyClick(window.editor(), Qt::Key_Backspace);
    EXPECT_EQ(window.editor()->text(), QStringLiteral("A very long programm"));
}

TEST_F(MainWindowTest, APasteLongerThanTheLimitKeepsThePartThatFits) {
    // The room is the limit less the length of the text. BBC leaves 7 of 10, so " World " goes in
    // and "Service" is dropped; with the cursor at 1 the digits 0 to 6 land between B and BC. A
    // full text takes nothing.
    const struct {
        int column;
        int page;
        const char* start;
        int cursor;
        const char* paste;
        const char* expected;
    } cases[] = {
        {1, 0, "BBC", 3, " World Service", "BBC World "},
        {1, 0, "BBC", 0, "The ", "The BBC"},
        {1, 0, "BBC", 1, "0123456789", "B0123456BC"},
        {2, 2, "98", 2, ".5000", "98.500"},
        {2, 1, "", 0, "1234567", "12345"},
        {1, 0, "0123456789", 10, "X", "0123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paste);
        window.tabs()->setCurrentIndex(c.page);
        window.setEditColumn(c.column);
        window.showEditorAt(10, 10, 20, 100, QString::fromUtf8(c.start));
        // Placing the cursor also clears a selection, which insert would otherwise replace instead
        // of adding to the text.
        window.editor()->setCursorPosition(c.cursor);
        window.editor()->insert(QString::fromUtf8(c.paste));
        EXPECT_EQ(window.editor()->text(), QString::fromUtf8(c.expected));
    }
}

TEST_F(MainWindowTest, ShowAndHideEditor) {
    window.setEditColumn(2);
    // The arguments are top, left, height and width, while QRect below takes left, top, width and
    // height. Fractions are rounded to whole pixels, 60.25 to 60.
    window.showEditorAt(145.5, 60.25, 18.0, 90.0, QStringLiteral("3955"));
    // The main window is not shown in this test, so editorShown must tell the editor's own state
    // and not whether it can be seen on screen.
    EXPECT_TRUE(window.editorShown());
    EXPECT_EQ(window.editor()->geometry(), QRect(60, 146, 90, 18));  // 145.5 rounds to even
    EXPECT_EQ(window.editor()->text(), QStringLiteral("3955"));
    window.hideEditor();
    EXPECT_FALSE(window.editorShown());
    EXPECT_EQ(window.editor()->geometry(), QRect(0, 0, 0, 0));
    // Hiding keeps the text in the field but commits nothing; a commit takes Enter or a loss of
    // focus.
    EXPECT_EQ(window.editor()->text(), QStringLiteral("3955"));
    EXPECT_TRUE(window.commits.isEmpty());
}

TEST_F(MainWindowTest, EnterOrFocusLossCommitsOncePerEdit) {
    window.setEditColumn(1);
    window.showEditorAt(10, 10, 20, 100, QStringLiteral("Old"));
    QTest::keyClicks(window.editor(), QStringLiteral("er"));
    QTest::keyClick(window.editor(), Qt::Key_Return);
    ASSERT_EQ(window.commits, QStringList{QStringLiteral("Older")});
    EXPECT_FALSE(window.editorShown());
    // Enter and focus loss on the hidden editor do nothing.
    QTest::keyClick(window.editor(), Qt::Key_Enter);
    // Made by hand, since the editor of a window that was not shown has no real focus to lose.
    // sendEvent takes no ownership, so the same event serves again below.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(window.editor(), &out);
    EXPECT_EQ(window.commits.size(), 1);

    // Showing the editor anew makes the next commit possible, and here the loss of focus alone
    // brings it.
    window.showEditorAt(10, 10, 20, 100, QStringLiteral("Next"));
    QApplication::sendEvent(window.editor(), &out);
    EXPECT_EQ(window.commits, (QStringList{QStringLiteral("Older"), QStringLiteral("Next")}));
    EXPECT_FALSE(window.editorShown());
}

TEST_F(MainWindowTest, PageChangeAbandonsTheEdit) {
    window.setEditColumn(1);
    window.showEditorAt(10, 10, 20, 100, QStringLiteral("typed"));
    // A page change by the program takes no focus from the editor first, so the text is dropped. A
    // click on a tab does take it and commits, as TabClickCommitsTheEditBeforeThePageChanges
    // shows.
    window.tabs()->setCurrentIndex(2);
    EXPECT_FALSE(window.editorShown());
    EXPECT_TRUE(window.commits.isEmpty());
    EXPECT_EQ(window.statusText(), QStringLiteral("Total Number Of FM List: 3"));
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    // A focus loss that arrives late must not commit the abandoned text.
    QApplication::sendEvent(window.editor(), &out);
    EXPECT_TRUE(window.commits.isEmpty());
}

TEST_F(MainWindowTest, ClicksOnAListHideTheEditorAndHint) {
    window.show();
    window.tabs()->setCurrentIndex(1);
    window.setEditColumn(1);
    window.showEditorAt(10, 10, 20, 100, QStringLiteral("x"));
    // Below the last row: a click on the list, not on a row.
    QTest::mouseClick(viewport(ListKind::AM), Qt::LeftButton, {},
                      QPoint(5, viewport(ListKind::AM)->height() - 3));
    EXPECT_FALSE(window.editorShown());
    // The click hit no row, so the total is shown. The click on row 2 further down leaves the hint
    // about the Delete key instead.
    EXPECT_EQ(window.statusText(), QStringLiteral("Total Number Of AM List: 3"));

    window.showEditorAt(10, 10, 20, 100, QStringLiteral("x"));
    QTest::mouseClick(viewport(ListKind::AM), Qt::LeftButton, {}, rowPoint(ListKind::AM, 2));
    EXPECT_FALSE(window.editorShown());
    EXPECT_EQ(window.statusText(), QStringLiteral("Press 'Delete' Key To Delete "));
}

TEST_F(MainWindowTest, DoubleClickBeginsEditOfThatList) {
    window.show();
    // The editor has to be open after the double-click, or the last check would have nothing to
    // show.
    window.editOnBegin = true;
    window.tabs()->setCurrentIndex(2);
    QTest::mouseDClick(viewport(ListKind::FM), Qt::LeftButton, {}, rowPoint(ListKind::FM, 1));
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("BeginEdit2")});
    // The release that ends the double-click leaves the new edit open.
    QTest::mouseRelease(viewport(ListKind::FM), Qt::LeftButton, {}, rowPoint(ListKind::FM, 1));
    EXPECT_TRUE(window.editorShown());
}

TEST_F(MainWindowTest, HeaderClickSortsThatList) {
    window.show();
    window.tabs()->setCurrentIndex(0);
    QHeaderView* header = window.listView(ListKind::DRM)->horizontalHeader();
    // The middle of column 2, away from the section's edges, where a press would start a resize
    // and not a sort.
    const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    // The call names list 0 and column 2.
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("Sort0:2")});
}

TEST_F(MainWindowTest, PointerMovesOverAnyListSetPointerX) {
    EXPECT_EQ(window.pointerX(), 0);
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4, and -0.5 gives 0. Values
    // that are too large stop at 32767.
    const struct {
        ListKind list;
        double x;
        int expected;
    } moves[] = {{ListKind::AM, 120.0, 120},
                 {ListKind::Favourite, 2.5, 2},
                 {ListKind::DRM, 3.5, 4},
                 {ListKind::FM, -0.5, 0},
                 {ListKind::FM, 40000.0, 32767}};
    for (const auto& move : moves) {
        // No button is down, so a plain move must be enough. An event made by hand can carry
        // fractions of a pixel, which the whole-number points of QTest cannot.
        QMouseEvent event(QEvent::MouseMove, QPointF(move.x, 5), QPointF(move.x, 5), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(move.list), &event);
        EXPECT_EQ(window.pointerX(), move.expected) << move.x;
    }
}

TEST_F(MainWindowTest, KeysOnAListReachTheirCommands) {
    struct Case {
        ListKind list;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool selection;
        const char* call;  // empty: nothing runs
    };
    // Delete works with Shift, and with Ctrl and Shift together, but not with Ctrl alone. Return
    // and Enter work without Ctrl, the keypad flag being no hindrance, and like Delete they need
    // no selection. The Ctrl letters run only where the matching menu item would be on, so Ctrl+E
    // without a selection runs nothing, and an added Shift stops it too.
    const Case cases[] = {
        {ListKind::DRM, Qt::Key_Delete, Qt::ShiftModifier, false, "DeleteRows0"},
        {ListKind::AM, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, true,
         "DeleteRows1"},
        {ListKind::FM, Qt::Key_Delete, Qt::ControlModifier, true, ""},
        {ListKind::Favourite, Qt::Key_Return, Qt::NoModifier, false, "BeginEdit3"},
        {ListKind::DRM, Qt::Key_Enter, Qt::KeypadModifier, false, "BeginEdit0"},
        {ListKind::AM, Qt::Key_Return, Qt::ControlModifier, true, ""},
        {ListKind::DRM, Qt::Key_I, Qt::ControlModifier, false, "SyncInternet"},
        {ListKind::AM, Qt::Key_I, Qt::ControlModifier, false, ""},
        {ListKind::FM, Qt::Key_N, Qt::ControlModifier, false, "AddNew"},
        {ListKind::Favourite, Qt::Key_N, Qt::ControlModifier, false, ""},
        {ListKind::Favourite, Qt::Key_S, Qt::ControlModifier, false, "SaveToReceiver"},
        {ListKind::AM, Qt::Key_L, Qt::ControlModifier, false, "LoadFromReceiver"},
        {ListKind::FM, Qt::Key_E, Qt::ControlModifier, true, "BeginEdit2"},
        {ListKind::FM, Qt::Key_E, Qt::ControlModifier, false, ""},
        {ListKind::DRM, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier, true, ""},
        {ListKind::Favourite, Qt::Key_D, Qt::ControlModifier, true, "DeleteRows3"},
        {ListKind::AM, Qt::Key_A, Qt::ControlModifier, true, "AddTo"},
        {ListKind::Favourite, Qt::Key_A, Qt::ControlModifier, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << static_cast<int>(c.list) << " key " << c.key);
        // All cases share the fixture's window, so the calls of the case before have to go.
        window.calls.clear();
        if (c.selection)
            select(c.list, {1});
        else
            window.listView(c.list)->clearSelection();
        // The test never changes the page, so the list number in a call, and whether a key runs at
        // all, must follow the list that got the key.
        QTest::keyClick(window.listView(c.list), c.key, c.modifiers);
        // Joined into one text, a command that ran twice or a second command on the same key shows
        // up too.
        EXPECT_EQ(window.calls.join(','), QString::fromLatin1(c.call));
    }
}

TEST_F(MainWindowTest, CtrlAIsNotSelectAll) {
    // Qt's own answer to Ctrl+A would select all three rows. The list must keep the key from it
    // even here, where Add To Favourite is off and no command runs.
    select(ListKind::Favourite, {0});
    QTest::keyClick(window.listView(ListKind::Favourite), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window.selectedRows(ListKind::Favourite), QVector<int>{0});
    // Navigation keys stay the list's own.
    window.listView(ListKind::Favourite)
        ->setCurrentIndex(book.list(ListKind::Favourite).index(0, 0));
    QTest::keyClick(window.listView(ListKind::Favourite), Qt::Key_Down);
    EXPECT_EQ(window.currentRow(ListKind::Favourite), 1);
}

TEST_F(MainWindowTest, SelectedAndCurrentRows) {
    // Selected as 2 and then 0, but given back in rising order.
    select(ListKind::DRM, {2, 0});
    EXPECT_EQ(window.selectedRows(ListKind::DRM), (QVector<int>{0, 2}));
    // -1 stands for no current row, at the start and again once the list is emptied.
    EXPECT_EQ(window.currentRow(ListKind::AM), -1);
    // The current cell may be in any column; only its row counts.
    window.listView(ListKind::AM)->setCurrentIndex(book.list(ListKind::AM).index(2, 1));
    EXPECT_EQ(window.currentRow(ListKind::AM), 2);
    book.list(ListKind::AM).removeAll();
    EXPECT_EQ(window.currentRow(ListKind::AM), -1);
    EXPECT_TRUE(window.selectedRows(ListKind::AM).isEmpty());
}

TEST_F(MainWindowTest, DateAndTimePanelsFollowTheClock) {
    QLabel* date = window.statusBar()->findChild<QLabel*>(QStringLiteral("datePanel"));
    QLabel* time = window.statusBar()->findChild<QLabel*>(QStringLiteral("timePanel"));
    ASSERT_NE(date, nullptr);
    ASSERT_NE(time, nullptr);
    // Emptied first, so that only a refresh from here on can fill the panels again.
    date->clear();
    time->clear();
    // The panels refresh themselves within a second or so, in UTC as the lists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !time->text().isEmpty(); }, 3000));
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A panel may have been written just before the clock is read here, so the text of 5 seconds
    // earlier counts as well: at 12:00:02 it may still say 11:59. The date needs the same around
    // midnight.
    const QStringList dates = {locale.toString(now.date(), QLocale::ShortFormat),
                               locale.toString(now.addSecs(-5).date(), QLocale::ShortFormat)};
    const QStringList times = {
        locale.toString(now.time(), QLocale::ShortFormat) + " UTC",
        locale.toString(now.addSecs(-5).time(), QLocale::ShortFormat) + " UTC"};
    EXPECT_TRUE(dates.contains(date->text())) << date->text().toStdString();
    EXPECT_TRUE(times.contains(time->text())) << time->text().toStdString();
}

TEST_F(MainWindowTest, WindowGainingFocusShowsTheTotal) {
    window.tabs()->setCurrentIndex(3);
    window.showHint(QStringLiteral("hint"));
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    // Sent to the window itself and not to a child. The total of the page on view then takes the
    // hint's place.
    QApplication::sendEvent(&window, &in);
    EXPECT_EQ(window.statusText(), QStringLiteral("Total Number Of Favourite List: 3"));
}

TEST_F(MainWindowTest, FocusTakenForAWhileDoesNotEndTheEdit) {
    window.setEditColumn(1);
    window.showEditorAt(10, 10, 20, 100, QStringLiteral("typed"));
    // With both reasons the focus is expected back: another window became active, or a popup such
    // as a context menu opened. The edit has to survive that.
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(window.editor(), &out);
        EXPECT_TRUE(window.editorShown()) << reason;
    }
    EXPECT_TRUE(window.commits.isEmpty());
    // Tab moves the focus away for good, so this time the text is committed. It also shows that
    // the two events before left the edit fully open.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(window.editor(), &out);
    EXPECT_EQ(window.commits, QStringList{QStringLiteral("typed")});
}

TEST_F(MainWindowTest, TabClickCommitsTheEditBeforeThePageChanges) {
    ASSERT_NO_FATAL_FAILURE(startEditingInActiveWindow());
    QTabBar* bar = window.tabs()->tabBar();
    // The press takes the focus from the editor, which commits, and only then does the page
    // change. In the other order the edit would be abandoned and commits would stay empty.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(window.commits, QStringList{QStringLiteral("typed")});
    EXPECT_FALSE(window.editorShown());
    EXPECT_EQ(window.currentPage(), 2);
    EXPECT_EQ(window.statusText(), QStringLiteral("Total Number Of FM List: 3"));
}

TEST_F(MainWindowTest, RowClickCommitsTheEditThenHints) {
    ASSERT_NO_FATAL_FAILURE(startEditingInActiveWindow());
    // The commit comes from the focus moving to the list as the button goes down; the same click
    // then selects row 2 and writes the hint.
    QTest::mouseClick(viewport(ListKind::DRM), Qt::LeftButton, {}, rowPoint(ListKind::DRM, 2));
    EXPECT_EQ(window.commits, QStringList{QStringLiteral("typed")});
    EXPECT_FALSE(window.editorShown());
    // The hint must be the last text written, so nothing that the commit sets off may put a total
    // over it.
    EXPECT_EQ(window.statusText(), QStringLiteral("Press 'Delete' Key To Delete "));
    EXPECT_EQ(window.selectedRows(ListKind::DRM), QVector<int>{2});
}
