#pragma once

#include <QLatin1StringView>
#include <QStringView>
#include <optional>
#include <span>

#include "model/ListKind.h"

// What a column holds, wherever its list puts it.
enum class ColumnId { Programme, Frequency, Time, Band, System, Target };

enum class SortComparison { Numeric, Text };

// One column of a list, as every part of the program that shows, stores,
// exports or checks it sees it. The caption is the English source: the CSV
// header's column name as it stands, the view's header translated.
struct ColumnSpec {
    ColumnId id;
    QLatin1StringView key;        // "PROG": the header's key, compared exactly by the sort
    QLatin1StringView caption;    // "Frequency(kHz)"
    QStringView fileKey;          // its key in a record section; empty when not stored
    QLatin1StringView jsonName;   // "frequency": its field in the command line's JSON
    double widthDivisor;          // its width is the list's width divided by this
    bool editableInPlace;         // whether the cell editor takes it
    Qt::AlignmentFlag alignment;  // numbers line up by their last digit
    SortComparison sort;
    // Whether its texts repeat in real lists, so that a load shares equal cells.
    bool repeats;
};

std::span<const ColumnSpec> ListColumns(ListKind kind);
int ListColumnCount(ListKind kind);
// The position of the column in the list, or none when the list has no such column.
std::optional<int> ColumnOf(ListKind kind, ColumnId id);
