/*
 * Drives the editing of list cells in the main window with mouse, keyboard and clipboard events,
 * then checks the editor, the status line, the message boxes and the book. An edit takes its row
 * from the list's selection and its column from where the pointer last moved, so the helpers send
 * a mouse move before they double-click. Enter or a loss of focus commits the text, and a refused
 * value raises a box, which the recorder collects. Tables of cases run over one window and one
 * book, so a later case sees what an earlier one wrote.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "commands/CommandTable.h"
#include "support/MessageRecorder.h"
#include "support/RuleTestPrinting.h"
#include "support/widgets/TestWindow.h"
#include "widgets/AddDialog.h"
#include "widgets/MainWindow.h"
#include "widgets/QtMessageResponder.h"

namespace {

// The ranges leave a gap between 288 and 522, which is where the refused 400 falls.
const char* const AMRange = "Out of range: LW(150-288) kHz,MW(522-1710)kHz,SW(1710-30000)kHz!";

// The real window over a small book, shown and active so that focus moves as
// it does for the user.
class CellEditTest : public testing::Test {
protected:
    // A favourite keeps its unit in the frequency cell, two spaces after the number, and its band
    // in the third cell. The editor shows and takes the bare number only.
    CellEditTest() : window(book) {
        book.list(ListKind::DRM).append({"Radio A", "3995", "06:00-07:00", "Europe"});
        book.list(ListKind::DRM).append({"Radio B", "5990", "08:00-09:00", "Asia"});
        book.list(ListKind::AM).append({"AM One", "810", "MW"});
        book.list(ListKind::AM).append({"AM Two", "198", "LW"});
        book.list(ListKind::FM).append({"FM One", "88.5", "VHF"});
        book.list(ListKind::FM).append({"FM Two", "99", "VHF"});
        book.list(ListKind::Favourite).append({"Fav A", "810  kHz", "AM"});
        book.list(ListKind::Favourite).append({"Fav F", "88.5  MHz", "FM"});
        window.show();
        // Qt reports no focus widget while none of the application's windows is active, so the
        // focus checks depend on this.
        QApplication::setActiveWindow(&window);
    }

    QTableView* view(ListKind kind) { return window.listView(kind); }
    // The kind's value serves as the tab index, so the tabs have to stand in the order of
    // ListKind.
    void showPage(ListKind kind) { window.tabs()->setCurrentIndex(static_cast<int>(kind)); }
    QPoint cellPoint(ListKind kind, int row, int column) {
        return view(kind)->visualRect(view(kind)->model()->index(row, column)).center();
    }
    // Sends the move straight to the viewport, so the result doesn't depend on where the real
    // cursor is. Without this step the window would use the column of an earlier move, or the
    // first one if there was none.
    void hover(ListKind kind, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, view(kind)->viewport()->mapToGlobal(at),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view(kind)->viewport(), &move);
    }
    // Moves the pointer over the cell and double-clicks it, as the user does.
    void doubleClickCell(ListKind kind, int row, int column) {
        showPage(kind);
        const QPoint at = cellPoint(kind, row, column);
        hover(kind, at);
        QTest::mouseDClick(view(kind)->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view(kind)->viewport(), Qt::LeftButton, {}, at);
    }
    // Types key by key, so the editor's limits act on the text as they do for a user.
    void retype(const QString& text) {
        window.editor()->clear();
        QTest::keyClicks(window.editor(), text);
    }
    // visualRect() answers in the viewport's coordinates while the editor's geometry is in the
    // window's, so the corner is mapped before the two are compared.
    QRect cellRectInWindow(ListKind kind, int row, int column) {
        const QRect rect = view(kind)->visualRect(view(kind)->model()->index(row, column));
        return QRect(view(kind)->viewport()->mapTo(&window, rect.topLeft()), rect.size());
    }

    // The window is built from the book, so the book has to be declared first; it then also
    // outlives the window.
    StationBook book;
    TestWindow window;
    MessageRecorder boxes;
};

}  // namespace

// The order of the cases matters: the third one edits the row the first one renamed and so expects
// "A.B.C" in it. The AM cases show the band following the new frequency: 198 to 1710 turns LW into
// MW, and 810 to 1711 turns MW into SW. The favourites get their unit back after the typed number,
// so "820" is stored as "820  kHz".
TEST_F(CellEditTest, DoubleClickTypeEnter) {
    const struct {
        ListKind kind;
        int row;
        int column;  // 0-based, as the view counts
        const char* shown;
        const char* typed;
        StationRecord expected;
    } cases[] = {
        {ListKind::DRM, 1, 0, "Radio B", "A.B.C", {"A.B.C", "5990", "08:00-09:00", "Asia"}},
        {ListKind::DRM, 0, 1, "3995", "0150", {"Radio A", "0150", "06:00-07:00", "Europe"}},
        {ListKind::DRM, 1, 3, "Asia", "Pacific", {"A.B.C", "5990", "08:00-09:00", "Pacific"}},
        {ListKind::AM, 1, 1, "198", "1710", {"AM Two", "1710", "MW"}},
        {ListKind::AM, 0, 1, "810", "1711", {"AM One", "1711", "SW"}},
        {ListKind::FM, 0, 1, "88.5", "108.00", {"FM One", "108.00", "VHF"}},
        {ListKind::Favourite, 0, 1, "810", "820", {"Fav A", "820  kHz", "AM"}},
        {ListKind::Favourite, 1, 1, "88.5", "99.5", {"Fav F", "99.5  MHz", "FM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        doubleClickCell(c.kind, c.row, c.column);
        ASSERT_TRUE(window.editorShown());
        EXPECT_EQ(window.editor()->text(), QString(c.shown));
        // The editor has to cover its cell exactly.
        EXPECT_EQ(window.editor()->geometry(), cellRectInWindow(c.kind, c.row, c.column));
        EXPECT_EQ(QApplication::focusWidget(), window.editor());
        EXPECT_EQ(window.statusText(), QString("Press 'Enter' Key To Save Modify"));
        retype(c.typed);
        QTest::keyClick(window.editor(), Qt::Key_Return);
        EXPECT_FALSE(window.editorShown());
        EXPECT_EQ(book.list(c.kind).record(c.row), c.expected);
        // The focus goes back to the list, so the keyboard works on the rows again after a commit.
        EXPECT_EQ(QApplication::focusWidget(), view(c.kind));
        EXPECT_EQ(boxes.count(), 0);
    }
}

// A refusal ends the edit as well: after the box the editor is gone and the record still has its
// old frequency and band.
TEST_F(CellEditTest, RefusedValueLeavesTheCell) {
    doubleClickCell(ListKind::AM, 0, 1);
    ASSERT_TRUE(window.editorShown());
    retype("400");
    QTest::keyClick(window.editor(), Qt::Key_Enter);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QString(AMRange));
    EXPECT_EQ(boxes.lastTitle(), QString("Tunebook_Veltro-60"));
    EXPECT_EQ(book.list(ListKind::AM).record(0), StationRecord("AM One", "810", "MW"));
    EXPECT_FALSE(window.editorShown());
}

TEST_F(CellEditTest, FocusLossCommitsOnce) {
    doubleClickCell(ListKind::DRM, 0, 0);
    ASSERT_TRUE(window.editorShown());
    retype("   ");
    // A click on another row takes the focus from the editor first.
    QTest::mouseClick(view(ListKind::DRM)->viewport(), Qt::LeftButton, {},
                      cellPoint(ListKind::DRM, 1, 1));
    EXPECT_FALSE(window.editorShown());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QString("Input can't be all space"));
    EXPECT_EQ(window.statusText(), QString("Press 'Delete' Key To Delete "));
    // The refused edit is over by now. Another focus loss and an Enter sent to the hidden editor
    // must not commit it again, which a second box would show.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(window.editor(), &out);
    QTest::keyClick(window.editor(), Qt::Key_Return);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(book.list(ListKind::DRM).record(0).cell(0), QString("Radio A"));

    // An accepted value is written by the focus loss as well.
    doubleClickCell(ListKind::DRM, 1, 0);
    ASSERT_TRUE(window.editorShown());
    retype("Radio C");
    QTest::mouseClick(view(ListKind::DRM)->viewport(), Qt::LeftButton, {},
                      cellPoint(ListKind::DRM, 0, 1));
    EXPECT_FALSE(window.editorShown());
    EXPECT_EQ(book.list(ListKind::DRM).record(1).cell(0), QString("Radio C"));
    EXPECT_EQ(boxes.count(), 1);
}

// Escape neither closes the editor nor restores the old name: the typed text stays, and the Enter
// that follows writes it.
TEST_F(CellEditTest, NoKeyDiscards) {
    doubleClickCell(ListKind::FM, 1, 0);
    ASSERT_TRUE(window.editorShown());
    retype("Jazz");
    QTest::keyClick(window.editor(), Qt::Key_Escape);
    EXPECT_TRUE(window.editorShown());
    QTest::keyClick(window.editor(), Qt::Key_Return);
    EXPECT_EQ(book.list(ListKind::FM).record(1).cell(0), QString("Jazz"));
}

TEST_F(CellEditTest, ThirdColumnOpensNoEditorButResetsWidths) {
    // The third column sized by hand keeps its left edge, so the pointer near
    // that edge lies over the third column before and after the reset.
    for (ListKind kind : AllListKinds) view(kind)->horizontalHeader()->resizeSection(2, 17);
    for (ListKind kind : AllListKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        showPage(kind);
        QHeaderView* header = view(kind)->horizontalHeader();
        // Five pixels past the left edge is still inside the third column, which was made 17 wide;
        // the height is that of the first row.
        const QPoint at(header->sectionViewportPosition(2) + 5, cellPoint(kind, 0, 0).y());
        hover(kind, at);
        QTest::mouseDClick(view(kind)->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view(kind)->viewport(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(window.editorShown());
        // editColumn() counts from 1, while the header's sections count from 0, so section 2 is
        // column 3.
        EXPECT_EQ(window.editColumn(), 3);
        // No cell editor takes it: Edit Record offers the whole row instead,
        // where the add dialog adds (not for the favourites).
        AddDialog* record = window.findChild<AddDialog*>();
        EXPECT_EQ(record != nullptr, kind != ListKind::Favourite);
        if (record) {
            EXPECT_EQ(record->windowTitle(), QString("Edit Record"));
            EXPECT_EQ(record->editRow(), 0);
            record->reject();
            // Deleted at once, because findChild() on the next page could otherwise still find
            // this dialog.
            delete record;
        }
    }
    EXPECT_EQ(book.list(ListKind::DRM).record(0),
              StationRecord("Radio A", "3995", "06:00-07:00", "Europe"));
    for (ListKind kind : AllListKinds) {
        // The third column's standard share is a fifth of the view for DRM and 1/3.1 for the
        // others: a width of 620 would give 124 and 200. DRM has a fourth column, so its third one
        // isn't stretched and matches exactly.
        const double divisor = kind == ListKind::DRM ? 5.0 : 3.1;
        const int standard = static_cast<int>(view(kind)->width() / divisor);
        if (kind == ListKind::DRM) {
            EXPECT_EQ(view(kind)->columnWidth(2), standard);
        } else {
            // The last column: it reaches the view's edge.
            EXPECT_GE(view(kind)->columnWidth(2), standard);
            EXPECT_EQ(view(kind)->horizontalHeader()->sectionViewportPosition(2) +
                          view(kind)->columnWidth(2),
                      view(kind)->viewport()->width());
        }
    }
    EXPECT_EQ(boxes.count(), 0);
    // This hint appears when a cell edit starts, so its absence confirms that none did.
    EXPECT_NE(window.statusText(), QString("Press 'Enter' Key To Save Modify"));
}

// Starting an edit resets the widths in the other lists too: the edit is in the DRM list, yet the
// FM column goes from 300 back to its standard width.
TEST_F(CellEditTest, HandSizedColumnReturnsWhenAnEditStarts) {
    QHeaderView* fm = view(ListKind::FM)->horizontalHeader();
    fm->resizeSection(1, 300);
    doubleClickCell(ListKind::DRM, 0, 0);
    ASSERT_TRUE(window.editorShown());
    EXPECT_EQ(fm->sectionSize(1), static_cast<int>(view(ListKind::FM)->width() / 3.1));
    QTest::keyClick(window.editor(), Qt::Key_Return);
}

// The limit depends on the list and the column: six characters for an FM frequency, five for an AM
// or a favourite's one, ten for the DRM text cells. A favourite can therefore hold "108.0" but not
// "108.00", which fits in the FM list.
TEST_F(CellEditTest, EditorLimits) {
    const struct {
        ListKind kind;
        int row;
        int column;
        const char* typed;
        const char* kept;
    } cases[] = {
        {ListKind::FM, 0, 1, "108.001", "108.00"},
        {ListKind::AM, 0, 1, "1234567", "12345"},
        {ListKind::Favourite, 1, 1, "108.00", "108.0"},
        {ListKind::DRM, 0, 0, "ABCDEFGHIJKL", "ABCDEFGHIJ"},
        {ListKind::DRM, 0, 3, "ABCDEFGHIJKL", "ABCDEFGHIJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        doubleClickCell(c.kind, c.row, c.column);
        ASSERT_TRUE(window.editorShown());
        retype(c.typed);
        EXPECT_EQ(window.editor()->text(), QString(c.kept));
        window.hideEditor();
    }
}

// No mouse move has been sent, so there is no pointer column to use and the edit falls back to the
// first one. The row comes from the selection, hence "AM Two".
TEST_F(CellEditTest, EnterBeforeThePointerMovedEditsColumnOne) {
    showPage(ListKind::AM);
    QTableView* am = view(ListKind::AM);
    am->setCurrentIndex(am->model()->index(1, 0));
    am->setFocus();
    QTest::keyClick(am, Qt::Key_Return);
    ASSERT_TRUE(window.editorShown());
    EXPECT_EQ(window.editor()->text(), QString("AM Two"));
    EXPECT_EQ(window.editor()->geometry(), cellRectInWindow(ListKind::AM, 1, 0));
}

// The menu command works on the page on view, in the pointer's column. The pointer rests on the
// second column, so the editor opens with "810" and not with the name, but only once a row is
// selected.
TEST_F(CellEditTest, EditCommandUsesThePageOnView) {
    showPage(ListKind::Favourite);
    QTableView* fav = view(ListKind::Favourite);
    hover(ListKind::Favourite, cellPoint(ListKind::Favourite, 0, 1));
    window.menuAction("Edt")->trigger();
    EXPECT_FALSE(window.editorShown());  // no row selected yet

    fav->setCurrentIndex(fav->model()->index(0, 0));
    window.menuAction("Edt")->trigger();
    ASSERT_TRUE(window.editorShown());
    EXPECT_EQ(window.editor()->text(), QString("810"));
}

// NoUpdate moves the current index to the second row and leaves the first one selected. When the
// two disagree, it is unclear which row is meant, and beginEdit() opens nothing.
TEST_F(CellEditTest, CurrentRowNotSelectedStartsNothing) {
    showPage(ListKind::DRM);
    QTableView* drm = view(ListKind::DRM);
    drm->setCurrentIndex(drm->model()->index(0, 0));
    drm->selectionModel()->setCurrentIndex(drm->model()->index(1, 0),
                                           QItemSelectionModel::NoUpdate);
    ASSERT_EQ(window.selectedRows(ListKind::DRM), QVector<int>{0});
    window.beginEdit(ListKind::DRM);
    EXPECT_FALSE(window.editorShown());
}

TEST_F(CellEditTest, AddNewOpensTheDialogOverADisabledWindow) {
    showPage(ListKind::AM);
    window.menuAction("AddNew")->trigger();
    AddDialog* dialog = window.findChild<AddDialog*>("addForm");
    ASSERT_NE(dialog, nullptr);
    // The main window is blocked by being disabled, so whatever closes the dialog has to enable it
    // again; the check after the save covers that.
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), QString("Add List--[AM List]"));
    // The dialog's boxes belong to the disabled window yet must take the answer.
    const auto box = QtMessageResponder(&window).makeBox({"Add List", "x", MessageButtons::Ok});
    box->show();
    EXPECT_TRUE(box->isEnabled());
    box->close();
    QTest::keyClicks(dialog->txtLabel, "New");
    QTest::keyClicks(dialog->txtFreq, "1710");
    QTest::mouseClick(dialog->saveCmd, Qt::LeftButton);
    EXPECT_TRUE(window.isEnabled());
    ASSERT_EQ(book.list(ListKind::AM).count(), 3);
    // The band edge 1710 is filed as SW when added through this dialog, whereas typing 1710 into a
    // cell gives MW, as DoubleClickTypeEnter expects. A change to the band rule has to consider
    // both paths.
    EXPECT_EQ(book.list(ListKind::AM).record(2), StationRecord("New", "1710", "SW"));
    EXPECT_EQ(window.statusText(), QString("Total Number Of AM List: 3"));
    EXPECT_EQ(boxes.count(), 0);

    showPage(ListKind::Favourite);
    // The item is off on this page; the command itself still refuses.
    EXPECT_FALSE(window.menuAction("AddNew")->isEnabled());
    // RunCommand() goes past the greyed menu item, so the command has to check the page itself. It
    // must also leave the window enabled, since no dialog is there to enable it later.
    RunCommand(window, Command::AddNew);
    EXPECT_TRUE(window.isEnabled());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QString("Max number of each list is 256!"));
}

// The order decides which record is written. If the sort ran first, descending by the old names,
// "Radio B" would move to the first row and "Zulu" would land on its 5990 record.
TEST_F(CellEditTest, HeaderClickCommitsTheEditBeforeSorting) {
    doubleClickCell(ListKind::DRM, 0, 0);
    ASSERT_TRUE(window.editorShown());
    retype("Zulu");
    // The press hands the focus to the list, which commits the edit first.
    QHeaderView* header = view(ListKind::DRM)->horizontalHeader();
    const QPoint programme(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, programme);
    EXPECT_FALSE(window.editorShown());
    // The typed name went to the record it was typed over, which the descending
    // sort then put first; no other record took it.
    const StationList& drm = book.list(ListKind::DRM);
    EXPECT_EQ(drm.record(0), StationRecord("Zulu", "3995", "06:00-07:00", "Europe"));
    EXPECT_EQ(drm.record(1), StationRecord("Radio B", "5990", "08:00-09:00", "Asia"));
}

// QLineEdit keeps a pasted line break, tab or other control in its text (it
// only shows them as spaces); the editor makes them spaces before they can
// reach the list, through the real clipboard.
TEST_F(CellEditTest, PastedControlsBecomeSpaces) {
    // Built from a QChar because a NUL inside a string literal would end the text there.
    const QString nul(QChar(0));
    const struct {
        const char* name;
        ListKind kind;
        int row;
        int column;
        // Some cases join two literals to end a hex escape: in "\x7Fd" the d would be read as a
        // further hex digit, and likewise the F after "\x01".
        QString pasted;
        // Each control turns into one space, so CR LF gives two. The length limit still holds for
        // a paste: "ab\ncdefghijkl" has 13 characters and is cut to the ten of "ab cdefghi".
        QString kept;
    } cases[] = {
        {"line feed", ListKind::DRM, 0, 0, "Radio\nX", "Radio X"},
        {"CR LF", ListKind::DRM, 1, 3, "Far\r\nEast", "Far  East"},
        {"tab, NUL, DEL, ESC", ListKind::AM, 0, 0,
         "a\tb" + nul +
             "c\x7F"
             "d\x1B",
         "a b c d "},
        {"longer than the limit", ListKind::DRM, 0, 0, "ab\ncdefghijkl", "ab cdefghi"},
        {"favourite", ListKind::Favourite, 1, 0,
         "\x01"
         "Fav\n",
         " Fav "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doubleClickCell(c.kind, c.row, c.column);
        ASSERT_TRUE(window.editorShown());
        window.editor()->clear();
        QGuiApplication::clipboard()->setText(c.pasted);
        // Makes sure that the clipboard hands the controls back unchanged; otherwise the case
        // would prove nothing about the editor.
        ASSERT_EQ(QGuiApplication::clipboard()->text(), c.pasted);
        QTest::keyClick(window.editor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(window.editor()->text(), c.kept);
        QTest::keyClick(window.editor(), Qt::Key_Return);
        EXPECT_FALSE(window.editorShown());
        // Spaces at the ends aren't trimmed on the way into the list: the favourite is stored as "
        // Fav ".
        EXPECT_EQ(book.list(c.kind).text(c.row, c.column), c.kept);
        EXPECT_EQ(boxes.count(), 0);
    }
}

// Text inserted at the cursor (as a drop or an input method puts it) is made
// plain the same way, and what stands around it is kept.
TEST_F(CellEditTest, InsertedControlsBecomeSpaces) {
    doubleClickCell(ListKind::DRM, 1, 0);
    ASSERT_TRUE(window.editorShown());
    // Position 5 is right after "Radio". The two inserted spaces join the one already there,
    // making three, and the cursor ends behind them at 7.
    window.editor()->setCursorPosition(5);
    window.editor()->insert("\n\t");
    EXPECT_EQ(window.editor()->text(), QString("Radio   B"));
    EXPECT_EQ(window.editor()->cursorPosition(), 7);
}

// The last column is drawn to the view's edge, but the pointer is over it only
// up to its standard width: beyond that, neither a double-click nor Enter
// starts an edit, and nothing else opens in its place.
TEST_F(CellEditTest, StretchOfTheLastColumnStartsNoEdit) {
    const struct {
        const char* name;
        ListKind kind;
        int fromStandardEnd;  // pointer x relative to the last column's standard right edge
        bool byEnter;
        bool editorShown;
        // Counted from 1, with -1 when the pointer is over no column.
        int editColumn;
    } cases[] = {
        {"DRM, double-click just inside", ListKind::DRM, -3, false, true, 4},
        {"DRM, double-click just beyond", ListKind::DRM, 2, false, false, -1},
        {"DRM, Enter just inside", ListKind::DRM, -3, true, true, 4},
        {"DRM, Enter just beyond", ListKind::DRM, 2, true, false, -1},
        {"AM, double-click beyond", ListKind::AM, 2, false, false, -1},
        {"FM, Enter beyond", ListKind::FM, 2, true, false, -1},
        {"favourites, double-click beyond", ListKind::Favourite, 2, false, false, -1},
    };
    // The standard widths add up to less than the view's width, so a wide window leaves a strip at
    // the right which the last column fills.
    window.resize(1000, window.height());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showPage(c.kind);
        QTableView* list = view(c.kind);
        QHeaderView* header = list->horizontalHeader();
        const int last = header->count() - 1;
        // The last column's standard share is a third of the view for DRM and 1/3.1 for the
        // others. At a width of 600 the DRM columns take 120 + 120 + 120 + 200 = 560, leaving 40
        // less whatever the frame and scroll bar take.
        const double divisor = c.kind == ListKind::DRM ? 3.0 : 3.1;
        const int standardEnd =
            header->sectionViewportPosition(last) + static_cast<int>(list->width() / divisor);
        // The case needs the stretch to be there to point into.
        ASSERT_GT(list->viewport()->width(), standardEnd + 4);
        ASSERT_EQ(header->sectionViewportPosition(last) + header->sectionSize(last),
                  list->viewport()->width());
        const QPoint at(standardEnd + c.fromStandardEnd, cellPoint(c.kind, 0, 0).y());
        hover(c.kind, at);
        if (c.byEnter) {
            // Enter needs a selected row to work on, so that a missing editor can only be due to
            // the pointer's place.
            list->setCurrentIndex(list->model()->index(0, 0));
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        }
        EXPECT_EQ(window.editorShown(), c.editorShown);
        EXPECT_EQ(window.editColumn(), c.editColumn);
        EXPECT_EQ(window.findChild<AddDialog*>(), nullptr);
        // Commits the unchanged text, so the next case starts without an open editor; the record
        // check after the loop shows that nothing was altered.
        if (window.editorShown()) QTest::keyClick(window.editor(), Qt::Key_Return);
        // The stretch stays drawn whatever the pointer did.
        EXPECT_EQ(header->sectionViewportPosition(last) + header->sectionSize(last),
                  list->viewport()->width());
    }
    EXPECT_EQ(book.list(ListKind::DRM).record(0),
              StationRecord("Radio A", "3995", "06:00-07:00", "Europe"));
    EXPECT_EQ(boxes.count(), 0);
}
