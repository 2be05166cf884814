#include <gtest/gtest.h>

#include "RuleTestPrinting.h"
#include "support/FakeListWindow.h"
#include "support/TestCommands.h"
#include "support/MessageRecorder.h"
#include "commands/CellEditing.h"

namespace {

// Records what BeginEdit asks of the window's editor and column widths.
class FakeEditorHost : public CellEditorHost {
public:
    QVector<double> widths[ListKindCount];
    int resets = 0;
    struct Shown {
        ListKind kind;
        int row;
        QString text;
    };
    QVector<Shown> shown;

    void resetColumnWidths() override {
        ++resets;
        for (ListKind kind : AllListKinds)
            widths[static_cast<int>(kind)] = StandardColumnWidths(kind, 500);
    }
    QVector<double> columnWidths(ListKind kind) const override {
        return widths[static_cast<int>(kind)];
    }
    void showEditor(ListKind kind, int row, const QString& text) override {
        shown.append({kind, row, text});
    }
};

struct EditFixture {
    StationBook book;
    FakeListWindow window{book};
    FakeEditorHost host;
    EditValues edit;

    EditFixture() {
        book.list(ListKind::DRM).append({"Radio A", "3995", "06:00-07:00", "Europe"});
        book.list(ListKind::DRM).append({"Radio B", "5990", "08:00-09:00", "Asia"});
        book.list(ListKind::AM).append({"AM One", "810", "MW"});
        book.list(ListKind::FM).append({"FM One", "88.5", "VHF"});
        book.list(ListKind::Favourite).append({"Fav A", "810  kHz", "AM"});
        book.list(ListKind::Favourite).append({"Fav F", "99.5  MHz", "FM"});
    }
    void select(ListKind kind, QVector<int> rows, int current) {
        window.selection[kind] = rows;
        window.current[kind] = current;
    }
};

}  // namespace

TEST(CellEditing, LocateColumnByRoundedEdges) {
    // Edges: 100, 200, 300 (halves to even) and, for the DRM list, 467.
    const QVector<double> drm{100.5, 100.4, 99.5, 166.9};
    const QVector<double> am{100.5, 100.4, 99.5};
    const struct {
        ListKind kind;
        float x;
        int column;
        int width;
        double left;  // 7 where the previous left must stay
    } cases[] = {
        {ListKind::DRM, -1.0f, -1, -1, 7},     {ListKind::DRM, -0.01f, -1, -1, 7},
        {ListKind::DRM, 0, 1, 100, 0},         {ListKind::DRM, 99.9f, 1, 100, 0},
        {ListKind::DRM, 100, 2, 100, 100},     {ListKind::DRM, 199, 2, 100, 100},
        {ListKind::DRM, 200, 3, 100, 200},     {ListKind::DRM, 300, 4, 167, 300},
        {ListKind::DRM, 466.9f, 4, 167, 300},  {ListKind::DRM, 467, -1, -1, 7},
        {ListKind::AM, 299.5f, 3, 100, 200},   {ListKind::AM, 300, -1, -1, 7},
        {ListKind::Favourite, 150, 2, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " x " << c.x);
        EditValues edit;
        edit.editColumnLeft = 7;
        LocateColumn(c.kind, c.kind == ListKind::DRM ? drm : am, c.x, edit);
        EXPECT_EQ(edit.editColumn, c.column);
        EXPECT_EQ(edit.editColumnWidth, c.width);
        EXPECT_DOUBLE_EQ(edit.editColumnLeft, c.left);
    }
}

TEST(CellEditing, StandardWidths) {
    EXPECT_EQ(StandardColumnWidths(ListKind::DRM, 600), (QVector<double>{120, 120, 120, 200}));
    EXPECT_EQ(StandardColumnWidths(ListKind::FM, 310), (QVector<double>{100, 100, 100}));
    EXPECT_EQ(StandardColumnWidths(ListKind::Favourite, 620), (QVector<double>{200, 200, 200}));
}

TEST(CellEditing, EditorTexts) {
    const StationRecord fav{"Fav A", "810  kHz", "AM"};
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
        {ListKind::DRM, 0, 1, 1, "Radio B"},      // pointer never moved: column 1
        {ListKind::DRM, 100, 1, 2, "5990"},       // DRM columns of 100 at width 500
        {ListKind::DRM, 400, 0, 4, "Europe"},
        {ListKind::AM, 170, 0, 2, "810"},         // 161.29 wide at width 500
        {ListKind::Favourite, 200, 0, 2, "810"},  // unit suffix dropped
        {ListKind::Favourite, 200, 1, 2, "99.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EditFixture f;
        f.select(c.kind, {c.row}, c.row);
        f.edit.pointerX = c.pointerX;
        TestCommands(f.book, f.window).beginEdit(c.kind, f.host, f.edit);
        EXPECT_EQ(f.host.resets, 1);
        EXPECT_EQ(f.edit.editRow, c.row + 1);
        EXPECT_EQ(f.edit.editColumn, c.column);
        ASSERT_EQ(f.host.shown.size(), 1);
        EXPECT_EQ(f.host.shown[0].kind, c.kind);
        EXPECT_EQ(f.host.shown[0].row, c.row);
        EXPECT_EQ(f.host.shown[0].text, QString(c.text));
        EXPECT_EQ(f.window.statusText(), QString("Press 'Enter' Key To Save Modify"));
    }
}

TEST(CellEditing, BeginEditStopsSilently) {
    const struct {
        const char* name;
        QVector<int> selected;
        int current;
        qint16 pointerX;
        int resets;
    } cases[] = {
        {"no selection", {}, 0, 0, 0},
        {"current row not selected", {1}, 0, 0, 1},
        {"no current row", {0}, -1, 0, 1},
        {"third column", {0}, 0, 250, 1},
        {"right of the last column", {0}, 0, 490, 1},
        {"left of the first column", {0}, 0, -3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        f.select(ListKind::DRM, c.selected, c.current);
        f.edit.pointerX = c.pointerX;
        TestCommands(f.book, f.window).beginEdit(ListKind::DRM, f.host, f.edit);
        EXPECT_EQ(f.host.resets, c.resets);
        EXPECT_TRUE(f.host.shown.isEmpty());
        EXPECT_TRUE(f.window.statusTexts.isEmpty());
    }
}

TEST(CellEditing, CommitGoesToThePageOnView) {
    EditFixture f;
    MessageRecorder boxes;
    f.edit.editRow = 1;
    f.edit.editColumn = 2;

    f.window.page = 1;
    TestCommands(f.book, f.window).commitEdit("1710", f.edit);
    EXPECT_EQ(f.book.list(ListKind::AM).record(0), StationRecord("AM One", "1710", "MW"));
    EXPECT_EQ(f.window.focused, QVector<ListKind>{ListKind::AM});

    f.window.page = 3;
    TestCommands(f.book, f.window).commitEdit("820", f.edit);
    EXPECT_EQ(f.book.list(ListKind::Favourite).record(0), StationRecord("Fav A", "820  kHz", "AM"));

    // A refusal still hands the focus back to the list.
    f.window.page = 0;
    TestCommands(f.book, f.window).commitEdit("1", f.edit);
    EXPECT_EQ(f.book.list(ListKind::DRM).record(0).cell(1), QString("3995"));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(f.window.focused,
              (QVector<ListKind>{ListKind::AM, ListKind::Favourite, ListKind::DRM}));

    f.window.page = 6;
    TestCommands(f.book, f.window).commitEdit("999", f.edit);
    EXPECT_EQ(f.window.focused.size(), 3);
    EXPECT_EQ(boxes.count(), 1);
}
