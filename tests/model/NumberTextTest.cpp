/*
 * Checks how texts are read as doubles, how doubles are written as decimal texts, and what the
 * frequency conversions between file and record return. The table loops stream the case into the
 * failure message, since the line number alone would not tell which entry broke. Reading is
 * lenient and gives 0 where no number is found, while the written texts expected here are plain
 * decimals without an exponent. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/NumberText.h"
#include "model/UnitConversions.h"

// White space is skipped even inside a number, so "1 2 3" reads as 123 and "3 . 5" as 3.5. Reading
// stops at the first character that cannot continue the number: "1.2.3" gives 1.2. D counts as an
// exponent letter like E, and an exponent letter without digits is ignored, so "1e" gives 1.
TEST(NumericValue, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"88.5", 88.5},      {"0522", 522},  {"1000  kHz", 1000}, {"abc", 0},     {"", 0},
        {"  -12.5x", -12.5}, {"1 2 3", 123}, {"\t4\n5", 45},      {"1.2.3", 1.2}, {"2.5E2", 250},
        {"1D3", 1000},       {"1e", 1},      {".5", 0.5},         {".", 0},       {"+7", 7},
        {"3 . 5", 3.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NumericValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Exponents of any length, leading zeros included, inside and beyond a double's range.
TEST(NumericValue, ReadsExponentsOfAnyLength) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1E0000000002", 100},
        {"1e00000000000000000000002", 100},
        {"1E+0000000002", 100},
        {"1E-0000000002", 0.01},
        {"2.5D000003", 2500},
        {"1E0 0 0 0 0 0 0 0 0 2", 100},
        {"1E0000000000", 1},
        {"7E-000", 7},
        {"1e0000000000000000000000308", 1e308},
        {"1e-00000000000000000000000307", 1e-307},
        {"1e3x5", 1000},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NumericValue(QString::fromUtf8(c.text)), c.value) << c.text;
    // Just past the largest double the result is infinity with the number's sign, and a far too
    // small exponent gives zero.
    EXPECT_EQ(NumericValue(u"1e0000000000000000000000309"), HUGE_VAL);
    EXPECT_EQ(NumericValue(u"-1e1234567890123456789012345"), -HUGE_VAL);
    EXPECT_EQ(NumericValue(u"1e-1234567890123456789012345"), 0.0);
    // The length of the exponent text must not matter: 100000 zeros before the 2 still mean 1e2.
    EXPECT_EQ(NumericValue(QStringLiteral("1e") + QString(100000, u'0') + u'2'), 100.0);
}

// An exponent that wrapped around in an integer could turn a huge number into a tiny one or the
// reverse.
TEST(NumericValue, HugeExponentsSaturateInsteadOfWrapping) {
    EXPECT_GT(NumericValue(u"1e999999999"), 1e300);
    EXPECT_EQ(NumericValue(u"1e-999999999"), 0.0);
}

// 0.1 + 0.2 is slightly more than 0.3 as a double, and rounding to 15 digits removes the excess.
// Negative zero loses its sign.
TEST(NumberText, ShortestTextWithPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {88.5, "88.5"},
        {100, "100"},
        {87.65, "87.65"},
        {0, "0"},
        {-0.0, "0"},
        {0.001, "0.001"},
        {100000, "100000"},
        {98.5, "98.5"},
        {32767, "32767"},
        {0.1 + 0.2, "0.3"},
        {999999999999.999, "999999999999.999"},
        {1e12, "1000000000000"},
        {99.99, "99.99"},
        {-87.5, "-87.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value), QString::fromUtf8(c.text)) << c.value;
}

// Never more than 15 significant digits, whatever the value: the digits past the
// 15th are zeros, not the binary value's own.
TEST(NumberText, AtMostFifteenSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1234567890123456.8, "1234567890123460"},
        {1e23, "100000000000000000000000"},
        {-1e23, "-100000000000000000000000"},
        {1e15, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {9007199254740993.0, "9007199254740990"},
        {0.1234567890123456789, "0.123456789012346"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0 * 1e20, "66666666666666700000"},
        {999999999999999.9, "1000000000000000"},
        {1e-7, "0.0000001"},
        {1.5e-10, "0.00000000015"},
    };
    for (const auto& c : cases) {
        const QString text = NumberText(c.value);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.value;
        // Counts digits from the first nonzero one. The point and the sign do not end the leading
        // zeros, so "0.0000001" counts as one digit.
        int significant = 0;
        bool leading = true;
        for (QChar ch : text) {
            if (ch == u'0' && leading) continue;
            if (ch.isDigit()) leading = false, ++significant;
        }
        // Trailing zeros of a whole number are not significant.
        QString digits = text;
        digits.remove(u'-').remove(u'.');
        while (digits.endsWith(u'0')) digits.chop(1), --significant;
        EXPECT_LE(significant, 15) << text.toStdString();
    }
    // The largest double has 309 digits before the point: 15 rounded ones and 294 zeros.
    EXPECT_EQ(NumberText(1.7976931348623157e308), "179769313486232" + QString(294, u'0'));
    // Fifteen digits are a ceiling and not a fixed precision: the smallest double is written with
    // the single digit 5.
    EXPECT_EQ(NumberText(5e-324), "0." + QString(323, u'0') + "5");
}

// FM files hold thousandths of the shown unit, so 88500 becomes 88.5. A favourite's system picks
// the rule regardless of case, and other systems keep the number's scale but lose leading zeros.
TEST(UnitConversions, FmAndFavouriteFrequencies) {
    EXPECT_EQ(FmFileToRecord(u"88500"), "88.5");
    EXPECT_EQ(FmFileToRecord(u"100000"), "100");
    EXPECT_EQ(FmFileToRecord(u""), "0");
    EXPECT_EQ(FmRecordToFile("88.5"), "88500");
    EXPECT_EQ(FmRecordToFile("100"), "100000");
    EXPECT_EQ(FmRecordToFile("87.65"), "87650");
    EXPECT_EQ(FavouriteFileToRecord(u"98500", u"FM"), "98.5  MHz");
    EXPECT_EQ(FavouriteFileToRecord(u"98500", u"fm"), "98.5  MHz");
    EXPECT_EQ(FavouriteFileToRecord(u"0603", u"AM"), "603  kHz");
    EXPECT_EQ(FavouriteRecordToFile("98.5  MHz", "FM"), "98500");
    EXPECT_EQ(FavouriteRecordToFile("603  kHz", "AM"), "603");
    // A text shorter than the five-character unit suffix leaves no number at all.
    EXPECT_EQ(FavouriteRecordToFile("kHz", "AM"), "");
}
