/*
 * Drives the main window by keys and mouse and checks which cell gets the inline editor, what is
 * written to the book and when the Edit Record dialog opens instead. The fixture owns the book,
 * the window and a recorder of message boxes; startAt puts the focus on a cell, press sends one
 * key step to whatever has the focus, and editorCell and openDialogs read back the result. Most
 * tests run a table of cases on the same window, so each case that changes the book puts its rows
 * back before the next one begins.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "commands/ListCommands.h"
#include "model/StationBook.h"
#include "support/MessageRecorder.h"
#include "support/RuleTestPrinting.h"
#include "support/widgets/TestWindow.h"
#include "widgets/AddDialog.h"
#include "widgets/CommandActions.h"

namespace {

// The real window, shown and active, over two rows per list.
class KeyboardEdit : public testing::Test {
protected:
    // The rows differ on purpose in how they are stored: one DRM time has colons and the other has
    // none, and a favourite's frequency carries its unit, of which the editor shows only the
    // number.
    KeyboardEdit() : window(book) {
        book.list(ListKind::DRM).append({"Radio A", "3995", "06:00-07:00", "Europe"});
        book.list(ListKind::DRM).append({"Radio B", "5990", "0800-0900", "Asia"});
        book.list(ListKind::AM).append({"AM One", "810", "MW"});
        book.list(ListKind::AM).append({"AM Two", "198", "LW"});
        book.list(ListKind::FM).append({"FM One", "88.5", "VHF"});
        book.list(ListKind::FM).append({"FM Two", "99", "VHF"});
        book.list(ListKind::Favourite).append({"Fav A", "810  kHz", "AM"});
        book.list(ListKind::Favourite).append({"Fav F", "88.5  MHz", "FM"});
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Closes dialogs that a test left open, for instance when a failed ASSERT ended it early. This
    // body runs before the members are destroyed, so the window and the book still exist while the
    // dialogs are rejected.
    ~KeyboardEdit() override {
        for (AddDialog* dialog : openDialogs()) dialog->reject();
    }

    QTableView* view(ListKind kind) { return window.listView(kind); }
    // The page on view, with the focus in its list on this cell (0-based).
    void startAt(ListKind kind, int row, int column) {
        // A dialog closed just before leaves no window active.
        window.activateWindow();
        // A fatal assertion returns from this helper only, not from the test that called it, and
        // it needs a function that returns void.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The tab pages stand in the order of the ListKind values, so the enum value serves as the
        // page index.
        window.tabs()->setCurrentIndex(static_cast<int>(kind));
        view(kind)->setFocus();
        // The row is selected as well as made current: F2 goes by the current cell's column, while
        // the Edit Record action goes by the selected rows.
        view(kind)->selectionModel()->setCurrentIndex(
            view(kind)->model()->index(row, column),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Keys go where the focus is, as for the user: the list, or the editor.
    void press(const QString& step) {
        // Looked up anew at each step because the focus moves: after F2 the next keys must reach
        // the editor and no longer the list.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no focus for " << step.toStdString();
        // Qt reports Shift+Tab as the key Backtab with Shift held, not as Tab.
        static const QMap<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {"Up", {Qt::Key_Up, {}}},        {"Down", {Qt::Key_Down, {}}},
            {"Left", {Qt::Key_Left, {}}},    {"Right", {Qt::Key_Right, {}}},
            {"F2", {Qt::Key_F2, {}}},        {"Tab", {Qt::Key_Tab, {}}},
            {"Enter", {Qt::Key_Return, {}}}, {"ShiftTab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        };
        // What follows the five characters of "type:" is typed. The old text is selected first, so
        // the typed text replaces it: "type:7325" over 3995 gives 7325.
        if (step.startsWith("type:")) {
            window.editor()->selectAll();
            QTest::keyClicks(target, step.mid(5));
        } else {
            ASSERT_TRUE(keys.contains(step)) << step.toStdString();
            QTest::keyClick(target, keys[step].first, keys[step].second);
        }
    }
    QList<AddDialog*> openDialogs() {
        QList<AddDialog*> open;
        // A closed dialog can still be among the top-level widgets until it is destroyed, so only
        // visible ones count as open.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<AddDialog*>(top); dialog && dialog->isVisible())
                open.append(dialog);
        return open;
    }
    // The cell the editor lies over, from its place in the window.
    std::pair<int, int> editorCell(ListKind kind) {
        // The editor's geometry is taken in window coordinates and has to be mapped to the
        // viewport, which is what indexAt expects. The centre is used because an edge could fall
        // on a neighbouring cell. Off all cells the result is -1, -1.
        const QPoint centre =
            view(kind)->viewport()->mapFrom(&window, window.editor()->geometry().center());
        const QModelIndex at = view(kind)->indexAt(centre);
        return {at.row(), at.column()};
    }

    // Declared before the window, which is built on it, so the book is also destroyed after the
    // window.
    StationBook book;
    TestWindow window;
    MessageRecorder boxes;
};

}  // namespace

// Tab saves the cell and opens the next one that can be typed in, passing over column 2: in the
// DRM list it goes from 1 to 3, and in the AM and FM lists from 1 to column 0 of the next row. In
// the AM case Up and Right lead from row 1 to cell 0, 1; typing 6005 there also turns the band
// from MW to SW, and Tab opens row 1, column 0. Past the first or last cell the edit just ends.
TEST_F(KeyboardEdit, ArrowsF2TabAndShiftTab) {
    const struct {
        const char* name;
        ListKind kind;
        int row, column;  // where the list's current cell starts
        QStringList steps;
        // When false, the three editor fields after it are not looked at.
        bool editorOpen;
        int editorRow, editorColumn;  // 0-based cell under the editor
        const char* editorText;
        int changedRow;  // -1: every row as it was
        // Compared only when changedRow names a row; otherwise it stays empty.
        StationRecord changed;
    } cases[] = {
        {"F2 on the current cell", ListKind::DRM, 0, 1, {"F2"}, true, 0, 1, "3995", -1, {}},
        {"Right then F2", ListKind::DRM, 0, 0, {"Right", "F2"}, true, 0, 1, "3995", -1, {}},
        {"Down then F2", ListKind::DRM, 0, 0, {"Down", "F2"}, true, 1, 0, "Radio B", -1, {}},
        {"Left from the target",
         ListKind::DRM,
         1,
         3,
         {"Left", "Left", "F2"},
         true,
         1,
         1,
         "5990",
         -1,
         {}},
        {"Tab keeps the programme and moves on",
         ListKind::DRM,
         0,
         0,
         {"F2", "type:Radio Z", "Tab"},
         true,
         0,
         1,
         "3995",
         0,
         {"Radio Z", "3995", "06:00-07:00", "Europe"}},
        {"Tab skips the time",
         ListKind::DRM,
         0,
         1,
         {"F2", "type:7325", "Tab"},
         true,
         0,
         3,
         "Europe",
         0,
         {"Radio A", "7325", "06:00-07:00", "Europe"}},
        {"Tab from the target to the next row",
         ListKind::DRM,
         0,
         3,
         {"F2", "type:Africa", "Tab"},
         true,
         1,
         0,
         "Radio B",
         0,
         {"Radio A", "3995", "06:00-07:00", "Africa"}},
        {"Shift+Tab to the row before",
         ListKind::DRM,
         1,
         0,
         {"F2", "ShiftTab"},
         true,
         0,
         3,
         "Europe",
         -1,
         {}},
        {"Shift+Tab back over the time",
         ListKind::DRM,
         1,
         3,
         {"F2", "type:Pacific", "ShiftTab"},
         true,
         1,
         1,
         "5990",
         1,
         {"Radio B", "5990", "0800-0900", "Pacific"}},
        {"AM frequency and band, then the next row",
         ListKind::AM,
         1,
         0,
         {"Up", "Right", "F2", "type:6005", "Tab"},
         true,
         1,
         0,
         "AM Two",
         0,
         {"AM One", "6005", "SW"}},
        {"Tab on the last cell ends the edit",
         ListKind::FM,
         1,
         1,
         {"F2", "type:99.5", "Tab"},
         false,
         0,
         0,
         nullptr,
         1,
         {"FM Two", "99.5", "VHF"}},
        {"Shift+Tab on the first cell ends the edit",
         ListKind::FM,
         0,
         0,
         {"F2", "ShiftTab"},
         false,
         0,
         0,
         nullptr,
         -1,
         {}},
        {"a favourite's bare number", ListKind::Favourite, 0, 1, {"F2"}, true, 0, 1, "810", -1, {}},
        {"Tab then Enter",
         ListKind::FM,
         0,
         0,
         {"F2", "Tab", "type:90", "Enter"},
         false,
         0,
         0,
         nullptr,
         0,
         {"FM One", "90", "VHF"}},
        // Enter keeps the pointer's rule: the pointer never moved, so column 1.
        {"Enter edits the cell under the pointer",
         ListKind::DRM,
         0,
         3,
         {"Enter"},
         true,
         0,
         0,
         "Radio A",
         -1,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<StationRecord> before = book.list(c.kind).records();
        startAt(c.kind, c.row, c.column);
        for (const QString& step : c.steps) press(step);
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
        // Fatal, because the checks below read the editor's place and text, which mean nothing if
        // it is not in the expected state.
        ASSERT_EQ(window.editorShown(), c.editorOpen);
        if (c.editorOpen) {
            EXPECT_EQ(editorCell(c.kind), std::make_pair(c.editorRow, c.editorColumn));
            EXPECT_EQ(window.editor()->text(), QString(c.editorText));
            EXPECT_TRUE(window.editor()->hasFocus());
            // The row being edited is the list's current, selected row.
            EXPECT_EQ(window.currentRow(c.kind), c.editorRow);
            EXPECT_EQ(window.selectedRows(c.kind), QVector<int>{c.editorRow});
        }
        // Goes through all rows and not just the edited one, so a value saved to the wrong row is
        // noticed too.
        for (int row = 0; row < before.size(); ++row)
            EXPECT_EQ(book.list(c.kind).record(row), row == c.changedRow ? c.changed : before[row])
                << "row " << row;
        // The editor is closed first, so that no edit is open over the rows while they are
        // replaced.
        window.hideEditor();
        book.list(c.kind).replaceRecords(before);
    }
}

// The value is refused once, with one box, and the edit goes on in the same cell with the typed
// text kept. In the AM list 400 is refused although it lies between 198 and 810, which the list
// holds.
TEST_F(KeyboardEdit, ARefusedValueOnTabIsShownAndStaysInTheEditor) {
    const struct {
        ListKind kind;
        int column;
        const char* typed;
        // Looked for anywhere in the text of the box.
        const char* messageStart;
        const char* good;  // typed next, which passes
    } cases[] = {
        {ListKind::AM, 1, "400", "Out of range", "999"},
        {ListKind::DRM, 0, "", "empty", "Radio Q"},
        {ListKind::FM, 1, "200", "Out of range", "99.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The counts below are per case, so boxes from the case before must go.
        boxes.clear();
        const QVector<StationRecord> before = book.list(c.kind).records();
        startAt(c.kind, 0, c.column);
        press("F2");
        // Needed for the case with an empty string: keyClicks then sends nothing, and only this
        // call empties the cell.
        window.editor()->clear();
        QTest::keyClicks(window.editor(), c.typed);
        press("Tab");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.lastText().contains(QString(c.messageStart)))
            << boxes.lastText().toStdString();
        EXPECT_EQ(book.list(c.kind).records(), before);
        ASSERT_TRUE(window.editorShown());
        EXPECT_EQ(editorCell(c.kind), std::make_pair(0, c.column));
        EXPECT_EQ(window.editor()->text(), QString(c.typed));
        EXPECT_TRUE(window.editor()->hasFocus());
        // A good value then moves on as usual.
        window.editor()->clear();
        QTest::keyClicks(window.editor(), c.good);
        press("Tab");
        // Still the one box of the refused value: the good one raised none.
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_NE(book.list(c.kind).records(), before);
        window.hideEditor();
        book.list(c.kind).replaceRecords(before);
    }
}

// All three ways lead to the same dialog, filled from the row. Saving writes the row back in place
// as a single undo step, however many fields were changed.
TEST_F(KeyboardEdit, EditRecordOpensTheDialogFilledAndSavesOneUndoStep) {
    enum class Way { DoubleClickThirdColumn, F2OnThirdColumn, Action };
    const struct {
        const char* name;
        ListKind kind;
        int row;
        Way way;
        // The boxes as the dialog opens: programme, frequency, target, times.
        QStringList filled;
        // Changes the open dialog as the user would, just before Save is clicked.
        std::function<void(AddDialog&)> change;
        StationRecord expected;
    } cases[] = {
        {"DRM time by double-click",
         ListKind::DRM,
         1,
         Way::DoubleClickThirdColumn,
         {"Radio B", "5990", "Asia", "8", "0", "9", "0"},
         [](AddDialog& d) {
             // The row holds 0800-0900 and opens as 8, 0, 9, 0. With start hour 7 and stop minute
             // 45 it is saved as 07:00-09:45, so saving also pads the hours and adds the colons.
             d.sHourComb->setCurrentText("7");
             d.eMinComb->setCurrentText("45");
         },
         {"Radio B", "5990", "07:00-09:45", "Asia"}},
        {"DRM time by F2",
         ListKind::DRM,
         0,
         Way::F2OnThirdColumn,
         {"Radio A", "3995", "Europe", "6", "0", "7", "0"},
         [](AddDialog& d) { d.eHourComb->setCurrentText("23"); },
         {"Radio A", "3995", "06:00-23:00", "Europe"}},
        {"DRM every field by the action",
         ListKind::DRM,
         0,
         Way::Action,
         {"Radio A", "3995", "Europe", "6", "0", "7", "0"},
         [](AddDialog& d) {
             d.txtLabel->setText("New");
             d.txtFreq->setText("7325");
             d.txtTarget->setText("Africa");
         },
         {"New", "7325", "06:00-07:00", "Africa"}},
        {"AM band by double-click",
         ListKind::AM,
         1,
         Way::DoubleClickThirdColumn,
         {"AM Two", "198", "Local", "", "", "", ""},  // the target box disabled, as for adding
         [](AddDialog& d) { d.txtFreq->setText("1000"); },
         {"AM Two", "1000", "MW"}},
        {"FM by the action",
         ListKind::FM,
         0,
         Way::Action,
         {"FM One", "88.5", "Local", "", "", "", ""},
         [](AddDialog& d) { d.txtLabel->setText("FM Uno"); },
         {"FM Uno", "88.5", "VHF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<StationRecord> before = book.list(c.kind).records();
        // The index is compared because it falls back on undo while the count does not. After the
        // first case is undone the index is 0 and the count 1; the next save replaces the undone
        // step, so the index rises to 1 again and the count stays at 1.
        const int steps = window.commands()->undoStack().index();
        startAt(c.kind, c.row, 2);
        switch (c.way) {
            case Way::DoubleClickThirdColumn: {
                const QPoint at =
                    view(c.kind)->visualRect(view(c.kind)->model()->index(c.row, 2)).center();
                // A real pointer crosses the cell before it clicks, but mouseDClick sends no move.
                // This event, with no button down, tells the viewport where the pointer is.
                QMouseEvent move(QEvent::MouseMove, at, view(c.kind)->viewport()->mapToGlobal(at),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(view(c.kind)->viewport(), &move);
                QTest::mouseDClick(view(c.kind)->viewport(), Qt::LeftButton, {}, at);
                break;
            }
            case Way::F2OnThirdColumn:
                press("F2");
                break;
            case Way::Action:
                // Triggering a disabled action does nothing, so its state is brought up to date
                // and asserted before it is used.
                window.updateBarActions();
                ASSERT_TRUE(window.commandAction(Command::EditRecord)->isEnabled());
                window.commandAction(Command::EditRecord)->trigger();
                break;
        }
        // The third column is not edited in place: the dialog opens instead of the inline editor.
        EXPECT_FALSE(window.editorShown());
        const QList<AddDialog*> dialogs = openDialogs();
        ASSERT_EQ(dialogs.size(), 1);
        AddDialog& dialog = *dialogs[0];
        EXPECT_EQ(dialog.windowTitle(), QString("Edit Record"));
        EXPECT_EQ(dialog.editRow(), c.row);
        // The main window is disabled while the dialog is open, and enabled again once it has
        // saved.
        EXPECT_FALSE(window.isEnabled());
        // The outer parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        EXPECT_EQ(
            (QStringList{dialog.txtLabel->text(), dialog.txtFreq->text(), dialog.txtTarget->text(),
                         dialog.sHourComb->currentText(), dialog.sMinComb->currentText(),
                         dialog.eHourComb->currentText(), dialog.eMinComb->currentText()}),
            c.filled);
        c.change(dialog);
        QTest::mouseClick(dialog.saveCmd, Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
        EXPECT_TRUE(openDialogs().isEmpty());
        EXPECT_TRUE(window.isEnabled());
        ASSERT_EQ(book.list(c.kind).count(), before.size());
        EXPECT_EQ(book.list(c.kind).record(c.row), c.expected);
        EXPECT_EQ(window.commands()->undoStack().index(), steps + 1);
        window.commandAction(Command::Undo)->trigger();
        // Undo restores the whole list, so this loop needs no replaceRecords before the next case.
        EXPECT_EQ(book.list(c.kind).records(), before);
        // Lets events still queued from closing the dialog run before the next case opens another.
        QApplication::processEvents();
    }
}

TEST_F(KeyboardEdit, EditRecordRefusesAsTheAddDialogDoesAndStaysOpen) {
    startAt(ListKind::DRM, 0, 0);
    window.commandAction(Command::EditRecord)->trigger();
    ASSERT_EQ(openDialogs().size(), 1);
    // The reference stays good through the refused save, because the dialog remains open until
    // Cancel is clicked.
    AddDialog& dialog = *openDialogs()[0];
    // The row runs from 06:00 to 07:00, so a stop hour of 5 puts the end at 05:00, before the
    // start.
    dialog.eHourComb->setCurrentText("5");
    QTest::mouseClick(dialog.saveCmd, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    // Under the dialog's own title: nothing is being added.
    EXPECT_EQ(boxes.lastTitle(), QString("Edit Record"));
    EXPECT_EQ(boxes.lastText(), QString("Start Time Must Smaller Than Stop Time"));
    EXPECT_EQ(openDialogs().size(), 1);
    EXPECT_EQ(book.list(ListKind::DRM).record(0),
              StationRecord("Radio A", "3995", "06:00-07:00", "Europe"));
    // Cancel keeps the row as it was.
    QTest::mouseClick(dialog.cancelCmd, Qt::LeftButton);
    EXPECT_TRUE(openDialogs().isEmpty());
    // Neither the refused save nor Cancel leaves a step on the undo stack.
    EXPECT_EQ(window.commands()->undoStack().count(), 0);
}

// The action needs exactly one selected row, in a list other than the favourites: none or two rows
// disable it, and so does a single favourite.
TEST_F(KeyboardEdit, EditRecordIsForOneRowOfADialogList) {
    QAction* edit = window.commandAction(Command::EditRecord);
    const struct {
        ListKind kind;
        QVector<int> rows;
        bool enabled;
    } cases[] = {
        {ListKind::DRM, {1}, true}, {ListKind::DRM, {0, 1}, false},    {ListKind::AM, {}, false},
        {ListKind::FM, {0}, true},  {ListKind::Favourite, {0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        window.tabs()->setCurrentIndex(static_cast<int>(c.kind));
        // Rows are added to the selection one at a time below, so whatever was selected before has
        // to be cleared for the number of rows to be right.
        view(c.kind)->clearSelection();
        for (int row : c.rows)
            view(c.kind)->selectionModel()->select(
                view(c.kind)->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EXPECT_EQ(edit->isEnabled(), c.enabled);
    }
    // The favourites' third column opens nothing: they have no add dialog.
    startAt(ListKind::Favourite, 0, 2);
    // Column 2 opens the dialog in the DRM list; here the same key opens neither the dialog nor
    // the inline editor.
    press("F2");
    EXPECT_TRUE(openDialogs().isEmpty());
    EXPECT_FALSE(window.editorShown());
}
