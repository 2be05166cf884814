/*
 * Checks the total line built from a page number and a row count: pages 0 to 3 each pick their own
 * list name, and the count follows as plain digits.
 */
#include <gtest/gtest.h>

#include "commands/ListTotal.h"

TEST(ListTotal, TextPerPage) {
    struct Case {
        int page;
        int rows;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, "Total Number Of DRM List: 0"},
        {0, 256, "Total Number Of DRM List: 256"},
        {1, 7, "Total Number Of AM List: 7"},
        {2, 12, "Total Number Of FM List: 12"},
        {3, 1, "Total Number Of Favourite List: 1"},
        {3, 1000, "Total Number Of Favourite List: 1000"},
    };
    for (const Case& c : cases) {
        const auto text = ListTotalText(c.page, c.rows);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, QString::fromLatin1(c.expected));
    }
    // One step outside 0 to 3 on either side gives no text at all, not an empty one.
    EXPECT_FALSE(ListTotalText(-1, 3).has_value());
    EXPECT_FALSE(ListTotalText(4, 3).has_value());
}
