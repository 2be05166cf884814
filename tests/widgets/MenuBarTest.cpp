/*
 * Drives a main window through its menu bar, tool bar, popup, tabs and keys, and checks that these
 * share one set of actions and reach the right list. Tests about routing or appearance use
 * RecordingWindow, whose commands log to calls, while those that need the book to change use
 * TestWindow. A test declares its book before its window, so the window, which is built on the
 * book, is destroyed first. Tests that send keys or clicks first show the window and wait until it
 * is exposed or active.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include "MainWindowTestSupport.h"
#include "model/StationBook.h"
#include "support/MessageRecorder.h"
#include "support/widgets/TestWindow.h"
#include "widgets/CommandActions.h"

namespace {

// Object names of the actions whose enabled states are compared. The array size and both loops in
// that test use a literal 6, so a change in length must be made there too.
const char* const StateNames[] = {"Edt", "Del", "AddNew", "AddTo", "SyncInternet", "DeleteAll"};

// Leaves exactly the given rows selected. Select adds to the selection instead of replacing it, so
// {0, 2} ends with both rows, and Rows widens the column 0 index to the full row. An empty list
// just clears. The view's current index is not moved.
void selectRows(QTableView* view, std::initializer_list<int> rows) {
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The texts keep their mnemonic ampersands, so a lost or moved access key fails the comparison as
// well.
QStringList menuTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* action : bar->actions()) titles << action->text();
    return titles;
}

// Separators become "-", so comparing the result checks grouping and order along with the names.
QStringList itemNames(QMenu* menu) {
    QStringList names;
    for (QAction* action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

}  // namespace

TEST(MenuBar, MenusHoldThePopupsCommands) {
    StationBook book;
    FillSampleLists(book);
    RecordingWindow window(book);
    QMenuBar* bar = window.menuBar();
    // Fatal on a mismatch, because menus[0] to menus[4] are indexed below.
    ASSERT_EQ(menuTitles(bar), (QStringList{"&File", "&Edit", "&View", "&Schedule", "&Help"}));
    const QList<QAction*> menus = bar->actions();
    EXPECT_EQ(
        itemNames(menus[0]->menu()),
        (QStringList{"LoadFromReceiver", "SaveToReceiver", "CompareWithReceiver", "-", "ExportList",
                     "ExportAll", "ExportCalendar", "Import", "-", "RestoreBackup", "-", "Quit"}));
    EXPECT_EQ(itemNames(menus[1]->menu()),
              (QStringList{"Undo", "Redo", "-", "Edt", "EditRecord", "Del", "-", "DeleteAll", "-",
                           "AddNew", "AddTo", "-", "Find"}));
    EXPECT_EQ(itemNames(menus[2]->menu()), (QStringList{"Timeline"}));
    EXPECT_EQ(itemNames(menus[3]->menu()),
              (QStringList{"SyncInternet", "BrowseSchedule", "Sources", "-", "RemindMe"}));
    EXPECT_EQ(itemNames(menus[4]->menu()), (QStringList{"KeysAndMouse", "About"}));
    // One action per command: the popup's item is the very object in the
    // menu bar's menus and on the tool bar.
    const auto inBar = [&](const QString& name) -> QAction* {
        // Looks through the direct items of the bar's menus and does not descend into submenus.
        for (QAction* menu : menus)
            for (QAction* action : menu->menu()->actions())
                if (action->objectName() == name) return action;
        return nullptr;
    };
    const auto onTools = [&](const QString& name) -> QAction* {
        for (QAction* action : window.findChild<QToolBar*>(QStringLiteral("toolBar"))->actions())
            if (action->objectName() == name) return action;
        return nullptr;
    };
    for (const char* name : {"Edt", "Del", "AddNew", "AddTo", "SyncInternet", "LoadFromReceiver",
                             "SaveToReceiver", "DeleteAll"}) {
        SCOPED_TRACE(name);
        QAction* popup = window.menuAction(QString::fromLatin1(name));
        // Must stop here on null: popup is dereferenced below, and two failed lookups would
        // otherwise compare as equal pointers.
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(inBar(QString::fromLatin1(name)), popup);
        EXPECT_EQ(window.barAction(QString::fromLatin1(name)), popup);
        // Typed on a list, the key map runs the command; the shortcut is only shown.
        EXPECT_EQ(popup->shortcutContext(), Qt::WidgetShortcut);
    }
    for (const char* name :
         {"Edt", "Del", "AddNew", "AddTo", "SyncInternet", "LoadFromReceiver", "SaveToReceiver"})
        EXPECT_EQ(onTools(QString::fromLatin1(name)), window.menuAction(QString::fromLatin1(name)))
            << name;
    // These are matched against the menu bar instead of the popup. The null check comes first so
    // that a name missing from both places cannot pass as a match.
    for (const char* name : {"Undo", "Redo", "BrowseSchedule"}) {
        ASSERT_NE(onTools(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_EQ(onTools(QString::fromLatin1(name)), inBar(QString::fromLatin1(name))) << name;
    }
    // The tool bar's captions are the same actions' icon texts.
    EXPECT_EQ(window.menuAction(QStringLiteral("AddTo"))->iconText(), QStringLiteral("Favourite"));
    // The bar's commands reach the same commands as the popup's.
    window.barAction(QStringLiteral("SaveToReceiver"))->trigger();
    // trigger() does nothing on a disabled action, so the two entries in calls also show that both
    // commands were enabled.
    window.barAction(QStringLiteral("DeleteAll"))->trigger();
    EXPECT_EQ(window.calls, (QStringList{"SaveToReceiver", "DeleteAll"}));
}

TEST(MenuBar, EnabledStatesFollowThePopupsTableAtOnce) {
    struct Case {
        int page;
        bool empty;
        std::initializer_list<int> selected;
    };
    // The order matters: page 3 comes first with a selected row and then empty. The tab does not
    // change between those two, so the states have to follow the list and its selection without a
    // page switch.
    const Case cases[] = {{0, true, {}}, {0, false, {}},  {0, false, {1}}, {1, false, {0, 2}},
                          {2, true, {}}, {3, false, {0}}, {3, true, {}},   {1, false, {}}};
    StationBook book;
    FillSampleLists(book);
    RecordingWindow window(book);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " empty " << c.empty << " selected "
                                        << c.selected.size());
        const auto kind = static_cast<ListKind>(c.page);
        if (c.empty) book.list(kind).removeAll();
        window.tabs()->setCurrentIndex(c.page);
        selectRows(window.listView(kind), c.selected);
        // No menu opened: the bar's states are already those the popup computes.
        std::array<bool, 6> barStates{};
        // The states are copied before updateCommandMenu runs. The bar and the popup share their
        // action objects, so reading both sides afterwards would compare each action with itself
        // and hide a stale state.
        for (int i = 0; i < 6; ++i)
            barStates[size_t(i)] =
                window.barAction(QString::fromLatin1(StateNames[i]))->isEnabled();
        ASSERT_TRUE(window.updateCommandMenu());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(barStates[size_t(i)],
                      window.menuAction(QString::fromLatin1(StateNames[i]))->isEnabled())
                << StateNames[i];
        // Refills the emptied list for later cases. The other lists get their rows again, so after
        // the first case page 0 has 3 rows and the rest have 6; the cases depend on whether a list
        // is empty and on rows 0 to 2, which stay valid.
        if (c.empty) FillSampleLists(book);
    }
}

TEST(MenuBar, ToolBarShowsTextUnderIconsAndTakesNoFocus) {
    StationBook book;
    RecordingWindow window(book);
    auto* tools = window.findChild<QToolBar*>(QStringLiteral("toolBar"));
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QStringList texts;
    for (QAction* action : tools->actions()) {
        if (action->isSeparator()) continue;
        // A non-null icon may still be fully transparent. The window is not shown here, so this
        // asks for an icon to be set, not for a visible picture.
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
        texts << action->iconText();
    }
    EXPECT_EQ(texts, (QStringList{"Load", "Save", "Compare", "Undo", "Redo", "Add", "Edit",
                                  "Record", "Delete", "Favourite", "Sync", "Browse"}));
}

TEST(MenuBar, ShiftF10AndTheMenuKeyOpenThePopupAtTheCurrentRow) {
    StationBook book;
    FillSampleLists(book);
    RecordingWindow window(book);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTableView* view = window.listView(ListKind::AM);
    window.tabs()->setCurrentIndex(1);
    // Going through the view selects the row as well as making it current, which the check on Del
    // below relies on.
    view->setCurrentIndex(view->model()->index(2, 0));
    for (auto [key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                  std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
        // The popup has to open without blocking: a nested menu loop would keep keyClick from
        // returning to the checks below.
        QTest::keyClick(view, key, modifiers);
        ASSERT_TRUE(window.commandMenu()->isVisible());
        const QRect row = view->visualRect(view->currentIndex());
        // visualRect is in viewport coordinates, so the viewport must do the mapping; mapping
        // through the view would be off by the headers.
        EXPECT_EQ(window.commandMenu()->pos(), view->viewport()->mapToGlobal(row.bottomLeft()));
        // The current row is selected, so Delete is on.
        EXPECT_TRUE(window.menuAction(QStringLiteral("Del"))->isEnabled());
        // Closed so that the next pass, and the F10 check after the loop, see a popup opened by
        // their own key.
        window.commandMenu()->hide();
    }
    // F10 alone opens nothing and runs nothing.
    QTest::keyClick(view, Qt::Key_F10);
    EXPECT_FALSE(window.commandMenu()->isVisible());
    EXPECT_TRUE(window.calls.isEmpty());
}

TEST(UndoKeys, CtrlZAndCtrlYOnAListUndoAndRedoADelete) {
    StationBook book;
    FillSampleLists(book);
    TestWindow window(book);
    MessageRecorder boxes;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTableView* drm = window.listView(ListKind::DRM);
    // A copy by value, so it keeps the three original records while the book changes.
    const QVector<StationRecord> before = book.list(ListKind::DRM).records();
    QAction* undo = window.barAction(QStringLiteral("Undo"));
    EXPECT_FALSE(undo->isEnabled());  // a new run has nothing to undo

    // Row 1 is RNZ, the middle one, so undo has to put it back between its neighbours to match
    // before.
    selectRows(drm, {1});
    drm->setFocus();
    QTest::keyClick(drm, Qt::Key_Delete);
    ASSERT_EQ(book.list(ListKind::DRM).count(), 2);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Delete 1 row from DRM List"));
    auto* stepPanel = window.statusBar()->findChild<QLabel*>(QStringLiteral("stepPanel"));
    ASSERT_NE(stepPanel, nullptr);
    EXPECT_TRUE(stepPanel->text().contains(QStringLiteral("Ctrl+Z")))
        << stepPanel->text().toStdString();

    QTest::keyClick(drm, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(book.list(ListKind::DRM).records(), before);
    EXPECT_EQ(window.statusText(), QStringLiteral("Total Number Of DRM List: 3"));
    QTest::keyClick(drm, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(book.list(ListKind::DRM).count(), 2);
    QTest::keyClick(drm, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is a second redo key. The undo just above brings the count back to 3, so a
    // result of 2 means this key redid the delete.
    QTest::keyClick(drm, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(book.list(ListKind::DRM).count(), 2);
    EXPECT_EQ(boxes.count(), 0);
}

TEST(UndoKeys, UndoAndRedoRunOneStepNameItAndKeepTheirToolCaptions) {
    StationBook book;
    FillSampleLists(book);
    TestWindow window(book);
    MessageRecorder boxes;
    QTableView* drm = window.listView(ListKind::DRM);
    // Row 0 is deleted twice, first BBC WS and then RNZ, leaving AIR. Both steps carry the same
    // name, so the counts are what tells one undo from two.
    for (int time = 0; time < 2; ++time) {
        selectRows(drm, {0});
        window.deleteSelectedRows(ListKind::DRM);
    }
    ASSERT_EQ(book.list(ListKind::DRM).count(), 1);
    QAction* undo = window.commandAction(Command::Undo);
    QAction* redo = window.commandAction(Command::Redo);
    EXPECT_FALSE(redo->isEnabled());

    undo->trigger();
    EXPECT_EQ(book.list(ListKind::DRM).count(), 2);  // one step, not both
    EXPECT_EQ(window.stepText(), QStringLiteral("Undone: Delete 1 row from DRM List"));
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo Delete 1 row from DRM List"));
    // The tool bar's buttons keep their captions while the menus name the step.
    EXPECT_EQ(undo->iconText(), QStringLiteral("Undo"));
    EXPECT_EQ(redo->iconText(), QStringLiteral("Redo"));

    redo->trigger();
    EXPECT_EQ(book.list(ListKind::DRM).count(), 1);
    EXPECT_EQ(window.stepText(), QStringLiteral("Redone: Delete 1 row from DRM List"));
    // One step was undone and has been redone, so nothing is left to redo and the text drops the
    // step's name.
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo"));
    EXPECT_EQ(window.statusText(), QStringLiteral("Total Number Of DRM List: 1"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST(MenuBar, ThePopupShowsNoIconsWhileTheBarsMenusKeepThem) {
    StationBook book;
    FillSampleLists(book);
    RecordingWindow window(book);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.tabs()->setCurrentIndex(0);
    window.showCommandMenu();
    ASSERT_TRUE(window.commandMenu()->isVisible());
    for (QAction* action : window.commandMenu()->actions())
        EXPECT_FALSE(action->isIconVisibleInMenu()) << action->objectName().toStdString();
    window.commandMenu()->hide();
    // Icon visibility belongs to the action, not to the menu showing it. As the popup and the bar
    // share this action, the flag has to be off while the popup is open and on again once it is
    // hidden, so this check must follow hide().
    EXPECT_TRUE(window.commandAction(Command::LoadFromReceiver)->isIconVisibleInMenu());
    EXPECT_FALSE(window.commandAction(Command::LoadFromReceiver)->icon().isNull());
}

TEST(WindowEdges, AHeaderClickMarksTheSortedColumnAndItsOrder) {
    StationBook book;
    FillSampleLists(book);
    TestWindow window(book);
    QHeaderView* header = window.listView(ListKind::AM)->horizontalHeader();
    EXPECT_FALSE(header->isSortIndicatorShown());
    // The first sort of a column is marked descending, and repeating it on the same column flips
    // the mark to ascending.
    window.sortByHeader(ListKind::AM, 1);
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    window.sortByHeader(ListKind::AM, 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST(WindowEdges, AfterATabClickTheKeysWorkOnThatPagesList) {
    StationBook book;
    FillSampleLists(book);
    RecordingWindow window(book);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus starts on another page's list, so the click itself has to move it.
    window.listView(ListKind::DRM)->setFocus();
    QTabBar* tabs = window.tabs()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    ASSERT_EQ(window.currentPage(), 2);
    EXPECT_EQ(QApplication::focusWidget(), window.listView(ListKind::FM));
    // The key goes to whichever widget holds the focus, not to a named list. The 2 in DeleteRows2
    // is the FM list's kind, the same number as its page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(window.calls, QStringList{"DeleteRows2"});
}

TEST(WindowEdges, TheWindowCarriesThePackagedIconAndTheToolsTheirsAfterTheFirstFrame) {
    // True once a pixel with some opacity is found. isNull() could not tell a transparent
    // placeholder from a real picture.
    const auto drawn = [](const QIcon& icon) {
        const QImage image = icon.pixmap(24, 24).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) return true;
        return false;
    };
    StationBook book;
    RecordingWindow window(book);
    QAction* load = window.barAction(QStringLiteral("LoadFromReceiver"));
    // Until the first frame a blank of the same size holds the icon's place.
    EXPECT_FALSE(drawn(load->icon()));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Exposure alone does not mean the icons are set, so this polls for up to 3000 ms. The tool's
    // icon is checked without a wait of its own and must be in place by the time the window's is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); }, 3000));
    EXPECT_TRUE(drawn(window.windowIcon()));
    EXPECT_TRUE(drawn(load->icon()));
}
