#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "widgets/FlowLayout.h"

namespace {

// Buttons of fixed widths, 20 high, in a flow without margins.
struct Flow {
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host);
    std::vector<QPushButton*> buttons;

    explicit Flow(std::initializer_list<int> widths) {
        layout->setContentsMargins(0, 0, 0, 0);
        for (int width : widths) {
            auto* button = new QPushButton(&host);
            button->setFixedSize(width, 20);
            layout->addWidget(button);
            buttons.push_back(button);
        }
    }
    // Lays the flow out in width; the row of each button, counted from 0.
    std::vector<int> rowsIn(int width) {
        layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width)));
        std::vector<int> tops;
        for (QPushButton* button : buttons) tops.push_back(button->y());
        std::vector<int> distinct = tops;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        std::vector<int> rows;
        for (int top : tops)
            rows.push_back(
                int(std::find(distinct.begin(), distinct.end(), top) - distinct.begin()));
        return rows;
    }
};

int gapBetweenButtons() {
    Flow probe({10, 10});
    probe.rowsIn(1000);
    return probe.buttons[1]->x() - 10;
}

TEST(FlowLayout, StartsANewRowWhereTheWidthRunsOut) {
    const int gap = gapBetweenButtons();
    ASSERT_GE(gap, 0);
    struct Case {
        int width;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {1000, {0, 0, 0}},
        {160 + 2 * gap, {0, 0, 0}},      // just room for all three
        {160 + 2 * gap - 1, {0, 0, 1}},  // a pixel short: the last moves down
        {140 + gap, {0, 0, 1}},
        {140 + gap - 1, {0, 1, 1}},
        {50, {0, 1, 2}},  // narrower than one: each alone on its row, none over another
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Flow flow({100, 40, 20});
        const std::vector<int> rows = flow.rowsIn(c.width);
        EXPECT_EQ(rows, c.rows);
        for (size_t i = 0; i < flow.buttons.size(); ++i) {
            const QRect at = flow.buttons[i]->geometry();
            // Inside the width, unless the button alone is wider.
            EXPECT_LE(at.right(), std::max(c.width, at.width()) - 1);
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(at.intersects(flow.buttons[j]->geometry()));
        }
        EXPECT_GE(flow.layout->heightForWidth(c.width), (rows.back() + 1) * 20);
    }
}

TEST(FlowLayout, AsksForItsWidestItemAtLeastAndOneRowAtBest) {
    Flow flow({100, 40, 20});
    EXPECT_EQ(flow.layout->minimumSize().width(), 100);
    EXPECT_EQ(flow.layout->sizeHint(), QSize(160 + 2 * gapBetweenButtons(), 20));
    EXPECT_TRUE(flow.layout->hasHeightForWidth());
    EXPECT_GT(flow.layout->heightForWidth(100), flow.layout->heightForWidth(1000));
}

}  // namespace
