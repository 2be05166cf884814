#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "model/ListKind.h"

class StationBook;
class StationList;

// The output formats of the commands that print tables.
enum class OutputFormat { Table, Csv, Json };
std::optional<OutputFormat> OutputFormatNamed(const QString& name);

// Rows of texts with a header: aligned for a person (two spaces between
// columns, no trailing blanks), or one CSV file as the lists are exported.
struct TextTable {
    QStringList header;
    QVector<QStringList> rows;
};
QString AlignedTable(const TextTable& table);
QByteArray CsvTable(const TextTable& table);

// The lists named on the command line: drm, am, fm, fav or all.
std::optional<QVector<ListKind>> ListsNamed(const QString& name);

// A list's rows as its page shows them, under its column captions.
TextTable ListTable(const StationList& list);
// "drm", "am", "fm", "favourite": the list's name in JSON.
QString ListJsonName(ListKind kind);
// The rows as a JSON array of objects of field names ("programme",
// "frequency", ...), in column order, its lines indented by indent spaces.
QByteArray ListJson(const StationList& list, int indent = 0);

// The lists in a format: tables under their page names, the program's CSV
// export one list after the other (a blank line between), or one JSON object.
QByteArray FormatLists(const StationBook& book, const QVector<ListKind>& kinds,
                       OutputFormat format);
// A table in a format; JSON is an array of objects keyed by jsonNames.
QByteArray FormatTable(const TextTable& table, const QStringList& jsonNames, OutputFormat format);
