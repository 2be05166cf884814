#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

#include "schedule/drm/ScheduleParser.h"

// Why the rebuild leaves an entry out, first failing check only, in the
// rebuild's own order.
enum class ScheduleRefusal : std::uint8_t {
    None,
    Incomplete,     // fewer than nine usable lines: the rebuild drops what it gathered
    BadFrequency,   // not digits only, or above 30000 kHz
    BadTime,        // shorter than four characters, not digits, hour or minute too large
    SameStartStop,  // starts and stops at the same minute
    OverMidnight,   // stops before it starts: runs over midnight
};
inline constexpr int ScheduleRefusalCount = 6;

// The lines between the four used ones carry these values, each found by its
// key ("Days", "Days[SMTWTFS]", "Language", "Site", "Country", "Power") at
// whatever position the file puts it.
enum class ScheduleDetail : std::uint8_t { Days, Language, Site, Country, Power };
inline constexpr int ScheduleDetailCount = 5;

// One entry of a schedule: the nine lines as the rebuild reads them, the values
// of the named lines, and what the rebuild's checks make of its time. The texts
// are views into the schedule text, which every entry of it shares, so a large
// schedule costs no copy per line.
class ScheduleEntry {
public:
    // Sunday is day 0, as in "Days[SMTWTFS]".
    static constexpr std::uint8_t EveryDay = 0x7F;

    // Where a text lies in the schedule text.
    struct Span {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    using LineSpans = std::array<Span, ScheduleRecord::LineCount>;

    ScheduleEntry() = default;
    // The fields of lines 0 .. lineCount-1 as ParseScheduleLine gives them, at
    // their places in text; a lineCount below nine makes an incomplete entry.
    ScheduleEntry(QString text, const LineSpans& lines, int lineCount, int fileIndex);
    ScheduleEntry(const ScheduleRecord& record, int lineCount, int fileIndex);

    // The nine field texts as the rebuild's record (copies).
    ScheduleRecord record() const;
    QStringView line(int position) const { return spanText(m_lines[size_t(position)]); }
    int lineCount() const { return m_lineCount; }
    // Place among the entries of its file, from 0.
    int fileIndex() const { return m_fileIndex; }

    QStringView time() const { return line(0); }
    QStringView frequency() const { return line(2); }
    QStringView target() const { return line(3); }
    QStringView programme() const { return line(5); }
    QStringView detail(ScheduleDetail which) const {
        return spanText(m_details[static_cast<size_t>(which)]);
    }
    QStringView days() const { return detail(ScheduleDetail::Days); }
    QStringView language() const { return detail(ScheduleDetail::Language); }
    QStringView site() const { return detail(ScheduleDetail::Site); }
    QStringView country() const { return detail(ScheduleDetail::Country); }
    QStringView power() const { return detail(ScheduleDetail::Power); }

    ScheduleRefusal refusal() const { return m_refusal; }
    // "HH:MM" as the rebuild writes it, or the empty text when that part is bad.
    QStringView startText() const { return m_start.text(); }
    QStringView stopText() const { return m_stop.text(); }
    // Minutes of the stop as written (24:00 is 1440), -1 when bad.
    int stopMinute() const { return m_stop.minutes; }
    // The start and stop as the file spells them (first and last four characters).
    QStringView startPart() const;
    QStringView stopPart() const;
    // Minutes from 00:00 of the day it starts, -1 when bad. A stop of 24:00 is
    // 1440; an entry over midnight stops at its stop plus 1440.
    int startMinute() const { return m_startMinute; }
    int endMinute() const { return m_endMinute; }
    // Bit d set: on air on day d (0 Sunday .. 6 Saturday).
    std::uint8_t dayMask() const { return m_dayMask; }
    // "SMTWTFS" with "-" for the days off: the days at a glance, in the order
    // of the file's "Days[SMTWTFS]".
    QString dayLetters() const;
    // The kilohertz of a frequency the rebuild accepts, else -1.
    double kilohertz() const { return m_kilohertz; }

private:
    struct Clock {
        std::array<char16_t, 5> chars{};
        int minutes = -1;
        QStringView text() const {
            return minutes < 0 ? QStringView() : QStringView(chars.data(), 5);
        }
    };

    QStringView spanText(Span span) const {
        return QStringView(m_text).mid(span.start, span.length);
    }

    QString m_text;
    LineSpans m_lines{};
    std::array<Span, ScheduleDetailCount> m_details{};
    Clock m_start;
    Clock m_stop;
    double m_kilohertz = -1;
    int m_fileIndex = 0;
    int m_startMinute = -1;
    int m_endMinute = -1;
    std::uint8_t m_lineCount = 0;
    std::uint8_t m_dayMask = EveryDay;
    ScheduleRefusal m_refusal = ScheduleRefusal::Incomplete;
};

// The rebuild's verdict on a record: None exactly when AcceptScheduleRecord
// appends it.
ScheduleRefusal RefusalOf(const ScheduleRecord& record);

// The days of a Days value: a character other than "0" or "-" at place d means
// on air on day d; no value means every day.
std::uint8_t DayMaskOf(QStringView days);

// A short reason for a table cell ("runs over midnight"); empty for None.
QString RefusalCaption(ScheduleRefusal refusal);
