#include "schedule/drm/ScheduleEntry.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr int StartMaxHour = 23;
constexpr int StopMaxHour = 24;
constexpr int MinutesPerDay = 24 * 60;

// The positions that carry no field of the rebuild.
constexpr std::array<int, 5> FillerPositions = {1, 4, 6, 7, 8};

// The detail a filler line names, by the key before its first "=".
int detailOfLine(QStringView line, qsizetype& valueStart) {
    // Keys are short: a plain scan for the sign beats a call.
    qsizetype sign = 0;
    while (sign < line.size() && line[sign] != u'=') ++sign;
    if (sign == 0 || sign == line.size()) return -1;
    const QStringView key = line.first(sign);
    valueStart = sign + 1;
    // Told apart by length and first letter before a whole comparison.
    const auto is = [&key](QLatin1StringView name) {
        return key.size() == name.size() && key == name;
    };
    switch (key.front().unicode()) {
        case u'D':
            // "Days[SMTWTFS]" spells the order of the days in its key.
            if (is(QLatin1StringView("Days")) ||
                (key.startsWith(QLatin1StringView("Days[")) && key.endsWith(u']')))
                return static_cast<int>(ScheduleDetail::Days);
            return -1;
        case u'L':
            return is(QLatin1StringView("Language")) ? static_cast<int>(ScheduleDetail::Language)
                                                     : -1;
        case u'S':
            return is(QLatin1StringView("Site")) ? static_cast<int>(ScheduleDetail::Site) : -1;
        case u'C':
            return is(QLatin1StringView("Country")) ? static_cast<int>(ScheduleDetail::Country)
                                                    : -1;
        case u'P':
            return is(QLatin1StringView("Power")) ? static_cast<int>(ScheduleDetail::Power) : -1;
        default:
            return -1;
    }
}

// The rebuild's checks take texts; this one borrows the view's characters.
bool frequencyFits(QStringView frequency) {
    return ScheduleFrequencyFits(QString::fromRawData(frequency.data(), frequency.size()));
}

// Whether the rebuild takes a time part, remembered per four digits and limit:
// a schedule repeats a few hundred times over thousands of entries.
bool clockFits(QStringView part, int maxHour, int& digits) {
    digits = -1;
    if (part.size() != 4) return !ScheduleClockText(part, maxHour).isEmpty();
    int value = 0;
    for (QChar c : part) {
        if (c < u'0' || c > u'9') return !ScheduleClockText(part, maxHour).isEmpty();
        value = value * 10 + (c.unicode() - u'0');
    }
    digits = value;
    // 0 unknown, 1 refused, 2 taken.
    thread_local std::array<std::uint8_t, 2 * 10000> memo{};
    std::uint8_t& known = memo[size_t(value * 2 + (maxHour == StopMaxHour ? 1 : 0))];
    if (known == 0) known = ScheduleClockText(part, maxHour).isEmpty() ? 1 : 2;
    return known == 2;
}

// What the rebuild writes for a part it takes: "HH:MM".
template <typename Clock>
void setClock(Clock& clock, QStringView part, int maxHour) {
    int digits = 0;
    if (!clockFits(part, maxHour, digits) || digits < 0) return;
    clock.chars = {part[0].unicode(), part[1].unicode(), u':', part[2].unicode(),
                   part[3].unicode()};
    clock.minutes = digits / 100 * 60 + digits % 100;
}

// The rebuild's checks in its order, given the minutes of the start and stop it
// would write (-1 for a part it refuses). Its texts "HH:MM" sort as the times.
ScheduleRefusal refusalOf(QStringView time, QStringView frequency, QStringView target,
                          QStringView programme, int start, int stop) {
    if (time.isEmpty() || frequency.isEmpty() || target.isEmpty() || programme.isEmpty())
        return ScheduleRefusal::Incomplete;
    if (!frequencyFits(frequency)) return ScheduleRefusal::BadFrequency;
    if (start < 0 || stop < 0) return ScheduleRefusal::BadTime;
    if (start == stop) return ScheduleRefusal::SameStartStop;
    if (stop < start) return ScheduleRefusal::OverMidnight;
    return ScheduleRefusal::None;
}

// Digits only, at most 30000 once leading zeros are gone, as frequencyFits has
// checked: the value fits an int on the way.
double kilohertzOf(QStringView digits) {
    int value = 0;
    for (QChar c : digits) value = std::min(value * 10 + (c.unicode() - u'0'), 1'000'000);
    return value;
}

}  // namespace

