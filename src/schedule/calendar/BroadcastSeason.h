#pragma once

#include <QDate>

// The days a calendar repeats a broadcast between, both included.
struct SeasonSpan {
    QDate first;
    QDate last;

    bool isValid() const { return first.isValid() && last.isValid() && first <= last; }
};

// The broadcasting season that holds today: the summer season from the last
// Sunday of March up to the day before the last Sunday of October, the winter
// season from there up to the day before the last Sunday of March.
SeasonSpan CurrentSeason(QDate today);

// The dates an entry gives (month * 100 + day, 0 for none; both 0: none) as
// the span of days that holds today, or the next one when today lies outside
// them. A date alone holds for the season it begins or ends (230 days, as the
// schedule's rule reads it); no dates at all are the current season.
SeasonSpan SeasonOfDates(int firstDate, int lastDate, QDate today);
