#include "schedule/Broadcast.h"

#include "schedule/OnAir.h"

namespace {

// Day of a 366-day year, from 0, for month * 100 + day.
int dayOfYear(int monthDay) {
    static constexpr int before[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    return before[monthDay / 100 - 1] + monthDay % 100 - 1;
}

// Days from a to b going forward, over the year end if need be.
int daysFromTo(int a, int b) { return (dayOfYear(b) - dayOfYear(a) + 366) % 366; }

}  // namespace

bool HoldsOnMonthDay(int first, int last, int monthDay) {
    if (first == 0 && last == 0) return true;
    if (first == 0) return daysFromTo(monthDay, last) < SeasonDays;
    if (last == 0) return daysFromTo(first, monthDay) < SeasonDays;
    // From the first date up to the last, over the year end when it comes first.
    return daysFromTo(first, monthDay) <= daysFromTo(first, last);
}

bool Broadcast::startsOn(QDate day) const {
    if (!day.isValid() || !((dayMask >> (day.dayOfWeek() % 7)) & 1u)) return false;
    return HoldsOnMonthDay(firstDate, lastDate, day.month() * 100 + day.day());
}

namespace {

int minuteOfDay(const QDateTime& utc) { return utc.time().hour() * 60 + utc.time().minute(); }

}  // namespace

bool Broadcast::isOnAirAt(const QDateTime& moment) const {
    if (refused) return false;
    const QDateTime utc = moment.toUTC();
    return OnAirByStartDay(startMinute, endMinute, minuteOfDay(utc),
                           [&](int daysBack) { return startsOn(utc.date().addDays(-daysBack)); });
}

int Broadcast::minutesToStart(const QDateTime& moment, int horizon) const {
    if (refused) return -1;
    const QDateTime utc = moment.toUTC();
    return MinutesToStartByDay(
        startMinute, endMinute, minuteOfDay(utc), horizon,
        [&](int daysAhead) { return startsOn(utc.date().addDays(daysAhead)); });
}

int Broadcast::minutesToEnd(const QDateTime& moment) const {
    if (refused) return -1;
    const QDateTime utc = moment.toUTC();
    return MinutesToEndByStartDay(startMinute, endMinute, minuteOfDay(utc), [&](int daysBack) {
        return startsOn(utc.date().addDays(-daysBack));
    });
}