ScheduleEntry::ScheduleEntry(QString text, const LineSpans& lines, int lineCount, int fileIndex)
    : m_text(std::move(text)),
      m_fileIndex(fileIndex),
      m_lineCount(static_cast<std::uint8_t>(qBound(0, lineCount, ScheduleRecord::LineCount))) {
    for (int position = 0; position < m_lineCount; ++position)
        m_lines[size_t(position)] = lines[size_t(position)];
    unsigned found = 0;
    for (int position : FillerPositions) {
        if (position >= m_lineCount) break;
        qsizetype valueStart = 0;
        const int which = detailOfLine(line(position), valueStart);
        if (which < 0 || (found & (1u << which))) continue;
        found |= 1u << which;
        const Span span = m_lines[size_t(position)];
        m_details[size_t(which)] = {span.start + valueStart, span.length - valueStart};
    }
    m_dayMask = DayMaskOf(days());

    const bool frequencyTaken = !frequency().isEmpty() && frequencyFits(frequency());
    if (frequencyTaken) m_kilohertz = kilohertzOf(frequency());
    if (time().size() >= 4) {
        setClock(m_start, time().first(4), StartMaxHour);
        setClock(m_stop, time().last(4), StopMaxHour);
    }
    m_startMinute = m_start.minutes;
    if (m_start.minutes >= 0 && m_stop.minutes >= 0)
        m_endMinute =
            m_stop.minutes < m_start.minutes ? m_stop.minutes + MinutesPerDay : m_stop.minutes;

    if (m_lineCount < ScheduleRecord::LineCount)
        m_refusal = ScheduleRefusal::Incomplete;
    else
        m_refusal =
            refusalOf(time(), frequency(), target(), programme(), m_start.minutes, m_stop.minutes);
}

ScheduleEntry::ScheduleEntry(const ScheduleRecord& record, int lineCount, int fileIndex)
    : ScheduleEntry(
          [&] {
              QString text;
              for (const QString& line : record.lines) text += line;
              return text;
          }(),
          [&] {
              LineSpans spans;
              qsizetype at = 0;
              for (size_t i = 0; i < spans.size(); ++i) {
                  spans[i] = {at, record.lines[i].size()};
                  at += record.lines[i].size();
              }
              return spans;
          }(),
          lineCount, fileIndex) {}

ScheduleRecord ScheduleEntry::record() const {
    ScheduleRecord record;
    for (int position = 0; position < m_lineCount; ++position)
        record.lines[size_t(position)] = line(position).toString();
    return record;
}

QStringView ScheduleEntry::startPart() const {
    return time().first(qMin<qsizetype>(4, time().size()));
}

QStringView ScheduleEntry::stopPart() const {
    return time().last(qMin<qsizetype>(4, time().size()));
}

ScheduleRefusal RefusalOf(const ScheduleRecord& record) {
    return ScheduleEntry(record, ScheduleRecord::LineCount, 0).refusal();
}

std::uint8_t DayMaskOf(QStringView days) {
    if (days.isEmpty()) return ScheduleEntry::EveryDay;
    std::uint8_t mask = 0;
    for (int day = 0; day < 7 && day < days.size(); ++day)
        if (days[day] != u'0' && days[day] != u'-') mask |= std::uint8_t(1u << day);
    return mask;
}

QString RefusalCaption(ScheduleRefusal refusal) {
    switch (refusal) {
        case ScheduleRefusal::None:
            return {};
        case ScheduleRefusal::Incomplete:
            return QCoreApplication::translate("ScheduleEntry", "incomplete entry");
        case ScheduleRefusal::BadFrequency:
            return QCoreApplication::translate("ScheduleEntry", "bad frequency");
        case ScheduleRefusal::BadTime:
            return QCoreApplication::translate("ScheduleEntry", "bad time");
        case ScheduleRefusal::SameStartStop:
            return QCoreApplication::translate("ScheduleEntry",
                                               "starts and stops at the same time");
        case ScheduleRefusal::OverMidnight:
            return QCoreApplication::translate("ScheduleEntry", "runs over midnight");
    }
    return {};
}

QString ScheduleEntry::dayLetters() const {
    static const char letters[] = "SMTWTFS";
    QString shown(7, u'-');
    for (int day = 0; day < 7; ++day)
        if (m_dayMask & (1u << day)) shown[day] = QLatin1Char(letters[day]);
    return shown;
}
