#include "files/ListCsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>
#include <cstring>

#include "files/AtomicFile.h"
#include "files/OutsideFile.h"
#include "model/ListColumns.h"
#include "model/ListKindInfo.h"

namespace {

const QByteArray CsvLineEnd = QByteArrayLiteral("\r\n");

bool needsQuotes(const QByteArray& field) {
    if (field.isEmpty()) return false;
    // Leading or trailing spaces are quoted too: some spreadsheets trim them
    // from unquoted fields.
    if (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' ||
        field.back() == '\t')
        return true;
    for (char c : field)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    return false;
}

bool isGuarded(QChar c) { return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\''; }

void appendField(QByteArray& out, const QString& text) {
    const QByteArray field = GuardCsvField(text).toUtf8();
    if (!needsQuotes(field)) {
        out.append(field);
        return;
    }
    out.append('"');
    for (char c : field) {
        if (c == '"') out.append('"');
        out.append(c);
    }
    out.append('"');
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Why the CSV cannot replace what stands at path, or empty when it can: a
// regular file, a chain of links ending at one, or nothing yet. The rename
// of the replacement would put a file where a device or FIFO was.
QString targetRefusal(const QString& path) {
    const ResolvedLink end = ResolveLinkChain(path);
    if (end.failure) return end.failure->reason;
    return OutsideFileKindRefusal(end.target);
}

}  // namespace

QString GuardCsvField(const QString& text) {
    if (text.isEmpty() || !isGuarded(text.front())) return text;
    return QLatin1Char('\'') + text;
}

QString UnguardCsvField(QString field) {
    if (field.size() >= 2 && field.front() == u'\'' && isGuarded(field[1])) field.remove(0, 1);
    return field;
}

QByteArray ComposeListCsv(ListKind kind, const QVector<StationRecord>& records) {
    const std::span<const ColumnSpec> columns = ListColumns(kind);
    const int columnCount = static_cast<int>(columns.size());
    QByteArray out;
    out.reserve((records.size() + 1) * 48);
    for (int c = 0; c < columnCount; ++c) {
        if (c > 0) out.append(',');
        appendField(out, columns[size_t(c)].caption);
    }
    out.append(CsvLineEnd);
    for (const StationRecord& record : records) {
        for (int c = 0; c < columnCount; ++c) {
            if (c > 0) out.append(',');
            appendField(out, record.cell(c));
        }
        out.append(CsvLineEnd);
    }
    return out;
}

void AppendCsvRow(QByteArray& out, const QStringList& fields) {
    for (qsizetype f = 0; f < fields.size(); ++f) {
        if (f > 0) out.append(',');
        appendField(out, fields[f]);
    }
    out.append(CsvLineEnd);
}

QString ListCsvFileName(ListKind kind) { return KindInfo(kind).csvFileName; }

std::optional<FileFailure> WriteListCsv(const StationList& list, const QString& path,
                                        WriteLimit limit) {
    const QString refusal = targetRefusal(path);
    if (!refusal.isEmpty()) return FileFailure{path, refusal};
    return ReplaceFileContentsLimited(path, ComposeListCsv(list), limit);
}

QVector<FileFailure> WriteAllListsCsv(const StationBook& book, const QString& folder) {
    QVector<FileFailure> failures;
    for (ListKind kind : AllListKinds)
        if (std::optional<FileFailure> failure =
                WriteListCsv(book.list(kind), QDir(folder).filePath(ListCsvFileName(kind))))
            failures.append(std::move(*failure));
    return failures;
}

CsvReader::CsvReader(QByteArrayView bytes, qsizetype maxFieldBytes, char delimiter)
    : m_data(bytes.data()),
      m_size(bytes.size()),
      m_maxFieldBytes(qMax<qsizetype>(maxFieldBytes, 0)),
      m_delimiter(delimiter) {
    if (bytes.startsWith("\xEF\xBB\xBF")) m_pos = 3;
}

void CsvReader::lineEnd() {
    // CR LF, LF or a lone CR ends one line.
    if (m_data[m_pos] == '\r' && m_pos + 1 < m_size && m_data[m_pos + 1] == '\n') ++m_pos;
    ++m_pos;
    ++m_line;
}

bool CsvReader::toRecord() {
    while (m_pos < m_size && isLineEnd(m_data[m_pos])) lineEnd();
    return m_pos < m_size;
}

bool CsvReader::next(CsvRow& row) {
    if (!toRecord()) return false;
    row.line = m_line;
    row.fields.clear();
    row.fault = CsvRowFault::None;
    row.cutFields.clear();
    scan(&row);
    return true;
}

namespace {

// Bytes of 0x80 where a byte of x equals the byte repeated in pattern; the
// lowest such byte is always right, which is all that is used.
inline uint64_t equalBytes(uint64_t x, uint64_t pattern) {
    const uint64_t y = x ^ pattern;
    return (y - 0x0101010101010101ull) & ~y & 0x8080808080808080ull;
}

bool isSpecial(char c) { return c == '"' || c == '\r' || c == '\n'; }

}  // namespace

qsizetype CsvReader::nextSpecial(qsizetype p) const {
    // Many bytes at a time: most of a row is neither a quote nor a line end.
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (p + 16 <= m_size) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_data + p));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, cr)), _mm_cmpeq_epi8(x, lf));
        if (const int mask = _mm_movemask_epi8(hits)) return p + std::countr_zero(unsigned(mask));
        p += 16;
    }
