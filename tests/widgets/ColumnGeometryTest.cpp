/*
 * Checks how a horizontal position is turned into a column, its width and its left edge, and how a
 * list's width is shared out among its columns.
 */
#include <gtest/gtest.h>

#include "widgets/ColumnGeometry.h"

// The widths are rounded one by one before they are added; rounding the running sum 200.9 would
// put the second edge at 201. A left edge belongs to its column and a right edge to the next: 199
// is column 2, 200 is column 3.
TEST(ColumnGeometry, LocateColumnByRoundedEdges) {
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
        {ListKind::DRM, -1.0f, -1, -1, 7},       {ListKind::DRM, -0.01f, -1, -1, 7},
        {ListKind::DRM, 0, 1, 100, 0},           {ListKind::DRM, 99.9f, 1, 100, 0},
        {ListKind::DRM, 100, 2, 100, 100},       {ListKind::DRM, 199, 2, 100, 100},
        {ListKind::DRM, 200, 3, 100, 200},       {ListKind::DRM, 300, 4, 167, 300},
        {ListKind::DRM, 466.9f, 4, 167, 300},    {ListKind::DRM, 467, -1, -1, 7},
        {ListKind::AM, 299.5f, 3, 100, 200},     {ListKind::AM, 300, -1, -1, 7},
        {ListKind::Favourite, 150, 2, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " x " << c.x);
        EditValues edit;
        // A miss sets column and width to -1 but leaves this value alone.
        edit.editColumnLeft = 7;
        LocateColumn(c.kind, c.kind == ListKind::DRM ? drm : am, c.x, edit);
        EXPECT_EQ(edit.editColumn, c.column);
        EXPECT_EQ(edit.editColumnWidth, c.width);
        EXPECT_DOUBLE_EQ(edit.editColumnLeft, c.left);
    }
}

TEST(ColumnGeometry, StandardWidths) {
    // DRM: 600 / 5 = 120 and 600 / 3 = 200; the other lists divide by 3.1.
    EXPECT_EQ(StandardColumnWidths(ListKind::DRM, 600), (QVector<double>{120, 120, 120, 200}));
    EXPECT_EQ(StandardColumnWidths(ListKind::FM, 310), (QVector<double>{100, 100, 100}));
    EXPECT_EQ(StandardColumnWidths(ListKind::Favourite, 620), (QVector<double>{200, 200, 200}));
}
