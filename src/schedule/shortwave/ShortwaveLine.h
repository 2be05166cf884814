#pragma once

#include <QString>
#include <QStringView>
#include <QVector>
#include <array>
#include <cstdint>

#include "schedule/ScheduleTableModel.h"

// Why a line of a shortwave schedule (kHz;Time(UTC);Days;...) gives no usable
// broadcast, first failing check only, in the reader's order.
enum class ShortwaveRefusal : std::uint8_t {
    None,
    ShortLine,        // fewer fields than kHz up to Target
    OddLine,          // more fields than the header, or a quote that never closes
    BadFrequency,     // kHz is no number
    OutsideAmRanges,  // a number, but outside LW 150-288, MW 522-1710, SW 1710-30000
    BadTime,          // not HHMM-HHMM, or an hour or minute too large
    BadDate,          // Start or Stop is neither empty nor MMDD
};
inline constexpr int ShortwaveRefusalCount = 7;

// A short reason for a table cell ("frequency outside the AM ranges"); empty for None.
QString ShortwaveRefusalCaption(ShortwaveRefusal refusal);

// The fields of a line in the order the header names them.
enum class ShortwaveField : std::uint8_t {
    Khz,
    Time,
    Days,
    Itu,
    Station,
    Lng,
    Target,
    Remarks,
    Persistence,
    StartDate,
    StopDate,
};
inline constexpr int ShortwaveFieldCount = 11;
// A line must hold at least kHz up to Target.
inline constexpr int ShortwaveRequiredFields = 7;

class ShortwaveDaysCache;
class ShortwaveEntries;

// What one line of a shortwave schedule says, worked out once as it is read:
// where its fields lie in a text held elsewhere, and the numbers the table,
// its filter and the on-air rule ask for. No text of its own, and 64 bytes,
// so a season of ten thousand lines is one small block of these.
class ShortwaveLine {
public:
    // Sunday is day 0, as the DRM schedule counts.
    static constexpr std::uint8_t EveryDay = 0x7F;

    // Where a field lies in its text.
    struct Span {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    using FieldSpans = std::array<Span, ShortwaveFieldCount>;
    // Lines whose fields lie further than a byte's reach from their first
    // keep their spans here, where the schedule's entries hold them.
    using WideSpans = QVector<FieldSpans>;

    ShortwaveLine() = default;
    // fieldCount fields found on the line (more than ShortwaveFieldCount means an
    // odd line), each a span of text. days, when given, remembers the Days
    // texts seen before: a season repeats a few dozen of them.
    void read(QStringView text, const FieldSpans& fields, int fieldCount, bool openQuote,
              int lineNumber, ShortwaveDaysCache* days, WideSpans& wide);
    // The same for the common line, straight from where the reader found its
    // marks: exactly ShortwaveFieldCount fields and no quote, the line within 255
    // characters from lineStart to its end. ends[i] is where field i stops
    // (its ";", or the line's end), in the text from base.
    void readPlain(const char16_t* base, std::uint32_t lineStart, const std::uint32_t* ends,
                   int lineNumber, ShortwaveDaysCache& days);

    // Whether its spans lie in the schedule's second text (lines with
    // doubled quotes inside quoted fields) rather than the file's.
    bool inOwnText() const { return m_flags & OwnText; }
    void setInOwnText(bool own) {
        m_flags = std::uint8_t(own ? m_flags | OwnText : m_flags & ~OwnText);
    }

    ShortwaveRefusal refusal() const { return m_refusal; }
    // The line of the file, from 1 (the header is line 1).
    int lineNumber() const { return m_lineNumber; }
    // The value of kHz, -1 when it is no number.
    double kilohertz() const { return m_kilohertz; }
    // The AM list's band of the frequency, as it reads bands from its file.
    ScheduleBand band() const { return m_band; }
    // Minutes from 00:00 of the day it starts, -1 when the time is bad; a
    // broadcast over midnight ends at its stop plus 1440.
    int startMinute() const { return m_startMinute; }
    int endMinute() const { return m_endMinute; }
    // The stop as written, in minutes (24:00 is 1440), -1 when the time is bad.
    int stopMinute() const { return m_stopMinute; }
    // The Lng code of one to three characters as one number (its length in
    // the top bits, so none is 0); 0 for an empty or longer code. Equal codes,
    // equal keys: a table of thousands of rows groups its languages by it
    // without reading their texts again.
    std::uint64_t languageKey() const { return m_languageKey; }
    // "HH:MM" of the start and of the stop as written (24:00 stays), or the
    // Time field's text before and after its first "-" when the time is bad.
    QString startText(QStringView time) const;
    QString stopText(QStringView time) const;
    // Bit d: on air on day d (0 Sunday .. 6 Saturday). No bit for a Days
    // value that names no day (a remark such as "irr").
    std::uint8_t dayMask() const { return m_dayMask; }
    bool daysAreRemark() const { return m_daysAreRemark; }
    // The dates the entry holds between, as month * 100 + day, both included;
    // 0 where the file gives none. A first date after the last runs over the
    // year end.
    int firstDate() const { return m_firstDate; }
    int lastDate() const { return m_lastDate; }

private:
    friend class ShortwaveEntries;
    static constexpr std::uint8_t OwnText = 1;
    static constexpr std::uint8_t Wide = 2;

    // The fields the facts are worked out from, blanks dropped.
    struct FactFields {
        QStringView khz, time, days, lng, startDate, stopDate;
    };
    void readFacts(const FactFields& fields, int fieldCount, bool openQuote,
                   ShortwaveDaysCache* days);
    // Keeps the spans, as bytes from the first non-empty field where they
    // reach, else in wide.
    void keepSpans(const FieldSpans& fields, WideSpans& wide);
    Span span(ShortwaveField which, const WideSpans& wide) const {
        const auto f = static_cast<size_t>(which);
        if (m_flags & Wide) return wide[m_start][f];
        return {m_start + m_fieldStart[f], m_fieldLength[f]};
    }

    double m_kilohertz = -1;
    std::uint64_t m_languageKey = 0;
    // The place of the first field in the text, or the line's place in wide.
    std::uint32_t m_start = 0;
    int m_lineNumber = 0;
    std::array<std::uint8_t, ShortwaveFieldCount> m_fieldStart{};
    std::array<std::uint8_t, ShortwaveFieldCount> m_fieldLength{};
    // At most 2880 (a stop after midnight).
    std::int16_t m_startMinute = -1;
    std::int16_t m_endMinute = -1;
    std::int16_t m_stopMinute = -1;
    std::int16_t m_firstDate = 0;
    std::int16_t m_lastDate = 0;
    std::uint8_t m_dayMask = EveryDay;
    bool m_daysAreRemark = false;
    ShortwaveRefusal m_refusal = ShortwaveRefusal::ShortLine;
    ScheduleBand m_band = ScheduleBand::None;
    std::uint8_t m_flags = 0;
};
static_assert(sizeof(ShortwaveLine) <= 64);
