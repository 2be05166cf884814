#include "files/ListCsv.h"

#include <QDir>
#include <QStringDecoder>
#include <cstring>

#include "files/AtomicFile.h"
#include "model/ListColumns.h"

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

void appendField(QByteArray& out, const QString& text) {
    const QByteArray field = text.toUtf8();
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

}  // namespace

QByteArray ComposeListCsv(ListKind kind, const QVector<StationRecord>& records) {
    const QVector<ColumnSpec>& columns = ListColumns(kind);
    QByteArray out;
    out.reserve((records.size() + 1) * 48);
    for (int c = 0; c < columns.size(); ++c) {
        if (c > 0) out.append(',');
        appendField(out, columns[c].caption);
    }
    out.append(CsvLineEnd);
    for (const StationRecord& record : records) {
        for (int c = 0; c < columns.size(); ++c) {
            if (c > 0) out.append(',');
            appendField(out, record.cell(c));
        }
        out.append(CsvLineEnd);
    }
    return out;
}

QString ListCsvFileName(ListKind kind) {
    switch (kind) {
        case ListKind::DRM:
            return QStringLiteral("DRM.csv");
        case ListKind::AM:
            return QStringLiteral("AM.csv");
        case ListKind::FM:
            return QStringLiteral("FM.csv");
        case ListKind::Favourite:
            return QStringLiteral("Favourite.csv");
    }
    return {};
}

CsvWriteResult WriteListCsv(const StationList& list, const QString& path) {
    const FileWriteOutcome outcome = ReplaceFileContents(path, ComposeListCsv(list));
    if (outcome.ok) return {};
    return {false, path, outcome.reason};
}

CsvWriteResult WriteAllListsCsv(const StationBook& book, const QString& folder) {
    for (ListKind kind : AllListKinds) {
        const CsvWriteResult result =
            WriteListCsv(book.list(kind), QDir(folder).filePath(ListCsvFileName(kind)));
        if (!result.ok) return result;
    }
    return {};
}

CsvReader::CsvReader(QByteArrayView bytes) : m_data(bytes.data()), m_size(bytes.size()) {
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
    scan(&row);
    return true;
}

bool CsvReader::skip(int& line) {
    if (!toRecord()) return false;
    line = m_line;
    // Most rows hold no quote: the row then ends at its first line end.
    const char* start = m_data + m_pos;
    const qsizetype rest = m_size - m_pos;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', size_t(rest)));
    const qsizetype length = lf ? lf - start : rest;
    if (!std::memchr(start, '"', size_t(length))) {
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', size_t(length)));
        m_pos += cr ? cr - start : length;
        if (m_pos < m_size) lineEnd();
        return true;
    }
    scan(nullptr);
    return true;
}

void CsvReader::scan(CsvRow* row) {
    const qsizetype recordStart = m_pos;
    QByteArray pieces;  // a field's bytes when they are not one run of the input
    const auto addField = [&](qsizetype begin, qsizetype end, bool joined) {
        if (!row) return;
        if (joined) {
            pieces.append(m_data + begin, end - begin);
            row->fields.append(m_decoder.decode(pieces));
        } else {
            row->fields.append(m_decoder.decode(QByteArrayView(m_data + begin, end - begin)));
        }
        pieces.clear();
    };
    for (;;) {
        qsizetype runStart = m_pos;
        bool joined = false;
        if (m_pos < m_size && m_data[m_pos] == '"') {
            runStart = ++m_pos;
            bool closed = false;
            while (m_pos < m_size) {
                const char c = m_data[m_pos];
                if (c == '"') {
                    if (row) pieces.append(m_data + runStart, m_pos - runStart);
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
        while (m_pos < m_size && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos])) ++m_pos;
        addField(runStart, m_pos, joined);
        if (m_pos < m_size && m_data[m_pos] == ',') {
            ++m_pos;
            continue;
        }
        break;
    }
    if (row && row->fault == CsvRowFault::None &&
        !QByteArrayView(m_data + recordStart, m_pos - recordStart).isValidUtf8())
        row->fault = CsvRowFault::NotUtf8;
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
    const QVector<ColumnSpec>& columns = ListColumns(kind);
    CsvHeader result;
    result.fieldCount = static_cast<int>(header.size());
    bool anyKnown = false;
    for (int f = 0; f < header.size(); ++f) {
        const QString name = header[f].trimmed();
        for (int c = 0; c < columns.size(); ++c) {
            if (name.compare(columns[c].caption, Qt::CaseInsensitive) != 0) continue;
            if (result.fieldOf[size_t(c)] >= 0) {
                result.reason =
                    QStringLiteral("The column \"%1\" is named twice in the first line")
                        .arg(columns[c].caption);
                return result;
            }
            result.fieldOf[size_t(c)] = f;
            anyKnown = true;
        }
    }
    QStringList captions, missing;
    for (int c = 0; c < columns.size(); ++c) {
        captions << QLatin1Char('"') + columns[c].caption + QLatin1Char('"');
        // The band follows from the frequency.
        const bool read = !(columns[c].key == QLatin1String("BAND"));
        if (read && result.fieldOf[size_t(c)] < 0) missing << captions.last();
    }
    if (!anyKnown) {
        result.reason =
            QStringLiteral("The first line does not name the columns of the list: %1")
                .arg(captions.join(QStringLiteral(", ")));
        return result;
    }
    if (!missing.isEmpty()) {
        result.reason =
            QStringLiteral("The first line lacks the column %1").arg(missing.join(u", "));
        return result;
    }
    result.ok = true;
    return result;
}