#endif
    while (p + 8 <= m_size) {
        uint64_t x;
        std::memcpy(&x, m_data + p, 8);
        const uint64_t found = equalBytes(x, 0x2222222222222222ull) |
                               equalBytes(x, 0x0D0D0D0D0D0D0D0Dull) |
                               equalBytes(x, 0x0A0A0A0A0A0A0A0Aull);
        if (found) {
            if constexpr (std::endian::native == std::endian::little)
                return p + std::countr_zero(found) / 8;
            break;
        }
        p += 8;
    }
    while (p < m_size && !isSpecial(m_data[p])) ++p;
    return p;
}

namespace {

// One bit per byte of the sixteen (fewer at the end) from p that is a quote,
// CR or LF.
inline uint32_t specialBits(const char* data, qsizetype p, qsizetype size) {
#if defined(__SSE2__)
    if (p + 16 <= size) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')),
                                                       _mm_cmpeq_epi8(x, _mm_set1_epi8('\r'))),
                                          _mm_cmpeq_epi8(x, _mm_set1_epi8('\n')));
        return uint32_t(_mm_movemask_epi8(hits));
    }
#endif
    uint32_t bits = 0;
    for (qsizetype i = 0; i < 16 && p + i < size; ++i)
        if (isSpecial(data[p + i])) bits |= 1u << i;
    return bits;
}

// The same for the sixty-four bytes from p: a whole row at a time.
inline uint64_t specialBits64(const char* data, qsizetype p, qsizetype size) {
#if defined(__SSE2__)
    if (p + 64 <= size) {
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        uint64_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p + 16 * i));
            const __m128i hits =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, cr)),
                             _mm_cmpeq_epi8(x, lf));
            bits |= uint64_t(uint32_t(_mm_movemask_epi8(hits))) << (16 * i);
        }
        return bits;
    }
#endif
    uint64_t bits = 0;
    for (qsizetype i = 0; i < 64 && p + i < size; ++i)
        if (isSpecial(data[p + i])) bits |= uint64_t(1) << i;
    return bits;
}

}  // namespace

bool CsvReader::skip(int& line) {
    if (!toRecord()) return false;
    line = m_line;
    // The same reading as scan, told by quotes and line ends alone: outside
    // quotes a quote opens a field only where a field starts. The special
    // bytes of each block of sixteen are taken from one mask, without a new
    // search after each.
    const qsizetype recordStart = m_pos;
    m_recordBegin = m_pos;
    bool quoted = false;
    qsizetype next = m_pos;  // the bytes before it are read
    for (qsizetype block = m_pos; block < m_size; block += 16) {
        for (uint32_t bits = specialBits(m_data, block, m_size); bits; bits &= bits - 1) {
            const qsizetype p = block + std::countr_zero(bits);
            if (p < next) continue;  // the second of a doubled quote
            next = p + 1;
            const char c = m_data[p];
            const bool crLf = c == '\r' && p + 1 < m_size && m_data[p + 1] == '\n';
            if (quoted) {
                if (c == '"') {
                    const bool doubled = p + 1 < m_size && m_data[p + 1] == '"';
                    if (doubled) next = p + 2;
                    quoted = doubled;
                } else if (!crLf) {
                    ++m_line;
                }
                continue;
            }
            if (c == '"') {
                quoted = p == recordStart || m_data[p - 1] == m_delimiter;
                continue;
            }
            m_pos = p;
            m_recordEnd = m_pos;
            lineEnd();
            return true;
        }
    }
    m_pos = m_size;
    m_recordEnd = m_pos;
    return true;
}

