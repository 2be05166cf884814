/*
 * Answers column questions from the one table KindInfo() gives for a list kind; a column's
 * position in it is its index.
 */
#include "model/ListColumns.h"

#include "model/ListKindInfo.h"

std::span<const ColumnSpec> ListColumns(ListKind kind) { return KindInfo(kind).columns; }

int ListColumnCount(ListKind kind) { return static_cast<int>(KindInfo(kind).columns.size()); }

std::optional<int> ColumnOf(ListKind kind, ColumnId id) {
    const std::span<const ColumnSpec> columns = KindInfo(kind).columns;
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].id == id) return static_cast<int>(c);
    return std::nullopt;
}
