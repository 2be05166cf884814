/*
 * Compares the direct frequency conversions with the general ones, which serve as the reference,
 * in both directions: stored text to record, and record to stored text. Each test builds a long
 * list from hand-picked edge cases, an even sweep of numbers and seeded random values, then runs
 * both routes over it. Expected values are computed at run time, so a change to a general
 * conversion must be matched in the direct one.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include "files/StoredFrequency.h"
#include "model/UnitConversions.h"

// The direct path must give exactly what the general conversions give.
TEST(StoredFrequency, SameResultsAsTheGeneralConversions) {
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
    // The step of 7 shares no factor with 10, so the sweep reaches every last digit: 0, 7, 14, 21
    // and on to 199997.
    for (int n = 0; n <= 200000; n += 7) stored << QString::number(n);
    QRandomGenerator random(42);
    // The remainder keeps these below 10^15, at most 15 digits; longer texts come from the list
    // above.
    for (int i = 0; i < 2000; ++i)
        stored << QString::number(random.generate64() % 1000000000000000ull);
    for (const QString& s : stored) {
        ASSERT_EQ(StoredFmToRecord(s), FmFileToRecord(s)) << s.toStdString();
        // Near misses of FM stand beside it: other letter case, extra letters or a space, and
        // non-ASCII characters before the M.
        for (const char* system :
             {"FM", "fm", "AM", "DRM", "", "f", "xFmx", "F M", "\xEF\xBC\xA6M", "\xC5\xBFM"})
            ASSERT_EQ(StoredFavouriteToRecord(s, system), FavouriteFileToRecord(s, system))
                << s.toStdString() << " " << system;
    }
}

TEST(StoredFrequency, ShownFrequenciesGiveTheSameStoredTexts) {
    QStringList shown = {"",          "0",      "0.0",           "88.5",         "87.65",
                         "100",       "1.001",  "0.29",          "107.95",       "5.",
                         ".5",        "1.2.3",  "-88.5",         "88.5 ",        " 88.5",
                         "abc",       "0088.5", "999999999.999", "1000000000.5", "1.0000000001",
                         "98.5  MHz", "1e3"};
    // Gives up to three and two decimals: n = 88650 yields 88.65 and 886.5.
    for (int n = 0; n <= 200000; n += 3)
        shown << QString::number(n / 1000.0) << QString::number(n / 100.0);
    QRandomGenerator random(9);
    for (int i = 0; i < 2000; ++i)
        shown << QString::number(random.bounded(1000000)) + "." +
                     QString::number(random.bounded(100000));
    for (const QString& s : shown) {
        ASSERT_EQ(RecordFmToStored(s), FmRecordToFile(s)) << s.toStdString();
        for (const char* system : {"FM", "fM", "AM", "DRM"}) {
            for (const QString& suffix : {MhzSuffix, KhzSuffix, QString("x")})
                ASSERT_EQ(RecordFavouriteToStored(s + suffix, system),
                          FavouriteRecordToFile(s + suffix, system))
                    << s.toStdString() << " " << system;
        }
    }
}
