#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

#include "commands/SortDirection.h"
#include "model/ListColumns.h"
#include "model/StationList.h"

// What a column header of a list sorts by.
struct ColumnSortKey {
    int column;
    int columnCount;
    SortComparison comparison;
};

// Looks a column key up for a list (keys match exactly, case included); the
// column's comparison is its table's: the frequency of DRM, AM and FM sorts by
// value, everything else, the favourites' frequency too, as text.
std::optional<ColumnSortKey> LookUpSortKey(ListKind kind, const QString& columnKey);

// The order sorting the list by the column gives (row k takes the texts of row
// order[k]), the list left as it is; nothing when there is nothing to sort.
std::vector<int> ColumnOrder(const StationList& list, int column, int columnCount,
                             Qt::SortOrder order, SortComparison comparison,
                             const QLocale& locale = QLocale());

// Sorts the list by the column and writes the rows back in the order. Text
// ignores letter case and follows the locale's collation; numeric compares
// NumericValue. Rows of equal keys come in no
// defined order. Only texts are overwritten, so row-position state such as the
// selection stays where it was.
// Returns the order applied (row k took the texts of row order[k]), or nothing
// when the list was left alone.
std::vector<int> SortListByColumn(StationList& list, int column, int columnCount,
                                  Qt::SortOrder order, SortComparison comparison,
                                  const QLocale& locale = QLocale());

// The order a click on header section `section` gives, the list left as it
// is: flips the list's direction first (also when the list is empty or the
// column has no key), then orders as ColumnOrder does.
std::vector<int> ColumnClickOrder(const StationList& list, SortDirection& directions, int section,
                                  const QLocale& locale = QLocale());

// A click on header section `section` of the list: flips the list's direction
// first (also when the list is empty or the column has no key), then sorts.
// Returns the order applied, as SortListByColumn does.
std::vector<int> SortByColumnClick(StationList& list, SortDirection& directions, int section,
                                   const QLocale& locale = QLocale());
