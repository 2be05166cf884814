/*
 * Works out the numbers and the refusal of one schedule line from the places of its fields. There
 * are two ways in: one takes spans already found, the other the positions of the field ends. Both
 * store the spans as bytes where they fit, then share one routine that derives every fact and
 * picks the first failing check. Parsing helpers answer -1 for bad input, and a refused line still
 * keeps what could be read. The line holds no text, so whoever asks for a field's wording must
 * bring the text along.
 */
#include "schedule/shortwave/ShortwaveLine.h"

#include <QCoreApplication>

#include "model/AmBand.h"
#include "schedule/shortwave/ShortwaveDays.h"

namespace {

constexpr int MinutesPerDay = 24 * 60;

bool isFieldBlank(char16_t c) { return c == u' ' || c == u'\t'; }

int digit(char16_t c) { return c >= u'0' && c <= u'9' ? c - u'0' : -1; }

// Two digits as a number, -1 when either is none.
int twoDigits(const char16_t* at) {
    const int high = digit(at[0]);
    const int low = digit(at[1]);
    return high < 0 || low < 0 ? -1 : high * 10 + low;
}

// Digits with at most one point among or after them: 9420, 9420.0, 5005.5.
double kilohertzOf(QStringView text) {
    const char16_t* const p = text.utf16();
    const qsizetype n = text.size();
    // Whole numbers, nearly every line, in integers: exact as the doubles below.
    std::int64_t number = 0;
    qsizetype at = 0;
    for (; at < n; ++at) {
        const int d = digit(p[at]);
        // The limit keeps the integer far from overflow. A point, another character or a number
        // past the limit ends this pass, and the second one starts again from the first character.
        if (d < 0 || number > 1'000'000'000) break;
        number = number * 10 + d;
    }
    // Empty text ends here as -1, since no digit was read.
    if (at == n) return at > 0 ? double(number) : -1;
    double whole = 0;
    double scale = 0;
    bool any = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        // The scale doubles as the state: 0 before the point, 1 just after it, then 0.1, 0.01 and
        // so on. For "5005.5" the whole reaches 5005 and the last digit adds 5 * 0.1. A second
        // point finds the scale set, falls through to the digit test and is refused.
        if (c == u'.' && scale == 0) {
            scale = 1;
            continue;
        }
        const int d = digit(c);
        if (d < 0 || whole > 1e9) return -1;
        any = true;
        if (scale == 0) {
            whole = whole * 10 + d;
        } else {
            scale /= 10;
            whole += d * scale;
        }
    }
    // A lone point has no digit and gives -1, while ".5" gives 0.5.
    return any ? whole : -1;
}

// HHMM of a start (hour up to 23) or a stop (up to 24:00), in minutes; -1 when bad.
inline int clockMinutes(const char16_t* part, bool stop) {
    // Four characters are read without a length check, so the caller must have made sure of them.
    const int hour = twoDigits(part);
    const int minute = twoDigits(part + 2);
    if (hour < 0 || minute < 0 || minute > 59) return -1;
    // "2400" is 1440 as a stop but bad as a start; "2401" is bad as both.
    if (hour < 24 || (stop && hour == 24 && minute == 0)) return hour * 60 + minute;
    return -1;
}

// MMDD as month * 100 + day; 0 for no date; -1 when it is not one.
int dateOf(QStringView text) {
    if (text.isEmpty()) return 0;
    if (text.size() != 4) return -1;
    // February has 29 days because the text carries no year to tell a leap year by.
    static constexpr int daysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int month = twoDigits(text.utf16());
    const int day = twoDigits(text.utf16() + 2);
    // The month is checked before it indexes the table. "0230" fails on the day, and "0329" gives
    // 329.
    if (month < 1 || month > 12 || day < 1 || day > daysIn[month - 1]) return -1;
    return month * 100 + day;
}

QString clockText(int minutes) {
    // Hours are not wrapped at a day, so 1440 comes out as "24:00".
    const QChar text[] = {QChar(u'0' + minutes / 600), QChar(u'0' + minutes / 60 % 10), u':',
                          QChar(u'0' + minutes % 60 / 10), QChar(u'0' + minutes % 10)};
    return QString(text, 5);
}

}  // namespace

