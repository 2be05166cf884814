#include "schedule/calendar/BroadcastSeason.h"

#include "schedule/Broadcast.h"
#include "schedule/network/ScheduleSeason.h"

namespace {

// The date month * 100 + day in a year; the 29th of February of a common year
// is the 1st of March.
QDate dateIn(int year, int monthDay) {
    const int month = monthDay / 100;
    const int day = monthDay % 100;
    if (month == 2 && day == 29 && !QDate::isLeapYear(year)) return QDate(year, 3, 1);
    return QDate(year, month, day);
}

bool validMonthDay(int monthDay) {
    const int month = monthDay / 100;
    const int day = monthDay % 100;
    return month >= 1 && month <= 12 && day >= 1 && day <= QDate(2000, month, 1).daysInMonth();
}

}  // namespace

SeasonSpan CurrentSeason(QDate today) {
    const ScheduleSeason season = SeasonOf(today);
    return {season.firstDay(), season.endDay().addDays(-1)};
}

namespace {

// The span counted in the schedule's 366-day year can miss a common year's
// days by one at either end: its ends are moved to where the rule holds.
SeasonSpan heldBy(SeasonSpan span, int firstDate, int lastDate) {
    const auto holds = [&](QDate day) {
        return HoldsOnMonthDay(firstDate, lastDate, day.month() * 100 + day.day());
    };
    for (int step = 0; step < 2 && holds(span.first.addDays(-1)); ++step)
        span.first = span.first.addDays(-1);
    for (int step = 0; step < 2 && !holds(span.first); ++step) span.first = span.first.addDays(1);
    for (int step = 0; step < 2 && holds(span.last.addDays(1)); ++step)
        span.last = span.last.addDays(1);
    for (int step = 0; step < 2 && !holds(span.last); ++step) span.last = span.last.addDays(-1);
    return span;
}

SeasonSpan spanOfDates(int firstDate, int lastDate, QDate today);

}  // namespace

SeasonSpan SeasonOfDates(int firstDate, int lastDate, QDate today) {
    if (firstDate == 0 && lastDate == 0) return CurrentSeason(today);
    const SeasonSpan span = spanOfDates(firstDate, lastDate, today);
    return span.isValid() ? heldBy(span, firstDate, lastDate) : span;
}

namespace {

SeasonSpan spanOfDates(int firstDate, int lastDate, QDate today) {
    if (firstDate == 0 && lastDate == 0) return CurrentSeason(today);
    if ((firstDate != 0 && !validMonthDay(firstDate)) ||
        (lastDate != 0 && !validMonthDay(lastDate)))
        return {};
    const int todayMonthDay = today.month() * 100 + today.day();
    const bool holdsToday = HoldsOnMonthDay(firstDate, lastDate, todayMonthDay);
    SeasonSpan span;
    if (firstDate != 0) {
        // The start of the span that holds today lies before it (this year or
        // the last); a span still to come starts after it.
        QDate first = dateIn(today.year(), firstDate);
        if (holdsToday && first > today) first = dateIn(today.year() - 1, firstDate);
        if (!holdsToday && first < today) first = dateIn(today.year() + 1, firstDate);
        span.first = first;
        if (lastDate == 0) {
            span.last = first.addDays(SeasonDays - 1);
            return span;
        }
        QDate last = dateIn(first.year(), lastDate);
        if (last < first) last = dateIn(first.year() + 1, lastDate);
        span.last = last;
        return span;
    }
    // Only the last date: the span ends on its next coming, or today.
    QDate last = dateIn(today.year(), lastDate);
    if (last < today) last = dateIn(today.year() + 1, lastDate);
    span.last = last;
    span.first = last.addDays(-(SeasonDays - 1));
    return span;
}

}  // namespace
