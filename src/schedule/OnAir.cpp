#include "schedule/OnAir.h"

#include "schedule/ScheduleEntry.h"

namespace {

constexpr int MinutesPerDay = 24 * 60;

bool runsOn(const ScheduleEntry& entry, int weekday) {
    return (entry.dayMask() >> ((weekday % 7 + 7) % 7)) & 1u;
}

}  // namespace

UtcClock SystemUtcClock() {
    return [] { return QDateTime::currentDateTimeUtc(); };
}

UtcMoment UtcMomentOf(const QDateTime& time) {
    const QDateTime utc = time.toUTC();
    const QTime clock = utc.time();
    // Qt counts Monday 1 .. Sunday 7.
    return {utc.date().dayOfWeek() % 7, clock.hour() * 60 + clock.minute()};
}

bool IsOnAir(const ScheduleEntry& entry, UtcMoment now) {
    const int start = entry.startMinute();
    const int end = entry.endMinute();
    if (start < 0 || end <= start) return false;
    // Today's broadcast, or the part of yesterday's that runs past midnight.
    if (runsOn(entry, now.weekday) && now.minute >= start && now.minute < end) return true;
    const int sinceYesterday = now.minute + MinutesPerDay;
    return runsOn(entry, now.weekday - 1) && sinceYesterday >= start && sinceYesterday < end;
}
