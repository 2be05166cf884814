/*
 * Chooses between the system clock and one that stands still at a time read from text.
 * ProgramUtcClock takes the text from the environment, UtcClockFromEnvironment picks the clock,
 * and TestUtcTime does the parsing.
 */
#include "app/TestUtcClock.h"

#include <QTimeZone>
#include <cstdio>

std::optional<QDateTime> TestUtcTime(const QString& value) {
    const QString text = value.trimmed();
    if (text.isEmpty()) return std::nullopt;
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) return std::nullopt;
    // Every time the program shows is UTC: a time without an offset is too.
    if (time.timeSpec() == Qt::LocalTime)
        time = QDateTime(time.date(), time.time(), QTimeZone::utc());
    // A time with an offset is converted: 02:00:00+01:00 becomes 01:00:00 UTC.
    return time.toUTC();
}

UtcClock UtcClockFromEnvironment(const std::optional<QString>& value) {
    if (!value) return SystemUtcClock();
    if (const std::optional<QDateTime> time = TestUtcTime(*value))
        return [fixed = *time] { return fixed; };
    std::fprintf(stderr, "%s=%s is no ISO 8601 time; the system clock is used\n", TestUtcVariable,
                 qPrintable(*value));
    return SystemUtcClock();
}

UtcClock ProgramUtcClock() {
    // A variable that is set but empty still goes on to the parser and gets the message.
    if (!qEnvironmentVariableIsSet(TestUtcVariable)) return UtcClockFromEnvironment(std::nullopt);
    return UtcClockFromEnvironment(qEnvironmentVariable(TestUtcVariable));
}