QVector<CsvRecordPlace> CsvReader::skipRest(qsizetype expected) {
    // Written in place: an append's checks cost more than the scan of a row.
    QVector<CsvRecordPlace> places(qMax<qsizetype>(expected, 16));
    CsvRecordPlace* out = places.data();
    qsizetype count = 0;
    const auto add = [&](qsizetype begin, qsizetype end, int line) {
        if (count == places.size()) {
            places.resize(count * 2);
            out = places.data();
        }
        out[count++] = {begin, end - begin, line};
    };
    // skip's reading, carried from one record to the next: between records
    // (start < 0) a line end where the next one may start is an empty line.
    qsizetype start = -1;
    qsizetype pending = m_pos;  // where the next record starts unless a line end is there
    int recordLine = 0;
    bool quoted = false;
    qsizetype next = m_pos;
    for (qsizetype block = m_pos; block < m_size; block += 64) {
        for (uint64_t bits = specialBits64(m_data, block, m_size); bits; bits &= bits - 1) {
            const qsizetype p = block + std::countr_zero(bits);
            if (p < next) continue;
            next = p + 1;
            const char c = m_data[p];
            const bool crLf = c == '\r' && p + 1 < m_size && m_data[p + 1] == '\n';
            if (start < 0) {
                if (p == pending && c != '"') {
                    if (crLf) next = p + 2;
                    pending = next;
                    ++m_line;
                    continue;
                }
                start = pending;
                recordLine = m_line;
            }
            if (quoted) {
                if (c == '"') {
                    const bool doubled = p + 1 < m_size && m_data[p + 1] == '"';
                    if (doubled) next = p + 2;
                    quoted = doubled;
                } else if (!crLf) {
                    ++m_line;
                }
                continue;
            }
            if (c == '"') {
                quoted = p == start || m_data[p - 1] == m_delimiter;
                continue;
            }
            add(start, p, recordLine);
            if (crLf) next = p + 2;
            pending = next;
            ++m_line;
            start = -1;
        }
    }
    if (start < 0 && pending < m_size) {
        start = pending;
        recordLine = m_line;
    }
    if (start >= 0) add(start, m_size, recordLine);
    places.resize(count);
    m_pos = m_size;
    if (count > 0) {
        m_recordBegin = places.constLast().begin;
        m_recordEnd = m_recordBegin + places.constLast().size;
    }
    return places;
}

