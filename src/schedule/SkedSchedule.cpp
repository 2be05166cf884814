/*
 * Recognises a shortwave schedule by its header, decodes its bytes, and splits it into entries
 * whose fields are positions in the one text. ReadSkedSchedule decodes and then parses; a text
 * without the header comes back with isSked unset and no entries. The last functions judge whether
 * an entry holds on a date and is on air at a moment, both by the day a broadcast starts.
 */
#include "schedule/SkedSchedule.h"

#include <QStringDecoder>

#include "schedule/AnsiCodePage.h"
#include "schedule/OnAir.h"
#include "schedule/ScheduleFile.h"

namespace {

constexpr QLatin1StringView HeaderStart("kHz;Time(UTC);Days;");

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The line's fields, as SkedEntry wants them. own receives unquoted texts that
// differ from the line ("" inside quotes).
struct LineFields {
    SkedEntry::FieldSpans spans{};
    int count = 0;
    bool openQuote = false;
    QString own;
};

// Splits the range at semicolons, with positions counted from the start of the whole text. An
// empty last field counts: "a;" gives two fields, the second of length 0.
void splitLine(QStringView all, qsizetype from, qsizetype to, LineFields& out) {
    qsizetype at = from;
    while (true) {
        while (at < to && isBlank(all[at])) ++at;
        SkedEntry::Span span;
        qsizetype next = at;
        if (at < to && all[at] == u'"') {
            // Quoted: up to the quote that is not doubled.
            qsizetype close = at + 1;
            bool doubled = false;
            while (true) {
                while (close < to && all[close] != u'"') ++close;
                // For "a""b" the scan passes the doubled quote and stops at the last one. The span
                // then covers a""b, and the text put into own is a"b.
                if (close + 1 < to && all[close + 1] == u'"') {
                    doubled = true;
                    close += 2;
                    continue;
                }
                break;
            }
            if (close >= to) {
                // Without a closing quote the field takes the rest of the line, semicolons
                // included, and the flag records it.
                out.openQuote = true;
                close = to;
            }
            span = {at + 1, close - at - 1, false};
            if (doubled) {
                QString text = all.mid(span.start, span.length).toString();
                text.replace(QStringLiteral("\"\""), QStringLiteral("\""));
                // The start is the length of own before the append, so it must be taken first; the
                // true marks a position in own rather than in the line.
                span = {out.own.size(), text.size(), true};
                out.own += text;
            }
            // Whatever stands between the closing quote and the next semicolon is dropped.
            next = close;
            while (next < to && all[next] != u';') ++next;
        } else {
            while (next < to && all[next] != u';') ++next;
            qsizetype end = next;
            while (end > at && isBlank(all[end - 1])) --end;
            span = {at, end - at, false};
        }
        // Surplus fields are counted but not stored, so the count still shows that a line has too
        // many; missing ones keep an empty span.
        if (out.count < SkedFieldCount) out.spans[size_t(out.count)] = span;
        ++out.count;
        if (next >= to) return;
        at = next + 1;
    }
}

qsizetype skipMark(QStringView text) {
    return !text.isEmpty() && text.front() == QChar(0xFEFF) ? 1 : 0;
}

}  // namespace

QVector<SkedSchedule::LineRefusal> SkedSchedule::refusals() const {
    QVector<LineRefusal> out;
    for (const SkedEntry& entry : entries)
        if (entry.refusal() != SkedRefusal::None)
            out.append({entry.lineNumber(), entry.refusal()});
    return out;
}

bool IsSkedHeader(QStringView line) {
    line = line.mid(skipMark(line)).trimmed();
    return line.startsWith(HeaderStart, Qt::CaseInsensitive);
}

bool IsSkedText(QStringView text) {
    const qsizetype end = text.indexOf(u'\n');
    return IsSkedHeader(end < 0 ? text : text.first(end));
}

bool IsSkedBytes(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    while (!view.isEmpty() && (view.front() == ' ' || view.front() == '\t')) view = view.sliced(1);
    // Cut to the input's length, as first must not ask for more bytes than there are; a shorter
    // input then compares unequal.
    const QByteArrayView start = view.first(std::min<qsizetype>(view.size(), HeaderStart.size()));
    return start.compare(QByteArrayView(HeaderStart.data(), HeaderStart.size()),
                         Qt::CaseInsensitive) == 0;
}

