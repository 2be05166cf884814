#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVector>

#include "files/ProfileText.h"
#include "model/StationList.h"

// A CSV file checked for one list, row by row, by the rules of the add dialog
// (the programme, the frequency by band, the target and the times of a DRM
// record; the AM band follows from the frequency) and the limit of
// MaxListRecords. Before those rules every field that goes into the list must
// be a text the list files can hold: one line without control characters, at
// most MaxImportedTextLength characters. Favourites are checked by the rules
// of the list named in their System column, with the unit the Favourite page
// shows after the number. Nothing is appended and no box is shown: the caller
// appends the records (one undo step) and shows the refusals.

struct RefusedCsvRow {
    int line = 0;     // where the row starts in the file, from 1
    QString message;  // the rule's message, as the add dialog words it
    QString text{};   // the row as it stands in the file, on one line
};

struct CsvImport {
    bool ok = false;  // false: the file is refused as a whole, nothing is added
    QString reason;   // why it is refused, for a message box
    QVector<StationRecord> records;  // to append at the end of the list, in file order
    QVector<RefusedCsvRow> refused;  // in file order
    int addedCount() const { return static_cast<int>(records.size()); }
};

// Rows of a file whose first line names the list's columns (ListCsv.h,
// MatchCsvHeader), to be appended to a list of kind that holds existingCount
// rows.
CsvImport CheckCsvImport(ListKind kind, int existingCount, QByteArrayView bytes);
inline CsvImport CheckCsvImport(const StationList& list, QByteArrayView bytes) {
    return CheckCsvImport(list.kind(), list.count(), bytes);
}

// Messages of the import's own checks, for rows no dialog could have made.
inline const QString CsvNotUtf8Message = QStringLiteral("The line is not UTF-8 text");
inline const QString CsvUnclosedQuoteMessage =
    QStringLiteral("A quoted field is not closed before the end of the file");
inline const QString CsvExtraFieldsMessage =
    QStringLiteral("The line holds more fields than the first line names");
// After "Start Time(UTC): " or "Stop Time(UTC): ".
inline const QString CsvTimeFormMessage = QStringLiteral("Please input HH:MM, 00:00 to 23:59");
inline const QString CsvSystemMessage = QStringLiteral("System: Please input DRM, AM or FM");

// What the list files keep of a text; a longer field is refused, not cut.
inline constexpr int MaxImportedTextLength = ProfileText::MaxValueLength;
// After the column's caption and ": ", as "Programme: ...". A line break would
// start a new line of the list file, and with it a section or a key of its own.
inline const QString CsvControlCharacterMessage =
    QStringLiteral("The text holds a line break or control character");
inline const QString CsvTooLongMessage =
    QStringLiteral("The text is longer than %1 characters").arg(MaxImportedTextLength);
