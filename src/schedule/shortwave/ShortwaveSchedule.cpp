#include "schedule/shortwave/ShortwaveSchedule.h"

#include <QStringDecoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/AnsiCodePage.h"
#include "schedule/Broadcast.h"
#include "schedule/OnAir.h"
#include "schedule/ScheduleFile.h"
#include "schedule/shortwave/ShortwaveDays.h"

namespace {

constexpr QLatin1StringView HeaderStart("kHz;Time(UTC);Days;");

// The line's fields, as ShortwaveLine wants them. own receives unquoted texts that
// differ from the line ("" inside quotes).
struct LineFields {
    ShortwaveLine::FieldSpans spans{};
    int count = 0;
    bool openQuote = false;
    // Which spans lie in own rather than in the schedule's text.
    std::uint16_t ownMask = 0;
    QString own;
};

ShortwaveLine::Span spanOf(qsizetype start, qsizetype length) {
    ShortwaveLine::Span span;
    span.start = std::uint32_t(start);
    span.length = std::uint32_t(length);
    return span;
}

// A line with unquoted texts of its own: its fields, one after the other, at
// the end of the schedule's second text.
void appendOwnLine(QStringView all, LineFields& fields, QString& ownText) {
    const int count = std::min(fields.count, ShortwaveFieldCount);
    for (int i = 0; i < count; ++i) {
        ShortwaveLine::Span& span = fields.spans[size_t(i)];
        const QStringView from = (fields.ownMask >> i) & 1u ? QStringView(fields.own) : all;
        const qsizetype start = ownText.size();
        ownText += from.sliced(span.start, span.length);
        span = spanOf(start, span.length);
    }
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

bool isMark(char16_t c) { return c == u';' || c == u'"' || c == u'\n'; }

// The ";", quotes and line feeds of up to 64 characters from p, a bit each.
struct MarkBits {
    std::uint64_t marks = 0;
    std::uint64_t quotes = 0;
    std::uint64_t feeds = 0;
};

MarkBits markBitsAt(const char16_t* p, const char16_t* end) {
    MarkBits out;
    std::ptrdiff_t i = 0;
#if defined(__SSE2__)
    if (end - p >= 64) {
        const __m128i semicolon = _mm_set1_epi8(';');
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i feed = _mm_set1_epi8('\n');
        for (; i < 64; i += 16) {
            // Sixteen characters as bytes: past 255 they saturate to 0 or
            // 255, neither a mark.
            const __m128i bytes =
                _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 8)));
            const auto bits = [&](__m128i mark) {
                return std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, mark)))) << i;
            };
            out.quotes |= bits(quote);
            out.feeds |= bits(feed);
            out.marks |= bits(semicolon);
        }
        out.marks |= out.quotes | out.feeds;
        return out;
    }
#endif
    for (; i < 64 && p + i < end; ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        if (p[i] == u'"') out.quotes |= bit;
        if (p[i] == u'\n') out.feeds |= bit;
        if (isMark(p[i])) out.marks |= bit;
    }
    return out;
}

// Finds the ";", quotes and line feeds of a text. A season has some 600,000
// characters in fields of a few each: one bit a character for 64 of them at a
// time, where the processor can compare eight at once, rather than a search a
// field.
class MarkFinder {
public:
    MarkFinder(const char16_t* begin, const char16_t* end) : m_end(end) { load(begin); }

    // The first mark in [p, end), or end. Called a dozen times a line.
    [[gnu::always_inline]] const char16_t* next(const char16_t* p) {
        while (p < m_end) {
            if (p < m_block || p - m_block >= Block) load(p);
            const std::uint64_t bits = m_bits >> (p - m_block);
            if (bits != 0) return p + __builtin_ctzll(bits);
            p = m_block + Block;
        }
        return m_end;
    }

private:
    static constexpr std::ptrdiff_t Block = 64;

    [[gnu::noinline]] void load(const char16_t* p) {
        m_block = p;
        m_bits = markBitsAt(p, m_end).marks;
    }

    const char16_t* const m_end;
    const char16_t* m_block = nullptr;
    std::uint64_t m_bits = 0;
};

