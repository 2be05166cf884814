/*
 * Reads the gathered lines of one schedule entry into values that can be compared and shown, and
 * names the first reason the entry cannot be taken. The constructor does the parsing once: it
 * picks the named details out of the filler lines, then derives the day mask, kilohertz, clock
 * texts and minutes, and last the refusal. RefusalOf needs only a bare record, so a record with an
 * altered time can be judged again without building an entry.
 */
#include "schedule/ScheduleEntry.h"

#include "model/NumberText.h"

namespace {

constexpr int StartMaxHour = 23;
constexpr int StopMaxHour = 24;
constexpr int MinutesPerDay = 24 * 60;

// The positions that carry no field of the rebuild.
constexpr std::array<int, 5> FillerPositions = {1, 4, 6, 7, 8};

// The detail a filler line names, by the key before its first "=".
int detailOfLine(QStringView line, QStringView& value) {
    const qsizetype sign = line.indexOf(u'=');
    // Without a sign indexOf gives -1, and a sign at place 0 leaves no key; neither line names a
    // detail.
    if (sign <= 0) return -1;
    const QStringView key = line.first(sign);
    value = line.mid(sign + 1);
    // "Days[SMTWTFS]" spells the order of the days in its key.
    if (key == u"Days" || (key.startsWith(u"Days[") && key.endsWith(u']')))
        return static_cast<int>(ScheduleDetail::Days);
    if (key == u"Language") return static_cast<int>(ScheduleDetail::Language);
    if (key == u"Site") return static_cast<int>(ScheduleDetail::Site);
    if (key == u"Country") return static_cast<int>(ScheduleDetail::Country);
    if (key == u"Power") return static_cast<int>(ScheduleDetail::Power);
    return -1;
}

int minutesOf(const QString& clock) {
    if (clock.isEmpty()) return -1;
    return QStringView(clock).first(2).toInt() * 60 + QStringView(clock).last(2).toInt();
}

}  // namespace

ScheduleEntry::ScheduleEntry(ScheduleRecord record, int lineCount, int fileIndex)
    : m_record(std::move(record)),
      m_fileIndex(fileIndex),
      m_lineCount(static_cast<std::uint8_t>(qBound(0, lineCount, ScheduleRecord::LineCount))) {
    unsigned found = 0;
    for (int position : FillerPositions) {
        if (position >= m_lineCount) break;
        QStringView value;
        const int which = detailOfLine(m_record.lines[size_t(position)], value);
        // The first line with a key wins. found has one bit for each detail already met, so even
        // an empty first value is not replaced by a later one.
        if (which < 0 || (found & (1u << which))) continue;
        found |= 1u << which;
        m_details[size_t(which)] = value.toString();
    }
    // Has to follow the loop, since days() reads the details filled there.
    m_dayMask = DayMaskOf(days());

    if (ScheduleFrequencyFits(frequency()) && !frequency().isEmpty())
        m_kilohertz = NumericValue(frequency());
    if (time().size() >= 4) {
        m_start = ScheduleClockText(startPart(), StartMaxHour);
        m_stop = ScheduleClockText(stopPart(), StopMaxHour);
    }
    m_startMinute = minutesOf(m_start);
    const int stop = minutesOf(m_stop);
    // 2200-0130 gives 1320 and 90, so the end is 1530. Equal times keep the end equal to the
    // start, which the on-air rule takes as never on air.
    if (m_startMinute >= 0 && stop >= 0)
        m_endMinute = stop < m_startMinute ? stop + MinutesPerDay : stop;

    // Six lines already fill all four used places, so RefusalOf alone could accept an entry that
    // broke off; the line count is asked first.
    m_refusal =
        m_lineCount < ScheduleRecord::LineCount ? ScheduleRefusal::Incomplete : RefusalOf(m_record);
}

QStringView ScheduleEntry::startPart() const {
    return QStringView(time()).first(qMin<qsizetype>(4, time().size()));
}

QStringView ScheduleEntry::stopPart() const {
    return QStringView(time()).last(qMin<qsizetype>(4, time().size()));
}

ScheduleRefusal RefusalOf(const ScheduleRecord& record) {
    const QString& time = record.lines[0];
    const QString& frequency = record.lines[2];
    if (time.isEmpty() || frequency.isEmpty() || record.lines[3].isEmpty() ||
        record.lines[5].isEmpty())
        return ScheduleRefusal::Incomplete;
    if (!ScheduleFrequencyFits(frequency)) return ScheduleRefusal::BadFrequency;
    if (time.size() < 4) return ScheduleRefusal::BadTime;
    // A text of exactly four characters is both start and stop, so 0600 ends as SameStartStop.
    const QString start = ScheduleClockText(QStringView(time).first(4), StartMaxHour);
    const QString stop = ScheduleClockText(QStringView(time).last(4), StopMaxHour);
    if (start.isEmpty() || stop.isEmpty()) return ScheduleRefusal::BadTime;
    // The rebuild compares the texts; for "HH:MM" that is the order of the times.
    if (start == stop) return ScheduleRefusal::SameStartStop;
    if (stop < start) return ScheduleRefusal::OverMidnight;
    return ScheduleRefusal::None;
}

std::uint8_t DayMaskOf(QStringView days) {
    if (days.isEmpty()) return ScheduleEntry::EveryDay;
    std::uint8_t mask = 0;
    // 1000001 sets bits 0 and 6, Sunday and Saturday, giving 0x41. Days past the end of a short
    // value stay off.
    for (int day = 0; day < 7 && day < days.size(); ++day)
        if (days[day] != u'0' && days[day] != u'-') mask |= std::uint8_t(1u << day);
    return mask;
}

QString RefusalCaption(ScheduleRefusal refusal) {
    switch (refusal) {
        case ScheduleRefusal::None:
            return {};
        case ScheduleRefusal::Incomplete:
            return QStringLiteral("incomplete entry");
        case ScheduleRefusal::BadFrequency:
            return QStringLiteral("bad frequency");
        case ScheduleRefusal::BadTime:
            return QStringLiteral("bad time");
        case ScheduleRefusal::SameStartStop:
            return QStringLiteral("starts and stops at the same time");
        case ScheduleRefusal::OverMidnight:
            return QStringLiteral("runs over midnight");
    }
    return {};
}