QString ShortwaveRefusalCaption(ShortwaveRefusal refusal) {
    switch (refusal) {
        case ShortwaveRefusal::None:
            break;
        case ShortwaveRefusal::ShortLine:
            return QCoreApplication::translate("ShortwaveEntry", "too few fields");
        case ShortwaveRefusal::OddLine:
            return QCoreApplication::translate("ShortwaveEntry", "not a line of the schedule");
        case ShortwaveRefusal::BadFrequency:
            return QCoreApplication::translate("ShortwaveEntry", "a frequency it cannot read");
        case ShortwaveRefusal::OutsideAmRanges:
            return QCoreApplication::translate("ShortwaveEntry", "frequency outside the AM ranges");
        case ShortwaveRefusal::BadTime:
            return QCoreApplication::translate("ShortwaveEntry", "a time it cannot read");
        case ShortwaveRefusal::BadDate:
            return QCoreApplication::translate("ShortwaveEntry", "a date it cannot read");
    }
    return {};
}

inline void ShortwaveLine::readFacts(const FactFields& in, int fieldCount, bool openQuote,
                                     ShortwaveDaysCache* daysCache) {
    m_kilohertz = kilohertzOf(in.khz);
    m_band = ScheduleBandOf(m_kilohertz);
    const QStringView time = in.time;
    // The length and the dash are settled first, as the clock reader takes its characters
    // unchecked.
    if (time.size() == 9 && time[4] == u'-') {
        const int start = clockMinutes(time.utf16(), false);
        const int stop = clockMinutes(time.utf16() + 5, true);
        // The minutes are set together or not at all, so the refusal check below need only look at
        // the start. "2300-0100" gives start 1380, stop 60 and end 1500; equal start and stop give
        // an end equal to the start.
        if (start >= 0 && stop >= 0) {
            m_startMinute = std::int16_t(start);
            m_stopMinute = std::int16_t(stop);
            // A stop before the start is on the next day.
            m_endMinute = std::int16_t(stop < start ? stop + MinutesPerDay : stop);
        }
    }
    const QStringView code = in.lng;
    if (!code.isEmpty() && code.size() <= 3) {
        m_languageKey = std::uint64_t(code.size()) << 48;
        for (qsizetype i = 0; i < code.size(); ++i)
            m_languageKey |= std::uint64_t(code[i].unicode()) << (16 * i);
    }
    const ShortwaveDays days = daysCache ? daysCache->daysOf(in.days) : ParseShortwaveDays(in.days);
    m_dayMask = days.mask;
    m_daysAreRemark = days.remark;
    const int first = dateOf(in.startDate);
    const int last = dateOf(in.stopDate);
    // A bad date is stored as 0, just like no date. Only the refusal tells them apart, which is
    // why the raw results are kept for the checks below.
    m_firstDate = std::int16_t(std::max(first, 0));
    m_lastDate = std::int16_t(std::max(last, 0));

    // A quote that never closes swallows the fields after it: odd, not short.
    if (openQuote || fieldCount > ShortwaveFieldCount)
        m_refusal = ShortwaveRefusal::OddLine;
    else if (fieldCount < ShortwaveRequiredFields)
        m_refusal = ShortwaveRefusal::ShortLine;
    else if (m_kilohertz < 0)
        m_refusal = ShortwaveRefusal::BadFrequency;
    // The AM list's ranges: its band rule for a new record names a band.
    else if (AMBandKindOf(m_kilohertz, BandContext::SavedFromDialog) == AmBandKind::None)
        m_refusal = ShortwaveRefusal::OutsideAmRanges;
    else if (m_startMinute < 0)
        m_refusal = ShortwaveRefusal::BadTime;
    else if (first < 0 || last < 0)
        m_refusal = ShortwaveRefusal::BadDate;
    else
        m_refusal = ShortwaveRefusal::None;
}

void ShortwaveLine::read(QStringView text, const FieldSpans& fields, int fieldCount, bool openQuote,
                         int lineNumber, ShortwaveDaysCache* daysCache, WideSpans& wide) {
    m_lineNumber = lineNumber;
    keepSpans(fields, wide);
    const auto fieldIn = [&](ShortwaveField which) {
        // Spans must count from the start of the text passed in. Fields the line lacks have the
        // default span, which reads as empty.
        const Span s = fields[static_cast<size_t>(which)];
        return text.sliced(s.start, s.length);
    };
    readFacts({fieldIn(ShortwaveField::Khz), fieldIn(ShortwaveField::Time),
               fieldIn(ShortwaveField::Days), fieldIn(ShortwaveField::Lng),
               fieldIn(ShortwaveField::StartDate), fieldIn(ShortwaveField::StopDate)},
              fieldCount, openQuote, daysCache);
}

