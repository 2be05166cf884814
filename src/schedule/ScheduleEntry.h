#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

#include "schedule/ScheduleParser.h"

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
// of the named lines, and what the rebuild's checks make of its time.
class ScheduleEntry {
public:
    // Sunday is day 0, as in "Days[SMTWTFS]".
    static constexpr std::uint8_t EveryDay = 0x7F;

    ScheduleEntry() = default;
    // lineCount below nine makes an incomplete entry (the lines gathered so far).
    ScheduleEntry(ScheduleRecord record, int lineCount, int fileIndex);

    const ScheduleRecord& record() const { return m_record; }
    int lineCount() const { return m_lineCount; }
    // Place among the entries of its file, from 0.
    int fileIndex() const { return m_fileIndex; }

    const QString& time() const { return m_record.lines[0]; }
    const QString& frequency() const { return m_record.lines[2]; }
    const QString& target() const { return m_record.lines[3]; }
    const QString& programme() const { return m_record.lines[5]; }
    const QString& detail(ScheduleDetail which) const {
        return m_details[static_cast<size_t>(which)];
    }
    const QString& days() const { return detail(ScheduleDetail::Days); }
    const QString& language() const { return detail(ScheduleDetail::Language); }
    const QString& site() const { return detail(ScheduleDetail::Site); }
    const QString& country() const { return detail(ScheduleDetail::Country); }
    const QString& power() const { return detail(ScheduleDetail::Power); }

    ScheduleRefusal refusal() const { return m_refusal; }
    // "HH:MM" as the rebuild writes it, or the empty text when that part is bad.
    const QString& startText() const { return m_start; }
    const QString& stopText() const { return m_stop; }
    // The start and stop as the file spells them (first and last four characters).
    QStringView startPart() const;
    QStringView stopPart() const;
    // Minutes from 00:00 of the day it starts, -1 when bad. A stop of 24:00 is
    // 1440; an entry over midnight stops at its stop plus 1440.
    int startMinute() const { return m_startMinute; }
    int endMinute() const { return m_endMinute; }
    // Bit d set: on air on day d (0 Sunday .. 6 Saturday).
    std::uint8_t dayMask() const { return m_dayMask; }
    // The kilohertz of a frequency made of digits only, else -1.
    double kilohertz() const { return m_kilohertz; }

private:
    ScheduleRecord m_record;
    std::array<QString, ScheduleDetailCount> m_details;
    QString m_start;
    QString m_stop;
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
