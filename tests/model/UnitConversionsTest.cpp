/*
 * Compares the frequency conversions with slow reference versions spelled out here from
 * NumericValue and NumberText. The inputs mix hand-picked edge cases, regular sweeps and seeded
 * random numbers, so that shortcuts for plain digits are checked next to texts that need the full
 * reading. The results must match as strings, not just as numbers, because these texts are what is
 * stored and shown. A change to the conversion rules has to be made in the references too.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>
#include <cmath>

#include "model/NumberText.h"
#include "model/UnitConversions.h"

namespace {

// The conversions as the lists define them, through NumericValue and NumberText;
// the direct path for plain digits must give exactly these.
QString fmFileToRecordByDefinition(const QString& stored) {
    return NumberText(NumericValue(stored) / 1000.0);
}

// Truncates instead of rounding, so digits beyond the third decimal are dropped: "1.0000000001"
// gives 1000.
QString fmRecordToFileByDefinition(const QString& shown) {
    return NumberText(std::trunc(NumericValue(shown) * 1000.0));
}

// FM may stand anywhere in the name and in either case, so "xFmx" counts, but "F M" does not.
bool namesFm(const QString& system) { return system.contains(u"FM", Qt::CaseInsensitive); }

QString favouriteFileToRecordByDefinition(const QString& stored, const QString& system) {
    return namesFm(system) ? fmFileToRecordByDefinition(stored) + MhzSuffix
                           : NumberText(NumericValue(stored)) + KhzSuffix;
}

QString favouriteRecordToFileByDefinition(const QString& shown, const QString& system) {
    // Cuts the last five characters, the length of a unit suffix, without looking at them. The
    // lower bound of 0 matters because QString::left returns the whole string for a negative
    // length.
    const QString number = shown.left(std::max<qsizetype>(0, shown.size() - 5));
    // Outside FM the number is returned as cut and not rewritten, so "0603  kHz" gives "0603" with
    // its leading zero.
    return namesFm(system) ? fmRecordToFileByDefinition(number) : number;
}

}  // namespace

TEST(UnitConversions, StoredFrequenciesConvertAsDefined) {
    // The long entries lie on both sides of NumberText's limit of 15 significant digits, where
    // rounding begins.
    QStringList stored = {"",
                          "0",
                          "000",
                          "5",
                          "05",
                          "50",
                          "500",
                          "1000",
                          "1001",
                          "88500",
                          "088500",
                          "100000",
                          "87650",
                          "999999999999999",
                          "1000000000000000",
                          "0000000000000001",
                          "12345678901234567890",
                          " 88500",
                          "88500 ",
                          "88.5",
                          "-5",
                          "1e3",
                          "abc",
                          "8 8"};
    for (int n = 0; n <= 200000; n += 7) stored << QString::number(n);
    QRandomGenerator random(42);
    // The remainder keeps the random numbers at 15 digits or fewer.
    for (int i = 0; i < 2000; ++i)
        stored << QString::number(random.generate64() % 1000000000000000ull);
    for (const QString& s : stored) {
        // ASSERT ends the test at the first difference, as one wrong rule could otherwise report
        // thousands of failures.
        ASSERT_EQ(FmFileToRecord(s), fmFileToRecordByDefinition(s)) << s.toStdString();
        for (const char* name :
             {"FM", "fm", "AM", "DRM", "", "f", "xFmx", "F M", "\xEF\xBC\xA6M", "\xC5\xBFM"}) {
            const QString system = QString::fromUtf8(name);
            ASSERT_EQ(FavouriteFileToRecord(s, system),
                      favouriteFileToRecordByDefinition(s, system))
                << s.toStdString() << " " << name;
        }
    }
}

TEST(UnitConversions, ShownFrequenciesConvertAsDefined) {
    QStringList shown = {"",          "0",      "0.0",           "88.5",         "87.65",
                         "100",       "1.001",  "0.29",          "107.95",       "5.",
                         ".5",        "1.2.3",  "-88.5",         "88.5 ",        " 88.5",
                         "abc",       "0088.5", "999999999.999", "1000000000.5", "1.0000000001",
                         "98.5  MHz", "1e3"};
    // QString::number writes six significant digits by default, enough for the largest values
    // here, 199.998 and 1999.98.
    for (int n = 0; n <= 200000; n += 3)
        shown << QString::number(n / 1000.0) << QString::number(n / 100.0);
    QRandomGenerator random(9);
    // Up to five decimals give the truncation something to cut.
    for (int i = 0; i < 2000; ++i)
        shown << QString::number(random.bounded(1000000)) + "." +
                     QString::number(random.bounded(100000));
    for (const QString& s : shown) {
        ASSERT_EQ(FmRecordToFile(s), fmRecordToFileByDefinition(s)) << s.toStdString();
        for (const char* system : {"FM", "fM", "AM", "DRM"}) {
            // The one-letter suffix makes the five-character cut reach into the number: "87.65x"
            // leaves "8", which is 8000 for FM.
            for (const QString& suffix : {MhzSuffix, KhzSuffix, QString("x")})
                ASSERT_EQ(FavouriteRecordToFile(s + suffix, system),
                          favouriteRecordToFileByDefinition(s + suffix, system))
                    << s.toStdString() << " " << system;
        }
    }
}
