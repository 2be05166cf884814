#include <gtest/gtest.h>

#include "model/NumberText.h"
#include "model/UnitConversions.h"

TEST(NumericValue, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"88.5", 88.5},      {"0522", 522},      {"1000  kHz", 1000}, {"abc", 0},
        {"", 0},             {"  -12.5x", -12.5}, {"1 2 3", 123},     {"\t4\n5", 45},
        {"1.2.3", 1.2},      {"2.5E2", 250},      {"1D3", 1000},      {"1e", 1},
        {".5", 0.5},         {".", 0},            {"+7", 7},          {"3 . 5", 3.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NumericValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NumericValue, HugeExponentsSaturateInsteadOfWrapping) {
    EXPECT_GT(NumericValue(u"1e999999999"), 1e300);
    EXPECT_EQ(NumericValue(u"1e-999999999"), 0.0);
}

TEST(NumberText, ShortestTextWithPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {88.5, "88.5"}, {100, "100"},   {87.65, "87.65"},  {0, "0"},          {-0.0, "0"},
        {0.001, "0.001"}, {100000, "100000"}, {98.5, "98.5"}, {32767, "32767"}, {0.1 + 0.2, "0.3"}, {999999999999.999, "999999999999.999"}, {1e12, "1000000000000"}, {99.99, "99.99"}, {-87.5, "-87.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(UnitConversions, FmAndFavouriteFrequencies) {
    EXPECT_EQ(FmFileToRecord("88500"), "88.5");
    EXPECT_EQ(FmFileToRecord("100000"), "100");
    EXPECT_EQ(FmFileToRecord(""), "0");
    EXPECT_EQ(FmRecordToFile("88.5"), "88500");
    EXPECT_EQ(FmRecordToFile("100"), "100000");
    EXPECT_EQ(FmRecordToFile("87.65"), "87650");
    EXPECT_EQ(FavouriteFileToRecord("98500", "FM"), "98.5  MHz");
    EXPECT_EQ(FavouriteFileToRecord("98500", "fm"), "98.5  MHz");
    EXPECT_EQ(FavouriteFileToRecord("0603", "AM"), "603  kHz");
    EXPECT_EQ(FavouriteRecordToFile("98.5  MHz", "FM"), "98500");
    EXPECT_EQ(FavouriteRecordToFile("603  kHz", "AM"), "603");
    EXPECT_EQ(FavouriteRecordToFile("kHz", "AM"), "");
}
