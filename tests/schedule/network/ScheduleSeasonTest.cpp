/*
 * Checks how a date maps to a broadcast season and how the season's name fills a download address.
 * A season is a letter and a year: a runs from the last Sunday of March until the last Sunday of
 * October, and b from there until the last Sunday of the next March. LastSundayOf gives the
 * changeover days, SeasonOf picks the season of a date, and ParseSeason reads a name back.
 */
#include <gtest/gtest.h>

#include "schedule/network/ScheduleSeason.h"

namespace season_test {

TEST(ScheduleSeason, LastSundaysOfMarchAndOctober) {
    const struct {
        int year, month;
        QDate sunday;
    } cases[] = {
        {2024, 3, {2024, 3, 31}},  // the 31st itself
        {2024, 10, {2024, 10, 27}}, {2025, 3, {2025, 3, 30}},
        {2025, 10, {2025, 10, 26}}, {2026, 3, {2026, 3, 29}},
        {2026, 10, {2026, 10, 25}}, {2029, 3, {2029, 3, 25}},  // the earliest it can be
        {2030, 3, {2030, 3, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sunday.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(LastSundayOf(c.year, c.month), c.sunday);
        // Qt numbers Sunday as 7. This checks the table's own dates, not LastSundayOf.
        EXPECT_EQ(c.sunday.dayOfWeek(), 7);
    }
}

TEST(ScheduleSeason, DatesAroundBothChangeovers) {
    const struct {
        QDate date;
        const char* season;
    } cases[] = {
        {{2024, 1, 1}, "b23"},                            // January to March: last year's B
        {{2024, 3, 30}, "b23"},  {{2024, 3, 31}, "a24"},  // a last Sunday of March on the 31st
        {{2024, 4, 1}, "a24"},   {{2024, 10, 26}, "a24"}, {{2024, 10, 27}, "b24"},
        {{2024, 12, 31}, "b24"}, {{2025, 3, 29}, "b24"},  {{2025, 3, 30}, "a25"},
        {{2025, 10, 25}, "a25"}, {{2025, 10, 26}, "b25"}, {{2026, 2, 28}, "b25"},
        {{2026, 3, 28}, "b25"},  {{2026, 3, 29}, "a26"},  {{2026, 10, 24}, "a26"},
        {{2026, 10, 25}, "b26"}, {{2030, 3, 30}, "b29"},  {{2030, 3, 31}, "a30"},
        {{2099, 12, 1}, "b99"},  {{2100, 1, 1}, "b99"},   {{2100, 6, 1}, "a00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        // 2026-02-28 lies before the changeover of 2026-03-29, so it still belongs to the b season
        // of the year before, b25. The name carries two digits of the year, so 2100-06-01 gives
        // a00.
        const ScheduleSeason season = SeasonOf(c.date);
        EXPECT_EQ(season.name(), QString::fromLatin1(c.season));
        // The date lies in the season the name gives.
        EXPECT_LE(season.firstDay(), c.date);
        // endDay is the first day no longer in the season: for 2024-03-30 it is 2024-03-31, when
        // a24 begins.
        EXPECT_GT(season.endDay(), c.date);
    }
}

TEST(ScheduleSeason, NamesReadBackAndFillAddresses) {
    EXPECT_EQ(ParseSeason(QStringLiteral("b25")), (ScheduleSeason{QLatin1Char('b'), 2025}));
    EXPECT_EQ(ParseSeason(QStringLiteral("a26")).endDay(), QDate(2026, 10, 25));
    EXPECT_EQ(ParseSeason(QStringLiteral("b25")).endDay(), QDate(2026, 3, 29));
    // A null letter marks a name that could not be read. Upper case, another letter, and one or
    // three characters after the letter are all refused.
    for (const char* bad : {"", "c25", "a2", "a256", "A26", "a2x"})
        EXPECT_TRUE(ParseSeason(QString::fromLatin1(bad)).letter.isNull()) << bad;

    // Each {season} in the address is filled, and 5 January 2026 still counts as b25.
    EXPECT_EQ(AddressForSeason(QStringLiteral("https://host/sked-{season}.csv?s={season}"),
                               SeasonOf(QDate(2026, 1, 5))),
              QStringLiteral("https://host/sked-b25.csv?s=b25"));
    EXPECT_EQ(
        AddressForSeason(QStringLiteral("https://host/sked.csv"), SeasonOf(QDate(2026, 5, 1))),
        QStringLiteral("https://host/sked.csv"));
}

}  // namespace season_test
