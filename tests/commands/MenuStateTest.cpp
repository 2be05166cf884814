#include <gtest/gtest.h>

#include "commands/MenuState.h"

namespace {

struct MenuCase {
    int page;
    int rows;
    bool selection;
    // edit, del, addTo, syncInternet, addNew, deleteAll
    MenuState expected;
};

const MenuCase menuCases[] = {
    {0, 0, false, {false, false, false, true, true, false}},
    {0, 5, false, {false, false, false, true, true, true}},
    {0, 5, true, {true, true, true, true, true, true}},
    {1, 0, false, {false, false, false, false, true, false}},
    {1, 3, true, {true, true, true, false, true, true}},
    {2, 1, false, {false, false, false, false, true, true}},
    {2, 12, true, {true, true, true, false, true, true}},
    {3, 0, false, {false, false, false, false, false, false}},
    {3, 1, true, {true, true, false, false, false, true}},
    {3, 4, false, {false, false, false, false, false, true}},
};

}  // namespace

TEST(MenuState, EnabledItemsByPageRowsAndSelection) {
    for (const MenuCase& c : menuCases) {
        SCOPED_TRACE(testing::Message()
                     << "page " << c.page << " rows " << c.rows << " selection " << c.selection);
        const auto state = CommandMenuState(c.page, c.rows, c.selection);
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->edit, c.expected.edit);
        EXPECT_EQ(state->del, c.expected.del);
        EXPECT_EQ(state->addTo, c.expected.addTo);
        EXPECT_EQ(state->syncInternet, c.expected.syncInternet);
        EXPECT_EQ(state->addNew, c.expected.addNew);
        EXPECT_EQ(state->deleteAll, c.expected.deleteAll);
    }
}

TEST(MenuState, NoStateOutsideTheFourPages) {
    for (int page : {-1, 4, 100}) EXPECT_FALSE(CommandMenuState(page, 3, true).has_value());
}
