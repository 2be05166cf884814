/*
 * Checks where the keyboard focus lands once a window over the main one has closed: on the list in
 * view, or on the tab bar when the user had gone there. Each case builds a FocusRig, opens and
 * closes a dialog over it, lets backToWindow make the main window active again and then reads
 * QApplication::focusWidget. The tests need a platform where a window can be activated, because
 * the focus widget belongs to the active window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "commands/CommandTable.h"
#include "model/StationBook.h"
#include "support/MessageRecorder.h"
#include "support/widgets/TestWindow.h"
#include "widgets/AddDialog.h"

namespace {

// Searches all top-level widgets, as the command that opens the dialog hands back no pointer. A
// hidden dialog counts as closed, so one that was rejected but not yet deleted gives null.
AddDialog* openAddDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<AddDialog*>(top); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The real window over two rows a list, its current row chosen.
struct FocusRig {
    StationBook book;
    MessageRecorder boxes;
    TestWindow window{book};

    FocusRig() {
        book.list(ListKind::DRM).append({"Radio A", "3995", "06:00-07:00", "Europe"});
        book.list(ListKind::DRM).append({"Radio B", "5990", "08:00-09:00", "Asia"});
        book.list(ListKind::AM).append({"AM One", "810", "MW"});
        book.list(ListKind::AM).append({"AM Two", "198", "LW"});
        window.show();
        window.activateWindow();
        // EXPECT and not ASSERT, because ASSERT returns from its function with a value, which a
        // constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A case that stops at a failed ASSERT may leave its dialog open; closed here, it cannot be
    // found by the next case.
    ~FocusRig() {
        if (AddDialog* dialog = openAddDialog()) dialog->reject();
    }
    QTableView* view(ListKind kind) { return window.listView(kind); }
    void startOn(ListKind kind, int row) {
        // The page comes first, since a list on a hidden page cannot take the focus at once.
        // selectRow then sets the current row along with the selection.
        window.tabs()->setCurrentIndex(static_cast<int>(kind));
        view(kind)->setFocus();
        view(kind)->selectRow(row);
    }
    // As the window manager does when the window under a closed dialog comes back.
    void backToWindow() {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Runs the event loop a little longer, so that a focus change that follows the activation
        // is done before a test looks.
        QTest::qWait(20);
    }
};

// A modal window of its own over the main one, closed by a timer, as a box is.
void runModalOver(QWidget& owner) {
    QDialog box(&owner);
    // Started before exec, which blocks until the box closes. With the box as its context the
    // timer cannot fire after the box is gone.
    QTimer::singleShot(30, &box, [&box] { box.reject(); });
    box.exec();
}

}  // namespace

TEST(ListFocusKeeper, TheListOnViewHasTheFocusBackAfterEachDialog) {
    // Every case starts on row 1 of two rows. Where nothing is saved the list keeps 2 rows and row
    // 1; the saved AM record makes 3 rows and becomes current as row 2.
    const struct {
        const char* name;
        ListKind kind;
        std::function<void(FocusRig&)> run;
        int rowsAfter;
        int currentAfter = 1;  // a saved record becomes the current row
    } cases[] = {
        {"Add, Cancel", ListKind::DRM,
         [](FocusRig& r) {
             RunCommand(r.window, Command::AddNew);
             // The ASSERT guards the dereference in the next statement. It leaves only the lambda,
             // so the checks after run still take place.
             ASSERT_NE(openAddDialog(), nullptr);
             QTest::mouseClick(openAddDialog()->findChild<QPushButton*>("cancelCmd"),
                               Qt::LeftButton);
         },
         2},
        {"Add, Escape", ListKind::AM,
         [](FocusRig& r) {
             RunCommand(r.window, Command::AddNew);
             ASSERT_NE(openAddDialog(), nullptr);
             QTest::keyClick(openAddDialog()->txtLabel, Qt::Key_Escape);
         },
         2},
        {"Add, close box", ListKind::DRM,
         [](FocusRig& r) {
             RunCommand(r.window, Command::AddNew);
             ASSERT_NE(openAddDialog(), nullptr);
             openAddDialog()->close();
         },
         2},
        {"Add, Enter saves", ListKind::AM,
         [](FocusRig& r) {
             RunCommand(r.window, Command::AddNew);
             AddDialog* d = openAddDialog();
             ASSERT_NE(d, nullptr);
             QTest::keyClicks(d->txtLabel, "AM Three");
             QTest::keyClicks(d->txtFreq, "999");
             // Return in a text field must save the record, with no click on a button.
             QTest::keyClick(d->txtFreq, Qt::Key_Return);
         },
         3, 2},
        {"Edit Record, Escape", ListKind::DRM,
         [](FocusRig& r) {
             RunCommand(r.window, Command::EditRecord);
             ASSERT_NE(openAddDialog(), nullptr);
             QTest::keyClick(openAddDialog()->txtLabel, Qt::Key_Escape);
         },
         2},
        {"a box", ListKind::AM, [](FocusRig& r) { runModalOver(r.window); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so that a record saved by one is not counted by the next.
        FocusRig rig;
        rig.startOn(c.kind, 1);
        c.run(rig);
        EXPECT_EQ(openAddDialog(), nullptr);
        rig.backToWindow();
        EXPECT_EQ(QApplication::focusWidget(), rig.view(c.kind));
        EXPECT_EQ(rig.view(c.kind)->currentIndex().row(), c.currentAfter);
        EXPECT_EQ(rig.book.list(c.kind).count(), c.rowsAfter);
        // The list's own keys work at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // Up moves from row 1 to 0, or from 2 to 1 after the save, which takes both the focus and
        // the right current row.
        EXPECT_EQ(rig.view(c.kind)->currentIndex().row(), c.currentAfter - 1);
    }
}

TEST(ListFocusKeeper, TabsTheListenerChoseKeepTheFocus) {
    FocusRig rig;
    rig.startOn(ListKind::DRM, 0);
    // The reason for the focus decides: Tab marks a move the user made, so the tab bar must have
    // the focus again after the box.
    rig.window.tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    runModalOver(rig.window);
    rig.backToWindow();
    EXPECT_EQ(QApplication::focusWidget(), rig.window.tabs()->tabBar());
    // A focus given back by activation alone is not a choice.
    rig.view(ListKind::DRM)->setFocus(Qt::MouseFocusReason);
    rig.window.tabs()->tabBar()->setFocus(Qt::ActiveWindowFocusReason);
    // Gives the event loop time to move the focus from the tab bar back to the list.
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), rig.view(ListKind::DRM));
}
