#pragma once

#include <QDate>
#include <array>

#include "schedule/Broadcast.h"

// The minutes of a day the chart runs across.
inline constexpr int TimelineDayMinutes = 24 * 60;

// The part of a day a broadcast fills, in minutes from 00:00 UTC of that day:
// from start up to, not including, end (at most 1440).
struct TimelineBar {
    int startMinute = 0;
    int endMinute = 0;
    // The tail of a broadcast that began the day before and runs past midnight.
    bool fromDayBefore = false;

    friend bool operator==(const TimelineBar&, const TimelineBar&) = default;
};

// What a broadcast fills of one day: at most the tail of yesterday's and
// today's own, left to right.
struct TimelineBars {
    std::array<TimelineBar, 2> bars{};
    int count = 0;

    const TimelineBar* begin() const { return bars.data(); }
    const TimelineBar* end() const { return bars.data() + count; }
};

// The bars of a broadcast on that UTC day, by its days and dates: over
// midnight it shows on both sides, the day it starts up to 24:00 and the
// next day from 00:00. None for a broadcast without a time on air.
TimelineBars BarsOn(const Broadcast& broadcast, QDate day);