QString DecodeSkedBytes(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF") || view.startsWith("\xFF\xFE") ||
        view.startsWith("\xFE\xFF"))
        return DecodeScheduleFile(bytes, 1252);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens on conversion to QString, so the type must be spelt out: with auto,
    // hasError would be asked before a byte was read. One faulty or cut-off sequence sends the
    // whole input to code page 1252, such as a lone 0xE9 before a semicolon.
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return DecodeAnsiText(bytes, 1252);
}

SkedSchedule ParseSkedText(const QString& text) {
    SkedSchedule out;
    const QStringView all(text);
    qsizetype lineStart = 0;
    qsizetype lineEnd = all.indexOf(u'\n');
    if (!IsSkedHeader(lineEnd < 0 ? all : all.first(lineEnd))) return out;
    out.isSked = true;
    // A line of the published schedule takes 60 to 90 characters.
    out.entries.reserve(text.size() / 64 + 1);
    int lineNumber = 1;
    while (lineEnd >= 0) {
        lineStart = lineEnd + 1;
        lineEnd = all.indexOf(u'\n', lineStart);
        ++lineNumber;
        qsizetype to = lineEnd < 0 ? all.size() : lineEnd;
        if (to > lineStart && all[to - 1] == u'\r') --to;
        qsizetype first = lineStart;
        while (first < to && (isBlank(all[first]) || all[first] == u'\r')) ++first;
        if (first == to) continue;
        LineFields fields;
        splitLine(all, lineStart, to, fields);
        out.entries.append(SkedEntry(text, std::move(fields.own), fields.spans, fields.count,
                                     fields.openQuote, lineNumber));
    }
    return out;
}

SkedSchedule ReadSkedSchedule(const QByteArray& bytes) { return ParseSkedText(DecodeSkedBytes(bytes)); }

namespace {

// Day of a 366-day year, from 0, for month * 100 + day.
int dayOfYear(int monthDay) {
    // Days before each month in a leap year, so that 29 February has its own place: 229 gives 31 +
    // 29 - 1 = 59 and 301 gives 60. The month must be 1 to 12, or the lookup leaves the table.
    static constexpr int before[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    return before[monthDay / 100 - 1] + monthDay % 100 - 1;
}

// Days from a to b going forward, over the year end if need be.
int daysFromTo(int a, int b) { return (dayOfYear(b) - dayOfYear(a) + 366) % 366; }

// A season lasts about seven months; a date alone holds for the one it begins or ends.
constexpr int SeasonDays = 230;

}  // namespace

// Dates are month * 100 + day, and 0 means none given. With 1025 to 329, 1 January lies 68 days
// after the first date, within the 156, and holds; 1 May lies 189 days after it and does not.
bool SkedHoldsOnDate(const SkedEntry& entry, int monthDay) {
    const int first = entry.firstDate();
    const int last = entry.lastDate();
    if (first == 0 && last == 0) return true;
    // With just a last date of 329, 1 January is 88 days before it and holds, while 1 April is 363
    // days before the next one and does not.
    if (first == 0) return daysFromTo(monthDay, last) < SeasonDays;
    if (last == 0) return daysFromTo(first, monthDay) < SeasonDays;
    // From the first date up to the last, over the year end when it comes first.
    return daysFromTo(first, monthDay) <= daysFromTo(first, last);
}

bool SkedOnAir(const SkedEntry& entry, const QDateTime& moment) {
    if (entry.refusal() != SkedRefusal::None || entry.daysAreRemark()) return false;
    const QDateTime utc = moment.toUTC();
    const QDate today = utc.date();
    const QTime clock = utc.time();
    // Tests the weekday and the date of the day the broadcast started: at 00:30 on a Tuesday, one
    // that began at 23:00 is judged by Monday.
    const auto runsOn = [&](int daysBack) {
        const QDate day = today.addDays(-daysBack);
        // Qt counts Monday 1 .. Sunday 7; the mask has Sunday at bit 0.
        if (!((entry.dayMask() >> (day.dayOfWeek() % 7)) & 1u)) return false;
        return SkedHoldsOnDate(entry, day.month() * 100 + day.day());
    };
    return OnAirByStartDay(entry.startMinute(), entry.endMinute(),
                           clock.hour() * 60 + clock.minute(), runsOn);
}