// Reads one field from at (the line's or after a ";"); returns where it ends:
// at its ";", at the line feed, or at end.
const char16_t* readField(const char16_t* base, const char16_t* at, const char16_t* end,
                          MarkFinder& marks, LineFields& out) {
    while (at < end && isBlank(*at)) ++at;
    ShortwaveLine::Span span;
    const char16_t* stop = at;
    if (at < end && *at == u'"') {
        // Quoted: up to the quote that is not doubled, within the line.
        const char16_t* close = at + 1;
        bool doubled = false;
        while (true) {
            while (close < end && *close != u'"' && *close != u'\n') ++close;
            if (close + 1 < end && *close == u'"' && close[1] == u'"') {
                doubled = true;
                close += 2;
                continue;
            }
            break;
        }
        const char16_t* contentEnd = close;
        if (close >= end || *close == u'\n') {
            out.openQuote = true;
            while (contentEnd > at + 1 && contentEnd[-1] == u'\r') --contentEnd;
            stop = close;
        } else {
            stop = close + 1;
            while (stop < end && *stop != u';' && *stop != u'\n') ++stop;
        }
        span = spanOf(at + 1 - base, contentEnd - at - 1);
        if (doubled) {
            QString unquoted = QStringView(at + 1, contentEnd).toString();
            unquoted.replace(QStringLiteral("\"\""), QStringLiteral("\""));
            span = spanOf(out.own.size(), unquoted.size());
            out.own += unquoted;
            if (out.count < ShortwaveFieldCount) out.ownMask |= std::uint16_t(1u << out.count);
        }
    } else {
        // A quote inside a field is a character like any other.
        stop = marks.next(at);
        while (stop < end && *stop == u'"') stop = marks.next(stop + 1);
        const char16_t* last = stop;
        while (last > at && (isBlank(last[-1]) || last[-1] == u'\r')) --last;
        span = spanOf(at - base, last - at);
    }
    if (out.count < ShortwaveFieldCount) out.spans[size_t(out.count)] = span;
    ++out.count;
    return stop;
}

// A field from its first character up to its mark, blanks around it and
// carriage returns at its end dropped.
ShortwaveLine::Span trimmedSpan(const char16_t* base, const char16_t* at, const char16_t* stop) {
    while (at < stop && isBlank(*at)) ++at;
    while (stop > at && (isBlank(stop[-1]) || stop[-1] == u'\r')) --stop;
    return spanOf(at - base, stop - at);
}

qsizetype skipMark(QStringView text) {
    return !text.isEmpty() && text.front() == QChar(0xFEFF) ? 1 : 0;
}

}  // namespace

QVector<ShortwaveSchedule::LineRefusal> ShortwaveSchedule::refusals() const {
    QVector<LineRefusal> out;
    for (const ShortwaveLine& line : entries.lines())
        if (line.refusal() != ShortwaveRefusal::None)
            out.append({line.lineNumber(), line.refusal()});
    return out;
}

bool IsShortwaveHeader(QStringView line) {
    line = line.mid(skipMark(line)).trimmed();
    return line.startsWith(HeaderStart, Qt::CaseInsensitive);
}

bool IsShortwaveText(QStringView text) {
    const qsizetype end = text.indexOf(u'\n');
    return IsShortwaveHeader(end < 0 ? text : text.first(end));
}

bool IsShortwaveBytes(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    while (!view.isEmpty() && (view.front() == ' ' || view.front() == '\t')) view = view.sliced(1);
    const QByteArrayView start = view.first(std::min<qsizetype>(view.size(), HeaderStart.size()));
    return start.compare(QByteArrayView(HeaderStart.data(), HeaderStart.size()),
                         Qt::CaseInsensitive) == 0;
}

QString DecodeShortwaveBytes(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF") || view.startsWith("\xFF\xFE") ||
        view.startsWith("\xFE\xFF"))
        return DecodeScheduleFile(bytes, 1252);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return DecodeAnsiText(bytes, 1252);
}

