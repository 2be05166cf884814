/*
 * Checks that the add dialog may open only on pages 0 to 2 while the page's list holds fewer than
 * 256 rows, and that each refusal shows exactly one message box.
 */
#include <gtest/gtest.h>

#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"

namespace {

void fillTo(StationList& list, int rows) {
    for (int i = 0; i < rows; ++i) list.append({"P", "810", "MW"});
}

}  // namespace

TEST(AddRecordCommands, OpeningNeedsRoomAndAStationPage) {
    const struct {
        int page;
        int rows;
        bool opens;
    } cases[] = {
        {0, 0, true},    {1, 255, true},  {1, 256, false}, {2, 255, true},
        {2, 300, false}, {0, 256, false}, {3, 0, false},   {5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " rows " << c.rows);
        StationBook book;
        if (IsListKind(c.page)) fillTo(book.list(c.page), c.rows);
        FakeListWindow window(book);
        window.page = c.page;
        MessageRecorder boxes;
        EXPECT_EQ(TestCommands(book, window).mayOpenAddDialog(), c.opens);
        if (IsListKind(c.page)) {
            ASSERT_FALSE(window.statusTexts.isEmpty());
            EXPECT_TRUE(window.statusTexts.first().endsWith(QString::number(c.rows)));
        }
        if (c.opens) {
            EXPECT_EQ(boxes.count(), 0);
        } else {
            // A full list and a page that takes no added rows are refused with the same box, so
            // page 3 with no rows also reports the limit of 256.
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.lastText(), QString("Max number of each list is 256!"));
            EXPECT_EQ(boxes.lastTitle(), ProgramTitle);
        }
    }
}
