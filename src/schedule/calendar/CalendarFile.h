#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QVector>

#include "schedule/Broadcast.h"

// How a calendar repeats a broadcast: every day (a record of the DRM list,
// which names no days), or each week on the days it names (a schedule entry).
enum class CalendarRepeat { Daily, Weekly };

struct CalendarBroadcast {
    Broadcast broadcast;
    CalendarRepeat repeat = CalendarRepeat::Weekly;
};

// An iCalendar file (RFC 5545) of broadcasts, one event each: its first time
// on or after the day of now, in UTC, repeated within its season (its dates
// when it has them, else the current season), the programme or station as the
// summary, frequency and target as the description. A broadcast without a
// time, or that starts on no day of its season from now on, makes no event.
struct CalendarFile {
    QByteArray bytes;
    int events = 0;
    int leftOut = 0;
};
CalendarFile ComposeCalendar(const QVector<CalendarBroadcast>& broadcasts, const QDateTime& now);
