/*
 * Answers whether a schedule entry is on air by reducing a time to a UTC weekday and minute and
 * handing the entry's day mask to the shared start-day rule.
 */
#include "schedule/OnAir.h"

#include "schedule/drm/ScheduleEntry.h"

namespace {

bool runsOn(const ScheduleEntry& entry, int weekday) {
    // On a Sunday yesterday is weekday -1, which the double remainder folds to 6, Saturday.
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
    return OnAirByStartDay(entry.startMinute(), entry.endMinute(), now.minute,
                           [&](int daysBack) { return runsOn(entry, now.weekday - daysBack); });
}
