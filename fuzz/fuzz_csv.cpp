// Any bytes as a CSV file imported into each list, once as they stand and once
// after the list's own header line (so that the rows are checked, not only the
// header). What the import accepts must be texts the list files can hold, and
// must come back exactly through an export and a second import.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/AnsiCodePage.h"
#include "files/ListCsv.h"
#include "model/ListColumns.h"
#include "rules/CsvImport.h"

namespace {

[[noreturn]] void fail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "fuzz_csv: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

bool holdsControl(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

QByteArray headerOf(ListKind kind) { return ComposeListCsv(kind, {}); }

// The reader alone: no field longer than its cap, skipping and reading agree,
// and so do skipping one by one and all at once.
void checkReader(const QByteArray& bytes) {
    CsvReader reading(bytes);
    CsvReader skipping(bytes);
    CsvRow row;
    int line = 0;
    while (reading.next(row)) {
        if (!skipping.skip(line)) fail("skip ends before next");
        if (line != row.line) fail("skip and next disagree on a line");
        for (const QString& field : row.fields)
            if (field.size() > CsvMaxFieldBytes)
                fail("a field longer than the cap", field.left(40));
    }
    if (skipping.skip(line)) fail("next ends before skip");

    // Skipping the rest in one pass, from the second record on, steps over
    // the same records as skipping them one by one.
    CsvReader each(bytes);
    CsvReader once(bytes);
    each.skip(line);
    once.skip(line);
    const QVector<CsvRecordPlace> places = once.skipRest();
    qsizetype i = 0;
    while (each.skip(line)) {
        if (i >= places.size()) fail("the one pass ends early");
        const QByteArrayView record = each.recordBytes();
        const CsvRecordPlace& place = places[i++];
        if (place.line != line || place.begin != record.data() - bytes.constData() ||
            place.size != record.size())
            fail("the one pass and skip disagree on a record");
    }
    if (i != places.size()) fail("the one pass makes up records");
}

void checkImport(ListKind kind, const QByteArray& bytes) {
    const CsvImport import = CheckCsvImport(kind, 0, bytes);
    if (!import.ok) {
        if (!import.records.isEmpty() || !import.refused.isEmpty())
            fail("a refused file still gives rows");
        return;
    }
    // Every row after the header is added, refused or skipped as blank, in file
    // order; the rows are split at the header's own delimiter, in the text the
    // import read (a file not UTF-8 as Windows-1252), as the import splits them.
    const QByteArray read = import.readAsWindows1252 ? DecodeAnsiText(bytes, 1252).toUtf8() : bytes;
    CsvReader reader(read, CsvMaxFieldBytes, FindCsvHeader(kind, read).header.delimiter);
    int line = 0, rows = -1, previous = 0;
    while (reader.skip(line)) ++rows;
    if (import.addedCount() + import.refused.size() + import.blankRows != rows)
        fail("rows lost or made up");
    for (const RefusedCsvRow& refused : import.refused) {
        if (refused.line <= previous || refused.message.isEmpty()) fail("refusals out of order");
        previous = refused.line;
    }
    if (import.addedCount() > MaxListRecords) fail("more rows than a list holds");

    const int columns = static_cast<int>(ListColumns(kind).size());
    for (const StationRecord& record : import.records)
        for (int c = 0; c < columns; ++c) {
            const QString& text = record.cell(c);
            if (holdsControl(text)) fail("an accepted text holds a control character", text);
            if (text.size() > MaxImportedTextLength) fail("an accepted text is too long", text);
        }

    // Out and in again: the same records, none refused.
    const CsvImport again = CheckCsvImport(kind, 0, ComposeListCsv(kind, import.records));
    if (!again.ok || !again.refused.isEmpty()) fail("exported rows are refused on import");
    if (again.records != import.records) fail("exported rows come back changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkReader(bytes);
    for (ListKind kind : AllListKinds) {
        checkImport(kind, bytes);
        checkImport(kind, headerOf(kind) + bytes);
    }
    return 0;
}
