#pragma once

#include <QDateTime>
#include <functional>

class ScheduleEntry;

// A UTC minute of the week.
struct UtcMoment {
    int weekday = 0;  // 0 Sunday .. 6 Saturday, as in "Days[SMTWTFS]"
    int minute = 0;   // 0 .. 1439 from 00:00 UTC

    friend bool operator==(const UtcMoment&, const UtcMoment&) = default;
};

// The time now, as the schedule window asks for it; tests hand in a fixed one.
using UtcClock = std::function<QDateTime()>;
UtcClock SystemUtcClock();

// The UTC weekday and minute of a time in any zone.
UtcMoment UtcMomentOf(const QDateTime& time);

// Whether the entry broadcasts in that minute: from its start up to, not
// including, its stop, on a day its Days value names. An entry over midnight
// runs on into the next day by the day it starts on (Saturday into Sunday);
// one that stops at 24:00 is off at 00:00. An entry whose time is bad, or that
// starts and stops at the same minute, is never on air.
bool IsOnAir(const ScheduleEntry& entry, UtcMoment now);

// The rule IsOnAir applies, for any schedule: a broadcast from start up to, not
// including, end (minutes from 00:00 of the day it starts; end above 1440 runs
// over midnight) is on air at minute when runsOn(0) holds and the minute lies
// in it, or when runsOn(1) holds for the part of yesterday's broadcast that
// runs past midnight. runsOn(daysBack) says whether the broadcast starts on
// the day daysBack days before now's. A start not before the end is never on air.
template <typename RunsOn>
bool OnAirByStartDay(int start, int end, int minute, RunsOn runsOn) {
    if (start < 0 || end <= start) return false;
    if (minute >= start && minute < end && runsOn(0)) return true;
    const int sinceYesterday = minute + 24 * 60;
    return sinceYesterday >= start && sinceYesterday < end && runsOn(1);
}

// Minutes from minute (0 .. 1439 of today) until the broadcast next starts,
// when that is 1 .. horizon minutes ahead (horizon at most a day), else -1: a
// broadcast that has started this minute is on air, not starting. start and
// end as for OnAirByStartDay; startsOn(daysAhead) says whether it starts on
// today (0) or tomorrow (1).
template <typename StartsOn>
int MinutesToStartByDay(int start, int end, int minute, int horizon, StartsOn startsOn) {
    if (start < 0 || end <= start) return -1;
    const int today = start - minute;
    if (today >= 1 && today <= horizon && startsOn(0)) return today;
    const int tomorrow = today + 24 * 60;
    if (tomorrow >= 1 && tomorrow <= horizon && startsOn(1)) return tomorrow;
    return -1;
}

// Minutes from minute until the broadcast on air then ends (1 or more), or -1
// when it is not on air; runsOn as for OnAirByStartDay.
template <typename RunsOn>
int MinutesToEndByStartDay(int start, int end, int minute, RunsOn runsOn) {
    if (start < 0 || end <= start) return -1;
    if (minute >= start && minute < end && runsOn(0)) return end - minute;
    const int sinceYesterday = minute + 24 * 60;
    if (sinceYesterday >= start && sinceYesterday < end && runsOn(1)) return end - sinceYesterday;
    return -1;
}
