/*
 * Drives the editing of a single list cell, from opening the editor to committing its text.
 * beginEdit picks the column under the pointer and beginEditCell takes a given one; both need a
 * current row that is selected, fill the EditedCell and ask the host to show the editor.
 * commitEdit then takes the text and the EditedCell and writes to the list of the page on view, or
 * refuses with a message box. Rows and columns in EditedCell count from 1, while the lists and the
 * host count rows from 0.
 */
#include <gtest/gtest.h>

#include "commands/CellEditing.h"
#include "model/ListColumns.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/RuleTestPrinting.h"
#include "support/TestCommands.h"

namespace {

// Records what BeginEdit asks of the window's editor; its columns are 100 wide.
class FakeEditorHost : public CellEditorHost {
public:
    int resets = 0;
    struct Shown {
        ListKind kind;
        int row;
        QString text;
        int column;
    };
    QVector<Shown> shown;
    float pointerX = 0;

    void resetColumnWidths() override { ++resets; }
    // Columns count from 1: 399 / 100 + 1 gives 4. The range is tested before the division because
    // -3 / 100 is 0 in integer arithmetic and would pass for column 1. On the four DRM columns 490
    // is past the end and gives -1.
    int columnUnderPointer(ListKind kind) override {
        const bool over = pointerX >= 0 && pointerX < 100 * ListColumnCount(kind);
        return over ? int(pointerX) / 100 + 1 : -1;
    }
    void showEditor(ListKind kind, int row, int column, const QString& text) override {
        shown.append({kind, row, text, column});
    }
};

// window is built from book, so book has to be declared first. DRM and favourites have two rows,
// AM and FM one, which decides the row numbers that exist in the tests below.
struct EditFixture {
    StationBook book;
    FakeListWindow window{book};
    FakeEditorHost host;
    EditedCell edit;

    EditFixture() {
        book.list(ListKind::DRM).append({"Radio A", "3995", "06:00-07:00", "Europe"});
        book.list(ListKind::DRM).append({"Radio B", "5990", "08:00-09:00", "Asia"});
        book.list(ListKind::AM).append({"AM One", "810", "MW"});
        book.list(ListKind::FM).append({"FM One", "88.5", "VHF"});
        book.list(ListKind::Favourite).append({"Fav A", "810  kHz", "AM"});
        book.list(ListKind::Favourite).append({"Fav F", "99.5  MHz", "FM"});
    }
    // Selection and current row are set separately, because an edit needs a current row that is
    // also among the selected ones.
    void select(ListKind kind, QVector<int> rows, int current) {
        window.selection[kind] = rows;
        window.current[kind] = current;
    }
};

}  // namespace

TEST(CellEditing, EditorTexts) {
    const StationRecord fav{"Fav A", "810  kHz", "AM"};
    // Favourites carry the unit in the frequency cell, and the editor shows just the number; a
    // cell holding nothing but the unit gives an empty text. On the AM list the same text is left
    // whole.
    EXPECT_EQ(EditorText(ListKind::Favourite, fav, 2), QString("810"));
    EXPECT_EQ(EditorText(ListKind::Favourite, fav, 1), QString("Fav A"));
    EXPECT_EQ(EditorText(ListKind::Favourite, {"F", "kHz", "AM"}, 2), QString());
    EXPECT_EQ(EditorText(ListKind::AM, {"A", "810  kHz", "MW"}, 2), QString("810  kHz"));
    EXPECT_EQ(EditorText(ListKind::DRM, {"R", "3995", "06:00-07:00", "Europe"}, 4),
              QString("Europe"));
}

