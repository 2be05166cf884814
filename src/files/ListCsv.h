#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

#include "files/AtomicFile.h"
#include "files/FileFailure.h"
#include "files/ProfileText.h"
#include "model/StationBook.h"

// Lists as comma-separated values, for spreadsheets: UTF-8 without mark, a
// header row of the column captions as the window shows them, RFC 4180 quoting
// and CR LF after every row. A field a spreadsheet would run as a formula (one
// that begins with =, +, - or @) is written after a ', and so is one that
// begins with ' itself; the reader takes that one ' away again, so a list
// comes back exactly as it went out.

// The field as written (one ' before it when it begins with =, +, -, @ or ')
// and as read back (one ' before one of those five taken away).
QString GuardCsvField(const QString& text);
QString UnguardCsvField(QString field);

// The bytes of one list: the header, then one row per record in list order.
QByteArray ComposeListCsv(ListKind kind, const QVector<StationRecord>& records);
inline QByteArray ComposeListCsv(const StationList& list) {
    return ComposeListCsv(list.kind(), list.records());
}

// One row of any table in the same form, CR LF included, appended to out.
void AppendCsvRow(QByteArray& out, const QStringList& fields);

// The CSV files a list is read from are small; a larger file is refused
// before it is read whole.
inline constexpr qint64 MaxCsvFileBytes = 64 * 1024 * 1024;

// "DRM.csv", "AM.csv", "FM.csv", "Favourite.csv".
QString ListCsvFileName(ListKind kind);

// Replaces the file with the list's CSV in one step (the old file stays whole on
// failure). Where something stands at path it must be a regular file, or a
// link whose whole chain ends at one (that file is replaced, the links stay):
// a device, FIFO, socket or folder is refused and nothing is written. A
// failure names the path as given, not where a link leads, and the reason
// ("The file is a FIFO", or the system's text).
std::optional<FileFailure> WriteListCsv(const StationList& list, const QString& path,
                                        WriteLimit limit = std::nullopt);
// One file per list in the folder, named by ListCsvFileName, DRM first. A file
// that fails does not stop the others: each is tried, each failure listed.
QVector<FileFailure> WriteAllListsCsv(const StationBook& book, const QString& folder);

// What may be wrong with one record of a CSV file. The record is still given,
// as far as it could be read.
enum class CsvRowFault {
    None,
    NotUtf8,        // its bytes are not UTF-8 text
    UnclosedQuote,  // a quoted field runs to the end of the file
};

// The most bytes of one field a reader collects. A list keeps at most
// ProfileText::MaxValueLength characters of a text, each at most 4 bytes of
// UTF-8 (and one guarding '), so a field cut here was too long in any case.
inline constexpr qsizetype CsvMaxFieldBytes = qsizetype(ProfileText::MaxValueLength) * 4;

struct CsvRow {
    int line = 0;        // the line the record starts on, from 1
    QStringList fields;  // decoded, a guarding ' taken away (UnguardCsvField)
    CsvRowFault fault = CsvRowFault::None;
    // Fields longer than the reader's cap, in order: they hold only the text
    // of the bytes before it.
    QVector<int> cutFields;
};

// Where one record stands in the bytes a reader was given.
struct CsvRecordPlace {
    qsizetype begin = 0;  // its first byte
    qsizetype size = 0;   // its bytes, without its line end
    int line = 0;         // the line it starts on, from 1
};

// The field separators spreadsheets write: a comma, or a semicolon where the
// comma is the decimal sign, or a tab.
inline constexpr char CsvDelimiters[] = {',', ';', '\t'};

// Reads the records of CSV bytes one at a time: RFC 4180 quoting, fields with
// embedded line breaks, a UTF-8 mark at the start skipped, rows ended by CR LF,
// LF or a lone CR. Lines holding nothing are no records. Leniently, like the
// spreadsheets, a quote inside an unquoted field and text after a closing quote
// are kept as they stand. No field is collected past maxFieldBytes, however
// long it runs in the bytes. The bytes must outlive the reader.
class CsvReader {
public:
    explicit CsvReader(QByteArrayView bytes, qsizetype maxFieldBytes = CsvMaxFieldBytes,
                       char delimiter = ',');

    // The next record with its fields decoded; false after the last.
    bool next(CsvRow& row);
    // Steps over the next record without decoding it (much faster), giving the
    // line it starts on; false after the last.
    bool skip(int& line);
    // Every record left, as skip would step over them one by one, in one pass
    // (faster still: no search starts again at each record); room is made
    // for expected of them at first.
    QVector<CsvRecordPlace> skipRest(qsizetype expected = 0);
    // Bytes read so far and bytes left, the mark included.
    qsizetype consumed() const { return m_pos; }
    qsizetype remaining() const { return m_size - m_pos; }
    // The bytes of the record last read or skipped, without its line end.
    QByteArrayView recordBytes() const {
        return QByteArrayView(m_data + m_recordBegin, m_recordEnd - m_recordBegin);
    }

private:
    // Moves over empty lines; false at the end.
    bool toRecord();
    // Scans one record from m_pos; with fields set, collects its fields' bytes.
    void scan(CsvRow* row);
    void lineEnd();
    // The first quote, CR or LF at or after p, or the end.
    qsizetype nextSpecial(qsizetype p) const;

    // A mark at the start of a field is a character of it, not a mark.
    QStringDecoder m_decoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                         QStringConverter::Flag::ConvertInitialBom};
    const char* m_data;
    qsizetype m_size;
    qsizetype m_maxFieldBytes;
    char m_delimiter;
    qsizetype m_pos = 0;
    qsizetype m_recordBegin = 0;
    qsizetype m_recordEnd = 0;
    int m_line = 1;
};

// Every record of the bytes, in order.
QVector<CsvRow> ParseCsv(QByteArrayView bytes);

// Which field of a row holds each column of a list, from a header row. Names
// match the captions without regard to letter case or surrounding spaces, in any
// order; fields naming no column are ignored.
struct CsvHeader {
    bool ok = false;
    QString reason;  // why the header is refused, for a message box
    std::array<int, MaxColumnCount> fieldOf{-1, -1, -1, -1};
    int fieldCount = 0;    // fields in the header row
    int namedCount = 0;    // columns of the list it names
    char delimiter = ',';  // the separator its fields were split at
};

// Every column must be named except the AM and FM band, which follows from the
// frequency and is not read. A header naming no column, lacking one, or naming
// one twice is refused.
CsvHeader MatchCsvHeader(ListKind kind, const QStringList& header);

// The header of CSV bytes, split at whichever of CsvDelimiters makes its fields
// name the list's columns (the first that does, in that order). When none does,
// the reason is that of the split naming the most columns, the comma's on a tie.
// A first record that is not UTF-8 or an empty file gives no header: ok false,
// no reason, and fault or an empty header tells which.
struct CsvHeaderLine {
    CsvHeader header;
    bool found = false;  // the bytes hold a first record
    CsvRowFault fault = CsvRowFault::None;
};
CsvHeaderLine FindCsvHeader(ListKind kind, QByteArrayView bytes);
