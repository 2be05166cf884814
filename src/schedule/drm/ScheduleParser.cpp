#include "schedule/drm/ScheduleParser.h"

#include "model/PlainListText.h"
#include "model/StationList.h"

namespace {

const QString ScheduleHeader = QStringLiteral("[DRMSchedule]");

QLatin1StringView keyOf(int position) {
    switch (position) {
        case 0:
            return QLatin1StringView("StartStopTimeUTC=");
        case 2:
            return QLatin1StringView("Frequency=");
        case 3:
            return QLatin1StringView("Target=");
        case 5:
            return QLatin1StringView("Programme=");
        default:
            return {};
    }
}

// ParseScheduleLine on a view into the text, so the parse copies fields only.
QStringView fieldOf(QStringView line, int position) {
    if (line.endsWith(u'\r') || line.endsWith(u'\n')) line.chop(1);
    const QLatin1StringView key = keyOf(position);
    if (key.isEmpty()) return line;
    if (!line.startsWith(key)) return {};
    return line.mid(key.size());
}

bool allDigits(QStringView text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Digits only, value at most 30000; leading zeros are allowed and any number of
// them may stand before the value.
bool frequencyFits(const QString& text) {
    if (!allDigits(text)) return false;
    QStringView digits(text);
    while (digits.size() > 1 && digits.front() == u'0') digits = digits.mid(1);
    return digits.size() <= 5 && digits.toInt() <= 30000;
}

// "HHMM" to "HH:MM" when it is four digits with hour <= maxHour and minute <= 59.
QString clockText(QStringView part, int maxHour) {
    if (part.size() != 4 || !allDigits(part)) return {};
    if (part.first(2).toInt() > maxHour || part.last(2).toInt() > 59) return {};
    return part.first(2).toString() + u':' + part.last(2).toString();
}

}  // namespace

QString ParseScheduleLine(QString line, int position) { return fieldOf(line, position).toString(); }

bool AcceptScheduleRecord(const ScheduleRecord& record, StationList& drm) {
    const QString& time = record.lines[0];
    const QString& frequency = record.lines[2];
    const QString& target = record.lines[3];
    const QString& programme = record.lines[5];
    if (time.isEmpty() || frequency.isEmpty() || target.isEmpty() || programme.isEmpty())
        return false;
    if (!frequencyFits(frequency)) return false;
    if (time.size() < 4) return false;
    const QString start = clockText(QStringView(time).first(4), 23);
    const QString stop = clockText(QStringView(time).last(4), 24);
    if (start.isEmpty() || stop.isEmpty()) return false;
    // Equal texts or a stop before the start (an entry over midnight) are refused.
    if (!(start < stop)) return false;
    // Lines end at a line feed only: a tab, a lone CR or another control inside
    // a name would reach the list, which takes them as spaces.
    drm.append(StationRecord(PlainListText(programme), frequency, start + u'-' + stop,
                             PlainListText(target)));
    return true;
}

int RebuildFromSchedule(const QString& text, StationList& drm) {
    drm.removeAll();
    ScheduleRecord record;
    int position = 0;
    int appended = 0;
    const QStringView all(text);
    qsizetype lineStart = 0;
    // Lines end at a line feed; whatever follows the last one is not a line.
    for (qsizetype end; (end = all.indexOf(u'\n', lineStart)) >= 0;) {
        const QStringView line = all.mid(lineStart, end - lineStart);
        lineStart = end + 1;
        if (line.isEmpty()) continue;
        const QStringView field = fieldOf(line, position);
        if (field.isEmpty()) {
            record = {};
            position = 0;
            continue;
        }
        record.lines[static_cast<size_t>(position)] = field.toString();
        if (++position < ScheduleRecord::LineCount) continue;
        if (AcceptScheduleRecord(record, drm) && ++appended >= MaxListRecords) break;
        record = {};
        position = 0;
    }
    return appended;
}

ScheduleRebuild RebuildFromScheduleText(const QString& text, StationList& drm) {
    if (!text.contains(ScheduleHeader)) return {};
    return {true, RebuildFromSchedule(text, drm)};
}

QStringView ScheduleLineField(QStringView line, int position) { return fieldOf(line, position); }

bool ScheduleFrequencyFits(const QString& text) { return frequencyFits(text); }

QString ScheduleClockText(QStringView part, int maxHour) { return clockText(part, maxHour); }