TEST(CellEditing, BeginEditShowsTheCellUnderThePointer) {
    const struct {
        ListKind kind;
        qint16 pointerX;
        int row;
        int column;
        const char* text;
    } cases[] = {
        {ListKind::DRM, 0, 1, 1, "Radio B"},  // pointer never moved: column 1
        {ListKind::DRM, 100, 1, 2, "5990"},
        {ListKind::DRM, 399, 0, 4, "Europe"},
        {ListKind::AM, 170, 0, 2, "810"},
        {ListKind::Favourite, 150, 0, 2, "810"},  // unit suffix dropped
        {ListKind::Favourite, 199, 1, 2, "99.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EditFixture f;
        f.select(c.kind, {c.row}, c.row);
        f.host.pointerX = c.pointerX;
        TestCommands(f.book, f.window).beginEdit(c.kind, f.host, f.edit);
        EXPECT_EQ(f.host.resets, 1);
        EXPECT_EQ(f.edit.editRow, c.row + 1);
        EXPECT_EQ(f.edit.editColumn, c.column);
        ASSERT_EQ(f.host.shown.size(), 1);
        EXPECT_EQ(f.host.shown[0].kind, c.kind);
        EXPECT_EQ(f.host.shown[0].row, c.row);
        EXPECT_EQ(f.host.shown[0].column, c.column);
        EXPECT_EQ(f.host.shown[0].text, QString(c.text));
        EXPECT_EQ(f.window.statusText(), QString("Press 'Enter' Key To Save Modify"));
    }
}

// The row can have gone between the start of an edit and its commit (a delete
// from the other window, an undo): the commit then changes nothing, pushes no
// step and shows no box, whatever the text.
TEST(CellEditing, CommitOnARowThatIsGoneChangesNothing) {
    for (ListKind kind : AllListKinds) {
        // None of these is a row: editRow counts from 1 and the longest list here has two rows, so
        // 3 is past the end, and 0 and -1 lie before the first.
        for (int editRow : {0, 3, -1}) {
            for (const char* text : {"", "X", "7325"}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " row " << editRow
                                                << " '" << text << "'");
                EditFixture f;
                // A second fixture with the same starting rows is the reference for all lists, so
                // a write to the wrong list would show as well.
                const EditFixture untouched;
                MessageRecorder boxes;
                f.window.page = static_cast<int>(kind);
                f.edit.editRow = editRow;
                f.edit.editColumn = 1;
                TestCommands commands(f.book, f.window);
                // The result is true although nothing is written. On a row that exists, an empty
                // programme name gives false and a box.
                EXPECT_TRUE(commands.commitEdit(text, f.edit));
                EXPECT_EQ(boxes.count(), 0);
                EXPECT_EQ(commands.undoStack().count(), 0);
                for (ListKind other : AllListKinds)
                    EXPECT_EQ(f.book.list(other).records(), untouched.book.list(other).records());
            }
        }
    }
}

TEST(CellEditing, BeginEditStopsSilently) {
    const struct {
        const char* name;
        QVector<int> selected;
        int current;
        qint16 pointerX;
        // The check for a selection comes before the widths are reset and the other checks after
        // it, so only the first case leaves the widths alone.
        int resets;
        EditStart start;
    } cases[] = {
        {"no selection", {}, 0, 0, 0, EditStart::NotStarted},
        {"current row not selected", {1}, 0, 0, 1, EditStart::NotStarted},
        {"no current row", {0}, -1, 0, 1, EditStart::NotStarted},
        // The row is there: the caller may offer the whole record instead.
        {"third column", {0}, 0, 250, 1, EditStart::NotInPlace},
        {"right of the last column", {0}, 0, 490, 1, EditStart::NotStarted},
        {"left of the first column", {0}, 0, -3, 1, EditStart::NotStarted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        f.select(ListKind::DRM, c.selected, c.current);
        f.host.pointerX = c.pointerX;
        // Pointer 250 falls in column 3, while 490 and -3 fall in none. NotInPlace needs a row and
        // a column that both exist, so only the first of these gives it.
        EXPECT_EQ(TestCommands(f.book, f.window).beginEdit(ListKind::DRM, f.host, f.edit), c.start);
        EXPECT_EQ(f.host.resets, c.resets);
        EXPECT_TRUE(f.host.shown.isEmpty());
        EXPECT_TRUE(f.window.statusTexts.isEmpty());
    }
}

TEST(CellEditing, BeginEditCellTakesTheGivenColumnNotThePointers) {
    const struct {
        ListKind kind;
        int row;
        int column;
        EditStart start;
        const char* text;  // in the editor, when it opens
    } cases[] = {
        {ListKind::DRM, 1, 1, EditStart::Started, "Radio B"},
        {ListKind::DRM, 0, 2, EditStart::Started, "3995"},
        {ListKind::DRM, 0, 3, EditStart::NotInPlace, nullptr},
        {ListKind::DRM, 1, 4, EditStart::Started, "Asia"},
        {ListKind::AM, 0, 2, EditStart::Started, "810"},
        {ListKind::AM, 0, 3, EditStart::NotInPlace, nullptr},
        {ListKind::AM, 0, 4, EditStart::NotStarted, nullptr},  // no fourth column
        {ListKind::FM, 0, 1, EditStart::Started, "FM One"},
        {ListKind::Favourite, 1, 2, EditStart::Started, "99.5"},
        {ListKind::Favourite, 0, 3, EditStart::NotInPlace, nullptr},
        {ListKind::DRM, 0, 0, EditStart::NotStarted, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.kind) << " row " << c.row << " column " << c.column);
        EditFixture f;
        f.select(c.kind, {c.row}, c.row);
        // The pointer lies over another column; the keyboard's column wins.
        f.host.pointerX = 0;
        EXPECT_EQ(TestCommands(f.book, f.window).beginEditCell(c.kind, c.column, f.host, f.edit),
                  c.start);
        // The widths are reset even when the column can't be edited in place or doesn't exist; a
        // missing selection stops the call earlier.
        EXPECT_EQ(f.host.resets, 1);
        if (c.text) {
            ASSERT_EQ(f.host.shown.size(), 1);
            EXPECT_EQ(f.host.shown[0].row, c.row);
            EXPECT_EQ(f.host.shown[0].text, QString(c.text));
            EXPECT_EQ(f.edit.editColumn, c.column);
            EXPECT_EQ(f.edit.editRow, c.row + 1);
        } else {
            EXPECT_TRUE(f.host.shown.isEmpty());
        }
    }
    // Without a selected row nothing starts and the widths stay.
    EditFixture f;
    f.select(ListKind::DRM, {}, 0);
    EXPECT_EQ(TestCommands(f.book, f.window).beginEditCell(ListKind::DRM, 2, f.host, f.edit),
              EditStart::NotStarted);
    EXPECT_EQ(f.host.resets, 0);
}

