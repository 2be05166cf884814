#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>

#include "schedule/ScheduleBand.h"

// What any schedule says of one of its broadcasts, in the terms a chart, a
// reminder or a calendar needs: when, on which days, where on the dial and
// who. A value of its own, made from an entry of either format.
struct Broadcast {
    enum class Format : std::uint8_t { DrmSchedule, ShortwaveSchedule };

    Format format = Format::DrmSchedule;
    // Whether it has no time on air at all: a time that cannot be read, or a
    // shortwave line its schedule refuses.
    bool refused = false;
    double kilohertz = -1;  // -1 when no number
    ScheduleBand band = ScheduleBand::None;
    // Minutes from 00:00 UTC of the day it starts, -1 when the time is bad; a
    // broadcast over midnight ends past 1440.
    int startMinute = -1;
    int endMinute = -1;
    // Bit d: starts on day d (0 Sunday .. 6 Saturday).
    std::uint8_t dayMask = 0x7F;
    // The dates it holds between, as month * 100 + day, both included; 0 where
    // the schedule gives none (a DRM schedule never does).
    int firstDate = 0;
    int lastDate = 0;
    // Place among the entries of its file, from 0.
    int fileIndex = 0;

    // The texts as the schedule's table shows them.
    QString frequencyText;
    QString startText;  // "HH:MM"
    QString stopText;
    QString daysText;
    QString name;  // the programme, or the station
    QString language;
    QString target;

    // Whether it starts on that UTC day: its days and its dates.
    bool startsOn(QDate day) const;
    // Whether it is on air at that moment (any zone; taken as UTC): from its
    // start up to, not including, its end, by the day it starts.
    bool isOnAirAt(const QDateTime& moment) const;
    // Minutes from that moment (whole minutes; seconds do not count) until it
    // next starts, when that is 1 .. horizon minutes ahead, else -1.
    int minutesToStart(const QDateTime& moment, int horizon) const;
    // Minutes from that moment until it ends, when on air then, else -1.
    int minutesToEnd(const QDateTime& moment) const;
};

// A broadcasting season lasts about seven months: a date alone holds for the
// one it begins or ends, taken as at most this many days.
inline constexpr int SeasonDays = 230;

// The dates rule of a schedule entry: whether month * 100 + day lies within
// first and last (month * 100 + day, both included; 0 for none). A first date
// after the last runs over the year end; a date alone holds for the season it
// begins or ends, taken as at most 230 days, as a season runs about seven
// months.
bool HoldsOnMonthDay(int first, int last, int monthDay);
