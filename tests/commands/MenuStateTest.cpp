/*
 * Compares the eight flags of CommandMenuState, one by one, with a table of page, row count and
 * selection count. In that table edit and del need a selection, deleteAll needs rows, and the page
 * decides which of the other items can be enabled at all.
 */
#include <gtest/gtest.h>

#include "commands/MenuState.h"

namespace {

struct MenuCase {
    int page;
    int rows;
    int selected;
    // edit, del, addTo, syncInternet, addNew, deleteAll, editRecord, browseSchedule
    MenuState expected;
};

// editRecord wants exactly one selected row: on page 0 with five rows it is false for 0 selected,
// true for 1 and false again for 2.
const MenuCase menuCases[] = {
    {0, 0, 0, {false, false, false, true, true, false, false, true}},
    {0, 5, 0, {false, false, false, true, true, true, false, true}},
    {0, 5, 1, {true, true, true, true, true, true, true, true}},
    {0, 5, 2, {true, true, true, true, true, true, false, true}},
    {1, 0, 0, {false, false, false, false, true, false, false, true}},
    {1, 3, 1, {true, true, true, false, true, true, true, true}},
    {1, 3, 3, {true, true, true, false, true, true, false, true}},
    {2, 1, 0, {false, false, false, false, true, true, false, false}},
    {2, 12, 1, {true, true, true, false, true, true, true, false}},
    {3, 0, 0, {false, false, false, false, false, false, false, false}},
    // The favourites have no add dialog, so no Edit Record either.
    {3, 1, 1, {true, true, false, false, false, true, false, false}},
    {3, 4, 0, {false, false, false, false, false, true, false, false}},
};

}  // namespace

TEST(MenuState, EnabledItemsByPageRowsAndSelection) {
    for (const MenuCase& c : menuCases) {
        SCOPED_TRACE(testing::Message()
                     << "page " << c.page << " rows " << c.rows << " selected " << c.selected);
        const auto state = CommandMenuState(c.page, c.rows, c.selected);
        // An assertion, not an expectation, because the lines below dereference the optional.
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->edit, c.expected.edit);
        EXPECT_EQ(state->del, c.expected.del);
        EXPECT_EQ(state->addTo, c.expected.addTo);
        EXPECT_EQ(state->syncInternet, c.expected.syncInternet);
        EXPECT_EQ(state->addNew, c.expected.addNew);
        EXPECT_EQ(state->deleteAll, c.expected.deleteAll);
        EXPECT_EQ(state->editRecord, c.expected.editRecord);
        EXPECT_EQ(state->browseSchedule, c.expected.browseSchedule);
    }
}

TEST(MenuState, NoStateOutsideTheFourPages) {
    // Rows and selection are valid here, so the page alone is what leaves the result empty.
    for (int page : {-1, 4, 100}) EXPECT_FALSE(CommandMenuState(page, 3, 1).has_value());
}
