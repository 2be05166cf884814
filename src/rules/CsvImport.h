#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVector>

#include "files/ProfileText.h"
#include "model/ShownText.h"
#include "model/StationList.h"
#include "rules/CsvTime.h"
#include "rules/RefusedCsvRows.h"

// A CSV file checked for one list, row by row, by the rules of the add dialog
// (the programme, the frequency by band, the target and the times of a DRM
// record) and the limit of MaxListRecords, each rule as wide as the other
// producers of that list: whatever the program can hold in a list comes back
// through its own export. So a DRM row takes what the schedule sync takes (a
// stop at hour 24, a frequency below 150 kHz, names of spaces only), an AM row
// keeps a band its frequency has where bands are decided (else the dialog's),
// and a favourite is read by its System text as the list reads it. Before
// those rules every field that goes into the list must be a text the list
// files can hold: one line without control characters, at most
// MaxImportedTextLength characters. The delimiter is the header's
// (FindCsvHeader); times are read by ReadCsvTime. Nothing is appended and no
// box is shown: the caller appends the records (one undo step) and shows the
// refusals.

struct CsvImport {
    bool ok = false;                 // false: the file is refused as a whole, nothing is added
    QString reason;                  // why it is refused, for a message box
    QVector<StationRecord> records;  // to append at the end of the list, in file order
    RefusedCsvRows refused;          // in file order
    int blankRows = 0;               // rows of empty fields only, skipped
    bool readAsWindows1252 = false;  // the file is not UTF-8 text
    int addedCount() const { return static_cast<int>(records.size()); }
};

// What the summary of an import adds to its counts: the blank rows skipped
// and how a file that is not UTF-8 was read, a line each; none for most files.
QStringList CsvImportNotes(const CsvImport& import);

// Rows of a file whose first line names the list's columns (ListCsv.h,
// MatchCsvHeader), to be appended to a list of kind that holds existingCount
// rows. A file that is not UTF-8 text (a spreadsheet's export in the ANSI code
// page) is read as Windows-1252, as the schedule reader reads one; rows whose
// fields are all empty or blank are skipped and counted.
CsvImport CheckCsvImport(ListKind kind, int existingCount, QByteArrayView bytes);
// The same over bytes the refused rows then share instead of copying.
CsvImport CheckCsvImport(ListKind kind, int existingCount, const QByteArray& bytes);
template <qsizetype N>
CsvImport CheckCsvImport(ListKind kind, int existingCount, const char (&bytes)[N]) {
    return CheckCsvImport(kind, existingCount, QByteArrayView(bytes));
}
inline CsvImport CheckCsvImport(const StationList& list, const QByteArray& bytes) {
    return CheckCsvImport(list.kind(), list.count(), bytes);
}

// The bytes of one record (its fields and delimiters as in the file, without
// its line end) as a line of a report: a line break or other control character
// shown as a space, at most MaxRowTextLength characters, the last "…" when the
// row is longer. Bytes that are not UTF-8 show as replacement characters.
inline constexpr qsizetype MaxRowTextLength = 200;
QString CsvRecordText(QByteArrayView record);

// Messages of the import's own checks, for rows no dialog could have made.
inline const QString CsvNotUtf8Message =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "The line is not UTF-8 text"));
inline const QString CsvUnclosedQuoteMessage = QStringLiteral(
    QT_TRANSLATE_NOOP("Tunebook", "A quoted field is not closed before the end of the file"));
inline const QString CsvExtraFieldsMessage = QStringLiteral(
    QT_TRANSLATE_NOOP("Tunebook", "The line holds more fields than the first line names"));
inline const QString CsvSystemMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "System: Please input DRM, AM or FM"));

// What the list files keep of a text; a longer field is refused, not cut.
inline constexpr int MaxImportedTextLength = ProfileText::MaxValueLength;
// After the column's caption and ": ", as "Programme: ...". A line break would
// start a new line of the list file, and with it a section or a key of its own.
inline const QString CsvControlCharacterMessage = QStringLiteral(
    QT_TRANSLATE_NOOP("Tunebook", "The text holds a line break or control character"));
inline const QString CsvTooLongSource =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "The text is longer than %1 characters"));
inline const QString CsvTooLongMessage = CsvTooLongSource.arg(MaxImportedTextLength);