TEST(CellEditing, CommitTellsWhetherTheValueWasTaken) {
    const struct {
        int page;
        int column;
        const char* text;
        bool taken;
    } cases[] = {
        {0, 2, "7325", true}, {0, 2, "1", false},  // below the DRM range
        {0, 1, "", false},                         // empty programme
        {1, 2, "810", true},                       // unchanged is taken too
        {2, 2, "200", false},                      // out of the FM range
        {6, 2, "999", false},                      // no list on view
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.text);
        EditFixture f;
        MessageRecorder boxes;
        f.window.page = c.page;
        f.edit.editRow = 1;
        f.edit.editColumn = c.column;
        EXPECT_EQ(TestCommands(f.book, f.window).commitEdit(c.text, f.edit), c.taken);
        // The || binds tighter than ?:, so this expects no box when the value was taken or no list
        // is on view, and one box for each refusal by a list.
        EXPECT_EQ(boxes.count(), c.taken || c.page == 6 ? 0 : 1);
    }
}

TEST(CellEditing, CommitGoesToThePageOnView) {
    EditFixture f;
    MessageRecorder boxes;
    // One EditedCell serves all four commits: row 1, column 2. Only the page and the text change
    // between them, so the page alone picks the list.
    f.edit.editRow = 1;
    f.edit.editColumn = 2;

    f.window.page = 1;
    TestCommands(f.book, f.window).commitEdit("1710", f.edit);
    // Only the frequency cell is written; the band keeps its MW.
    EXPECT_EQ(f.book.list(ListKind::AM).record(0), StationRecord("AM One", "1710", "MW"));
    EXPECT_EQ(f.window.focused, QVector<ListKind>{ListKind::AM});

    f.window.page = 3;
    TestCommands(f.book, f.window).commitEdit("820", f.edit);
    // The text is a bare number, and the commit puts the record's unit back: 820 becomes 820  kHz.
    EXPECT_EQ(f.book.list(ListKind::Favourite).record(0), StationRecord("Fav A", "820  kHz", "AM"));

    // A refusal still hands the focus back to the list.
    f.window.page = 0;
    TestCommands(f.book, f.window).commitEdit("1", f.edit);
    // Columns count from 1 and cells from 0, so column 2 is cell(1).
    EXPECT_EQ(f.book.list(ListKind::DRM).record(0).cell(1), QString("3995"));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(f.window.focused,
              (QVector<ListKind>{ListKind::AM, ListKind::Favourite, ListKind::DRM}));

    // With no list on view there is nothing to write, focus or report: the three focus entries and
    // the single box come from the commits above.
    f.window.page = 6;
    TestCommands(f.book, f.window).commitEdit("999", f.edit);
    EXPECT_EQ(f.window.focused.size(), 3);
    EXPECT_EQ(boxes.count(), 1);
}
