/*
 * Checks how text becomes a UTC time and how a clock is made from an optional setting. Text that
 * parses gives a clock fixed at that moment; a missing or unreadable setting gives one that
 * follows the system time.
 */
#include <gtest/gtest.h>

#include "app/TestUtcClock.h"

TEST(TestUtcClock, IsoTimesAreReadAsUtcAndAnythingElseIsNone) {
    const QDateTime oneAm(QDate(2026, 12, 19), QTime(1, 0), Qt::UTC);
    const struct {
        const char* value;
        std::optional<QDateTime> time;
    } cases[] = {
        {"2026-12-19T01:00:00Z", oneAm},
        {" 2026-12-19T01:00:00Z\n", oneAm},
        {"2026-12-19T02:00:00+01:00", oneAm},  // the same moment from another zone
        {"2026-12-18T20:00:00-05:00", oneAm},
        {"2026-12-19T01:00:00", oneAm},  // no offset: UTC, as every time shown
        {"2026-12-19T01:00Z", oneAm},
        {"2026-12-19T01:00:00.250Z", oneAm.addMSecs(250)},
        {"", std::nullopt},
        {"tomorrow", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-12-19 25:00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<QDateTime> time = TestUtcTime(QString::fromLatin1(c.value));
        ASSERT_EQ(time.has_value(), c.time.has_value());
        // Two empty results already agree, and reading an empty optional would be undefined.
        if (!time) continue;
        EXPECT_EQ(*time, *c.time);
        // QDateTime equality compares moments, so 02:00+01:00 would equal 01:00Z without being
        // converted; this pins the conversion.
        EXPECT_EQ(time->timeSpec(), Qt::UTC);
    }
}

TEST(TestUtcClock, AFixedClockStandsStillAndTheRestIsTheSystemClock) {
    const UtcClock fixed = UtcClockFromEnvironment(QStringLiteral("2026-12-19T01:00:00Z"));
    const QDateTime first = fixed();
    EXPECT_EQ(first, QDateTime(QDate(2026, 12, 19), QTime(1, 0), Qt::UTC));
    EXPECT_EQ(UtcMomentOf(first), (UtcMoment{6, 60}));  // Saturday 01:00
    EXPECT_EQ(fixed(), first);

    for (const std::optional<QString>& value :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("not a time"))}) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime shown = UtcClockFromEnvironment(value)();
        // Two clock readings need not coincide, so up to a minute either way passes.
        EXPECT_LE(std::abs(shown.secsTo(now)), 60);
    }
}
