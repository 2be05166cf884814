#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "model/DistinctTexts.h"

// Texts are numbered in the order first seen; equal texts (exactly, case
// included) share a number, however many there are.
TEST(DistinctTexts, NumbersEachDistinctTextOnce) {
    const QStringList texts = {"Radio", "radio", "Radio", "", "Radio ", "", "\u4E2D", "Radio"};
    const int numbers[] = {0, 1, 0, 2, 3, 2, 4, 0};
    const bool added[] = {true, true, false, true, true, false, true, false};
    DistinctTexts distinct;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto [number, isNew] = distinct.add(texts[i]);
        EXPECT_EQ(number, numbers[i]) << texts[i].toStdString();
        EXPECT_EQ(isNew, added[i]) << texts[i].toStdString();
    }
    EXPECT_EQ(distinct.size(), 5);
    EXPECT_EQ(distinct.text(3), u"Radio ");

    // Many texts, through several growths of the table, and again in reverse.
    QStringList many;
    for (int i = 0; i < 20000; ++i) many << QString::number(i * 7919 % 20000);
    DistinctTexts large;
    for (int i = 0; i < many.size(); ++i) ASSERT_EQ(large.add(many[i]).first, i);
    for (int i = many.size() - 1; i >= 0; --i) {
        const auto [number, isNew] = large.add(many[i]);
        ASSERT_EQ(number, i);
        ASSERT_FALSE(isNew);
    }
    EXPECT_EQ(large.size(), 20000);
}
