#pragma once

#include <QString>
#include <optional>

#include "schedule/OnAir.h"

// A testing aid: TUNEBOOK_TEST_UTC set to an ISO 8601 time (such as
// 2026-12-19T01:00:00Z) stops the schedule window's clock at that time, so a
// test sees the same entries on air whenever it runs.
inline constexpr char TestUtcVariable[] = "TUNEBOOK_TEST_UTC";

// The time a value names: with its offset, or as UTC when it has none. No
// value for an empty text or one that is no ISO 8601 time.
std::optional<QDateTime> TestUtcTime(const QString& value);

// The clock for a value of the variable: standing still at its time, or the
// system clock when the value is unset or unreadable (said on standard error).
UtcClock UtcClockFromEnvironment(const std::optional<QString>& value);

// UtcClockFromEnvironment of the variable as the process has it now.
UtcClock ProgramUtcClock();
