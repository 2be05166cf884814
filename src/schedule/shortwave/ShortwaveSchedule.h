#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVector>
#include <array>
#include <cstdint>

#include "schedule/OnAir.h"
#include "schedule/shortwave/ShortwaveEntries.h"
#include "schedule/shortwave/ShortwaveEntry.h"
#include "schedule/shortwave/ShortwaveLine.h"

// A shortwave broadcasting schedule (sked-<season>.csv): a header line
// "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop", then one
// broadcast a line, fields separated by ";".
struct ShortwaveSchedule {
    // The first line is the header; without it there are no entries.
    bool isShortwave = false;
    // Every line after the header that holds anything, in file order; those
    // that give no usable broadcast carry their refusal.
    ShortwaveEntries entries;

    struct LineRefusal {
        int line = 0;  // from 1, the header being line 1
        ShortwaveRefusal reason = ShortwaveRefusal::None;
        friend bool operator==(const LineRefusal&, const LineRefusal&) = default;
    };
    // The refused entries' lines and reasons, in file order.
    QVector<LineRefusal> refusals() const;
};

// The line is the header: it begins with "kHz;Time(UTC);Days;", letter case
// ignored, after spaces and a byte-order mark.
bool IsShortwaveHeader(QStringView line);
// The text's first line is the header.
bool IsShortwaveText(QStringView text);
// The same for undecoded bytes (the header is ASCII), a UTF-8 mark allowed.
bool IsShortwaveBytes(const QByteArray& bytes);

// The text of a schedule's bytes: a UTF-8 or UTF-16 mark by its mark, else
// UTF-8 when the bytes are valid UTF-8 (plain ASCII is), else Windows-1252, in
// which the older seasons were published.
QString DecodeShortwaveBytes(const QByteArray& bytes);

// The fields of every line: split at ";" (a field in double quotes may hold
// ";", and "" stands for a quote in it), spaces around a field dropped. A
// carriage return before the line feed is no part of the line.
ShortwaveSchedule ParseShortwaveText(const QString& text);

// DecodeShortwaveBytes, then ParseShortwaveText: the one call for a reader that holds
// the bytes of a file (the caller has read it, capped, through the door for
// outside files).
ShortwaveSchedule ReadShortwaveSchedule(const QByteArray& bytes);

// Whether the entry is on air at that moment (any zone; taken as UTC): its
// time as the DRM schedule's (from the start up to, not including, the stop;
// over midnight on into the next day by the day it starts), on a day its Days
// name, within its Start and Stop dates, both by the day the broadcast
// starts. A refused entry, or one whose Days are a remark, is never on air.
bool ShortwaveOnAir(const ShortwaveLine& entry, const QDateTime& moment);

// A UTC minute with what ShortwaveOnAir asks of its day and the day before, worked
// out once for a whole schedule.
struct ShortwaveMoment {
    int minute = 0;                         // from 00:00 UTC
    std::array<std::uint8_t, 2> weekday{};  // today, yesterday: 0 Sunday .. 6 Saturday
    std::array<int, 2> monthDay{};          // today, yesterday: month * 100 + day
};
ShortwaveMoment ShortwaveMomentOf(const QDateTime& moment);
inline bool ShortwaveOnAir(const ShortwaveLine& entry, const ShortwaveMoment& moment);

// The same dates rule alone: whether month * 100 + day lies within the
// entry's dates, both included. A first date after the last runs over the
// year end; a date alone holds for the season it begins or ends, taken as at
// most 230 days, as a season runs about seven months.
bool ShortwaveHoldsOnDate(const ShortwaveLine& entry, int monthDay);

// Inline: a table asks it of every row at each minute.
inline bool ShortwaveOnAir(const ShortwaveLine& entry, const ShortwaveMoment& moment) {
    if (entry.refusal() != ShortwaveRefusal::None || entry.daysAreRemark()) return false;
    const auto runsOn = [&](int daysBack) {
        if (!((entry.dayMask() >> moment.weekday[size_t(daysBack)]) & 1u)) return false;
        return ShortwaveHoldsOnDate(entry, moment.monthDay[size_t(daysBack)]);
    };
    return OnAirByStartDay(entry.startMinute(), entry.endMinute(), moment.minute, runsOn);
}
