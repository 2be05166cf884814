/*
 * Checks which cells can be edited in place and how Tab and Shift+Tab move between them. The first
 * test fixes the open columns of each list, the second fixes single steps from chosen cells, and
 * the third walks whole lists to show that the steps fit together. No window or book is needed:
 * the functions get the list kind, the row count and a position as plain values.
 */
#include <gtest/gtest.h>

#include "commands/EditableCells.h"

TEST(EditableCells, WhichColumnsTheEditorTakes) {
    const struct {
        ListKind kind;
        // Indexed directly by column number, so slot 0 has to stay as the "no column" entry or the
        // others would shift by one.
        bool editable[5];  // columns 0 (none) .. 4
    } cases[] = {
        {ListKind::DRM, {false, true, true, false, true}},
        {ListKind::AM, {false, true, true, false, false}},
        {ListKind::FM, {false, true, true, false, false}},
        {ListKind::Favourite, {false, true, true, false, false}},
    };
    for (const auto& c : cases)
        for (int column = 0; column <= 4; ++column)
            EXPECT_EQ(EditableInPlace(c.kind, column), c.editable[column])
                << int(c.kind) << " column " << column;
}

// The starting cell need not be editable itself: from DRM column 3 a step Next gives column 4.
// Steps cross row ends but never wrap around the list, so the first and last cells have no
// neighbour outwards, and neither has a position in an empty list or past its end.
TEST(EditableCells, TabAndShiftTabWalkTheEditableCells) {
    const struct {
        const char* name;
        ListKind kind;
        int rows;
        CellPosition from;
        CellStep step;
        std::optional<CellPosition> expected;
    } cases[] = {
        {"DRM programme to frequency",
         ListKind::DRM,
         3,
         {0, 1},
         CellStep::Next,
         CellPosition{0, 2}},
        {"DRM frequency skips the time",
         ListKind::DRM,
         3,
         {0, 2},
         CellStep::Next,
         CellPosition{0, 4}},
        {"DRM target to the next row",
         ListKind::DRM,
         3,
         {0, 4},
         CellStep::Next,
         CellPosition{1, 1}},
        {"DRM back over the time",
         ListKind::DRM,
         3,
         {1, 4},
         CellStep::Previous,
         CellPosition{1, 2}},
        {"DRM back to the row before",
         ListKind::DRM,
         3,
         {1, 1},
         CellStep::Previous,
         CellPosition{0, 4}},
        {"DRM from the time itself", ListKind::DRM, 3, {2, 3}, CellStep::Next, CellPosition{2, 4}},
        {"DRM past the last cell", ListKind::DRM, 3, {2, 4}, CellStep::Next, std::nullopt},
        {"DRM before the first cell", ListKind::DRM, 3, {0, 1}, CellStep::Previous, std::nullopt},
        {"AM frequency to the next row",
         ListKind::AM,
         2,
         {0, 2},
         CellStep::Next,
         CellPosition{1, 1}},
        {"AM back from programme", ListKind::AM, 2, {1, 1}, CellStep::Previous, CellPosition{0, 2}},
        {"AM from the band", ListKind::AM, 2, {0, 3}, CellStep::Previous, CellPosition{0, 2}},
        {"FM last cell", ListKind::FM, 2, {1, 2}, CellStep::Next, std::nullopt},
        {"Favourite to the next row",
         ListKind::Favourite,
         4,
         {2, 2},
         CellStep::Next,
         CellPosition{3, 1}},
        {"one row only", ListKind::Favourite, 1, {0, 2}, CellStep::Next, std::nullopt},
        {"no rows", ListKind::DRM, 0, {0, 1}, CellStep::Next, std::nullopt},
        {"a row beyond the list", ListKind::AM, 2, {5, 1}, CellStep::Previous, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = NeighbourEditableCell(c.kind, c.rows, c.from, c.step);
        // Stops the case when only one side has a value, so that the expected position is not read
        // while empty below.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->row, c.expected->row);
            EXPECT_EQ(got->editColumn, c.expected->editColumn);
        }
    }
}

TEST(EditableCells, TabVisitsEveryEditableCellOnceAndShiftTabReturns) {
    // Walking a whole list forward and back meets each editable cell once
    // each way, in reading order and its reverse.
    for (ListKind kind : AllListKinds) {
        SCOPED_TRACE(int(kind));
        const int rows = 4;
        std::vector<CellPosition> forward{{0, 1}};
        // The loop ends only when no neighbour is returned; a step that wrapped to the first row
        // would keep it running.
        while (auto next = NeighbourEditableCell(kind, rows, forward.back(), CellStep::Next))
            forward.push_back(*next);
        // DRM opens programme, frequency and target, the other lists only the first two, so four
        // rows give 12 cells for DRM and 8 for the rest.
        const size_t perRow = kind == ListKind::DRM ? 3 : 2;
        EXPECT_EQ(forward.size(), perRow * rows);
        std::vector<CellPosition> back{forward.back()};
        while (auto previous = NeighbourEditableCell(kind, rows, back.back(), CellStep::Previous))
            back.push_back(*previous);
        // The way back starts at the last cell reached, so read in reverse it must equal the way
        // forward, in length as well as in order.
        EXPECT_TRUE(std::equal(forward.begin(), forward.end(), back.rbegin(), back.rend()));
    }
}