ShortwaveSchedule ParseShortwaveText(const QString& text) {
    ShortwaveSchedule out;
    // Entries keep 31-bit places; a longer text (never from a capped file) is
    // read that far.
    const QStringView all = QStringView(text).first(std::min<qsizetype>(text.size(), 0x7FFFFFFF));
    const qsizetype headerEnd = all.indexOf(u'\n');
    if (!IsShortwaveHeader(headerEnd < 0 ? all : all.first(headerEnd))) return out;
    out.isShortwave = true;
    if (headerEnd < 0) return out;
    QVector<ShortwaveLine> lines;
    QString ownText;
    ShortwaveDaysCache days;
    // A line of the published schedule takes 50 to 90 characters.
    lines.reserve(text.size() / 48 + 1);
    const char16_t* const base = all.utf16();
    const char16_t* const end = base + all.size();
    int lineNumber = 1;
    // Lines with ";" marks alone are read from the bits of their marks; a
    // line that holds a quote is read again field by field.
    ShortwaveLine::WideSpans wide;
    // Where each field of the line being read stops; past the last one kept,
    // the others share the last place.
    std::uint32_t ends[ShortwaveFieldCount + 1];
    int count = 0;
    std::uint32_t lineStart = std::uint32_t(headerEnd + 1);
    const auto endLine = [&] {
        ++lineNumber;
        if (count == ShortwaveFieldCount && ends[ShortwaveFieldCount - 1] - lineStart <= 0xFF)
            [[likely]] {
            lines.emplaceBack().readPlain(base, lineStart, ends, lineNumber, days);
            return;
        }
        ShortwaveLine::FieldSpans spans{};
        const char16_t* from = base + lineStart;
        for (int i = 0; i < std::min(count, ShortwaveFieldCount); ++i) {
            spans[size_t(i)] = trimmedSpan(base, from, base + ends[i]);
            from = base + ends[i] + 1;
        }
        // A line of blanks is no entry.
        if (count == 1 && spans[0].length == 0) return;
        lines.emplaceBack().read(all, spans, count, false, lineNumber, &days, wide);
    };
    for (const char16_t* block = base + lineStart; block < end;) {
        const MarkBits bits = markBitsAt(block, end);
        const char16_t* next = block + std::min<std::ptrdiff_t>(64, end - block);
        const auto at = std::uint32_t(block - base);
        std::uint64_t marks = bits.marks;
        // Up to the block's first quote, if any.
        const std::uint64_t plain =
            bits.quotes ? marks & ((bits.quotes & -bits.quotes) - 1) : marks;
        for (std::uint64_t m = plain; m != 0; m &= m - 1) {
            const int k = __builtin_ctzll(m);
            ends[std::min(count, ShortwaveFieldCount)] = at + std::uint32_t(k);
            ++count;
            if ((bits.feeds >> k) & 1u) {
                endLine();
                lineStart = at + std::uint32_t(k) + 1;
                count = 0;
            }
        }
        if (bits.quotes) [[unlikely]] {
            // The line of the quote, from its start, field by field.
            LineFields fields;
            const char16_t* stop = base + lineStart;
            MarkFinder finder(stop, end);
            while (true) {
                stop = readField(base, stop, end, finder, fields);
                if (stop >= end || *stop == u'\n') break;
                ++stop;
            }
            ++lineNumber;
            if (fields.count == 1 && fields.spans[0].length == 0 && !fields.openQuote) {
                // A line of blanks between quotes is no entry either.
            } else if (fields.ownMask == 0) {
                lines.emplaceBack().read(all, fields.spans, fields.count, fields.openQuote,
                                         lineNumber, &days, wide);
            } else {
                appendOwnLine(all, fields, ownText);
                ShortwaveLine& own = lines.emplaceBack();
                own.read(ownText, fields.spans, fields.count, fields.openQuote, lineNumber, &days,
                         wide);
                own.setInOwnText(true);
            }
            next = stop < end ? stop + 1 : end;
            lineStart = std::uint32_t(next - base);
            count = 0;
        }
        block = next;
    }
    // The last line needs no line feed.
    if (lineStart < std::uint32_t(all.size())) {
        ends[std::min(count, ShortwaveFieldCount)] = std::uint32_t(all.size());
        ++count;
        endLine();
    }
    out.entries = ShortwaveEntries(text, std::move(ownText), std::move(lines), std::move(wide));
    return out;
}

ShortwaveSchedule ReadShortwaveSchedule(const QByteArray& bytes) {
    return ParseShortwaveText(DecodeShortwaveBytes(bytes));
}

bool ShortwaveHoldsOnDate(const ShortwaveLine& entry, int monthDay) {
    return HoldsOnMonthDay(entry.firstDate(), entry.lastDate(), monthDay);
}

ShortwaveMoment ShortwaveMomentOf(const QDateTime& moment) {
    const QDateTime utc = moment.toUTC();
    const QTime clock = utc.time();
    ShortwaveMoment out;
    out.minute = clock.hour() * 60 + clock.minute();
    for (int back = 0; back < 2; ++back) {
        const QDate day = utc.date().addDays(-back);
        // Qt counts Monday 1 .. Sunday 7; the mask has Sunday at bit 0.
        out.weekday[size_t(back)] = std::uint8_t(day.dayOfWeek() % 7);
        out.monthDay[size_t(back)] = day.month() * 100 + day.day();
    }
    return out;
}

bool ShortwaveOnAir(const ShortwaveLine& entry, const QDateTime& moment) {
    return ShortwaveOnAir(entry, ShortwaveMomentOf(moment));
}