void CsvReader::scan(CsvRow* row) {
    const qsizetype recordStart = m_pos;
    m_recordBegin = m_pos;
    QByteArray pieces;  // a field's bytes when they are not one run of the input
    bool cut = false;   // the field ran past the cap
    // Collects the run into pieces up to the cap, so that no field, however
    // long, is held or decoded whole.
    const auto collect = [&](qsizetype begin, qsizetype end) {
        const qsizetype room = m_maxFieldBytes - pieces.size();
        if (end - begin > room) {
            cut = true;
            end = begin + room;
        }
        pieces.append(m_data + begin, end - begin);
    };
    const auto addField = [&](qsizetype begin, qsizetype end, bool joined) {
        if (!row) return;
        QString text;
        if (joined) {
            collect(begin, end);
            text = m_decoder.decode(pieces);
        } else {
            QByteArrayView run(m_data + begin, end - begin);
            if (run.size() > m_maxFieldBytes) {
                cut = true;
                run = run.first(m_maxFieldBytes);
            }
            text = m_decoder.decode(run);
        }
        if (cut) row->cutFields.append(int(row->fields.size()));
        row->fields.append(UnguardCsvField(std::move(text)));
        pieces.clear();
        cut = false;
    };
    for (;;) {
        qsizetype runStart = m_pos;
        bool joined = false;
        if (m_pos < m_size && m_data[m_pos] == '"') {
            runStart = ++m_pos;
            bool closed = false;
            while ((m_pos = nextSpecial(m_pos)) < m_size) {
                const char c = m_data[m_pos];
                if (c == '"') {
                    if (row) collect(runStart, m_pos);
                    joined = true;
                    if (m_pos + 1 < m_size && m_data[m_pos + 1] == '"') {
                        // A doubled quote stands for one; it starts the next run.
                        runStart = ++m_pos;
                        ++m_pos;
                        continue;
                    }
                    closed = true;
                    runStart = ++m_pos;
                    break;
                }
                if (c == '\n' || (c == '\r' && !(m_pos + 1 < m_size && m_data[m_pos + 1] == '\n')))
                    ++m_line;
                ++m_pos;
            }
            if (!closed && row) row->fault = CsvRowFault::UnclosedQuote;
        }
        // Unquoted text, or what follows a closing quote, up to the field's end.
        while (m_pos < m_size && m_data[m_pos] != m_delimiter && !isLineEnd(m_data[m_pos])) ++m_pos;
        addField(runStart, m_pos, joined);
        if (m_pos < m_size && m_data[m_pos] == m_delimiter) {
            ++m_pos;
            continue;
        }
        break;
    }
    if (row && row->fault == CsvRowFault::None &&
        !QByteArrayView(m_data + recordStart, m_pos - recordStart).isValidUtf8())
        row->fault = CsvRowFault::NotUtf8;
    m_recordEnd = m_pos;
    if (m_pos < m_size) lineEnd();
}

QVector<CsvRow> ParseCsv(QByteArrayView bytes) {
    QVector<CsvRow> rows;
    CsvReader reader(bytes);
    CsvRow row;
    while (reader.next(row)) rows.append(row);
    return rows;
}

CsvHeader MatchCsvHeader(ListKind kind, const QStringList& header) {
    const std::span<const ColumnSpec> columns = ListColumns(kind);
    const int columnCount = static_cast<int>(columns.size());
    CsvHeader result;
    result.fieldCount = static_cast<int>(header.size());
    bool anyKnown = false;
    for (int f = 0; f < header.size(); ++f) {
        const QString name = header[f].trimmed();
        for (int c = 0; c < columnCount; ++c) {
            if (name.compare(columns[size_t(c)].caption, Qt::CaseInsensitive) != 0) continue;
            if (result.fieldOf[size_t(c)] >= 0) {
                result.reason = QCoreApplication::translate(
                                    "ListCsv", "The column \"%1\" is named twice in the first line")
                                    .arg(columns[size_t(c)].caption);
                return result;
            }
            result.fieldOf[size_t(c)] = f;
            ++result.namedCount;
            anyKnown = true;
        }
    }
    QStringList captions, missing;
    for (int c = 0; c < columnCount; ++c) {
        captions << QLatin1Char('"') + QString(columns[size_t(c)].caption) + QLatin1Char('"');
        // The band follows from the frequency.
        const bool read = columns[size_t(c)].id != ColumnId::Band;
        if (read && result.fieldOf[size_t(c)] < 0) missing << captions.last();
    }
    if (!anyKnown) {
        result.reason = QCoreApplication::translate(
                            "ListCsv", "The first line does not name the columns of the list: %1")
                            .arg(captions.join(QStringLiteral(", ")));
        return result;
    }
    if (!missing.isEmpty()) {
        result.reason = QCoreApplication::translate("ListCsv", "The first line lacks the column %1")
                            .arg(missing.join(u", "));
        return result;
    }
    result.ok = true;
    return result;
}

CsvHeaderLine FindCsvHeader(ListKind kind, QByteArrayView bytes) {
    CsvHeaderLine line;
    for (char delimiter : CsvDelimiters) {
        CsvReader reader(bytes, CsvMaxFieldBytes, delimiter);
        CsvRow row;
        if (!reader.next(row)) return line;
        line.found = true;
        line.fault = row.fault;
        if (row.fault == CsvRowFault::NotUtf8) return line;
        CsvHeader header = MatchCsvHeader(kind, row.fields);
        header.delimiter = delimiter;
        if (header.ok) {
            line.header = std::move(header);
            return line;
        }
        if (delimiter == CsvDelimiters[0] || header.namedCount > line.header.namedCount)
            line.header = std::move(header);
    }
    return line;
}
