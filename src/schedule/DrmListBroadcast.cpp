/*
 * Turns one DRM list row into a Broadcast. The cells that need no parsing are copied first, then
 * the TIME cell is split at its first dash, each half is read into minutes, and the pair becomes a
 * start and an end on one running minute count.
 */
#include "schedule/DrmListBroadcast.h"

#include <optional>

#include "model/NumberText.h"
#include "model/StationRecord.h"
#include "schedule/TimelineBars.h"

namespace {

// "HH:MM" (or "HHMM") as minutes from 00:00, hours up to maxHour; none for
// anything else.
std::optional<int> minutesOf(QStringView text, int maxHour) {
    text = text.trimmed();
    QString digits;
    if (text.size() == 5 && text[2] == u':')
        digits = text.left(2).toString() + text.mid(3).toString();
    else if (text.size() == 4)
        digits = text.toString();
    else
        return std::nullopt;
    // The upper bound shuts out digits of other scripts, which isDigit accepts. A text such as
    // 6:00 also fails here: it has four characters, but one is a colon.
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() > u'9') return std::nullopt;
    const int hour = digits.left(2).toInt();
    const int minute = digits.mid(2).toInt();
    if (hour > maxHour || minute > 59) return std::nullopt;
    return hour * 60 + minute;
}

QString clockText(int minutes) {
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

Broadcast DrmListBroadcast(const StationRecord& record, int row) {
    Broadcast out;
    out.format = Broadcast::Format::DrmSchedule;
    out.fileIndex = row;
    const QString& frequency = record.cell(Col::FREQ);
    const bool hasNumber = !frequency.trimmed().isEmpty();
    out.kilohertz = hasNumber ? NumericValue(frequency) : -1;
    out.band = ScheduleBandOf(out.kilohertz);
    out.frequencyText = frequency;
    out.name = record.cell(Col::PROG);
    out.target = record.cell(Col::TARG);
    out.dayMask = 0x7F;

    const QString& time = record.cell(Col::TIME);
    const qsizetype dash = time.indexOf(u'-');
    // The sync writes stops up to 24:59 for a broadcast that runs past midnight.
    const std::optional<int> start =
        dash < 0 ? std::nullopt : minutesOf(QStringView(time).left(dash), 23);
    const std::optional<int> stop =
        dash < 0 ? std::nullopt : minutesOf(QStringView(time).mid(dash + 1), 47);
    // A cell without a dash leaves both times empty and ends here too. The refused broadcast still
    // carries its name, frequency and band.
    if (!start || !stop || *stop == *start) {
        out.refused = true;
        return out;
    }
    out.startMinute = *start;
    // 23:00-01:00 has stop 60 below start 1380, so a day is added; 23:00-25:00 already gives 1500
    // and stays as it is.
    out.endMinute = *stop > *start ? *stop : *stop + TimelineDayMinutes;
    out.startText = clockText(*start);
    out.stopText = clockText(*stop);
    return out;
}