void ShortwaveLine::readPlain(const char16_t* base, std::uint32_t lineStart,
                              const std::uint32_t* ends, int lineNumber,
                              ShortwaveDaysCache& daysCache) {
    m_lineNumber = lineNumber;
    m_start = lineStart;
    m_flags = std::uint8_t(m_flags & ~Wide);
    // Offsets here count from the line's start, not from the first non-empty field; span() adds
    // m_start either way.
    const char16_t* const line = base + lineStart;
    const char16_t* from = line;
    for (size_t i = 0; i < ShortwaveFieldCount; ++i) {
        // Blanks around a field, and carriage returns at its end, are no part of it.
        const char16_t* at = from;
        const char16_t* stop = base + ends[i];
        // The test before each loop repeats the loop's own condition, so a field without blanks
        // costs one unlikely branch.
        if (at < stop && isFieldBlank(*at)) [[unlikely]]
            while (at < stop && isFieldBlank(*at)) ++at;
        if (at < stop && (isFieldBlank(stop[-1]) || stop[-1] == u'\r')) [[unlikely]]
            while (stop > at && (isFieldBlank(stop[-1]) || stop[-1] == u'\r')) --stop;
        // The cast loses nothing as long as the caller keeps to lines of at most 255 characters.
        m_fieldStart[i] = std::uint8_t(at - line);
        m_fieldLength[i] = std::uint8_t(stop - at);
        from = base + ends[i] + 1;
    }
    const auto fieldIn = [&](ShortwaveField which) {
        const auto f = static_cast<size_t>(which);
        return QStringView(line + m_fieldStart[f], m_fieldLength[f]);
    };
    readFacts({fieldIn(ShortwaveField::Khz), fieldIn(ShortwaveField::Time),
               fieldIn(ShortwaveField::Days), fieldIn(ShortwaveField::Lng),
               fieldIn(ShortwaveField::StartDate), fieldIn(ShortwaveField::StopDate)},
              ShortwaveFieldCount, false, &daysCache);
}

void ShortwaveLine::keepSpans(const FieldSpans& fields, WideSpans& wide) {
    // Empty fields say nothing of where they are. Without a jump a field:
    // which fields are empty differs from line to line.
    std::uint32_t first = 0xFFFFFFFFu;
    // An empty field counts as the largest value, so it can't pull the minimum down to its own
    // meaningless start.
    for (const Span& f : fields) first = std::min(first, f.length != 0 ? f.start : 0xFFFFFFFFu);
    first = first == 0xFFFFFFFFu ? 0 : first;
    std::uint32_t reach = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const Span f = fields[i];
        const std::uint32_t from = f.length != 0 ? f.start - first : 0;
        // Joining the bits stands in for a maximum: the result stays within 0xFF exactly when each
        // offset and length does.
        reach |= from | f.length;
        // These bytes may be cut short, which does no harm: if a value didn't fit, the line is
        // marked Wide below and span() ignores them.
        m_fieldStart[i] = std::uint8_t(from);
        m_fieldLength[i] = std::uint8_t(f.length);
    }
    if (reach <= 0xFF) {
        m_start = first;
        m_flags = std::uint8_t(m_flags & ~Wide);
    } else {
        // The size before the append is the index of the new entry, so these steps can't be
        // swapped. Fields starting at 1000 and 1300 lie 300 apart and end up here.
        m_start = std::uint32_t(wide.size());
        m_flags = std::uint8_t(m_flags | Wide);
        wide.append(fields);
    }
}

namespace {

// A time it cannot read, as the file gives it: before and after the first "-".
QStringView badTimePart(QStringView time, bool stop) {
    const qsizetype dash = time.indexOf(u'-');
    // Without a dash the whole text counts as the start and the stop is empty.
    if (dash < 0) return stop ? QStringView() : time;
    return stop ? time.sliced(dash + 1) : time.first(dash);
}

}  // namespace

QString ShortwaveLine::startText(QStringView time) const {
    // One bad half spoils both: "0800-2500" leaves the start at -1 too, so it is shown as "0800",
    // without a colon.
    return m_startMinute >= 0 ? clockText(m_startMinute) : badTimePart(time, false).toString();
}

QString ShortwaveLine::stopText(QStringView time) const {
    return m_stopMinute >= 0 ? clockText(m_stopMinute) : badTimePart(time, true).toString();
}
