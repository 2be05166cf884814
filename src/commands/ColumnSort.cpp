#include "commands/ColumnSort.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>
#include <vector>

#include "model/DistinctTexts.h"
#include "model/ListColumns.h"
#include "model/NumberText.h"

namespace {

// Each key is computed once per sort and the row order comes from sorting the
// keys, so a sort costs O(n log n) whatever the keys are (a column of equal keys
// included); the order of rows with equal keys is not defined.
std::vector<int> orderByNumber(const StationList& list, int column) {
    const int n = list.count();
    std::vector<std::pair<double, int>> keyed(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row)
        keyed[static_cast<size_t>(row)] = {NumericValue(list.text(row, column)), row};
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& [value, row] : keyed) order.push_back(row);
    return order;
}

std::vector<int> orderByText(const StationList& list, int column, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The C locale's keys are the plain code units, letter case included; fold
    // the case first so that "abc" and "ABC" still compare equal there.
    const bool foldCase = locale.language() == QLocale::C;

    // Collation keys are dear and real lists repeat their names: each distinct
    // text gets its key once, whatever the list's size. Looking a text up costs
    // far less than making its key, so a column of distinct texts loses little.
    const int n = list.count();
    DistinctTexts distinct;
    distinct.reserve(n);
    std::vector<QCollatorSortKey> keys;
    std::vector<int> keyOfRow(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row) {
        const QString& text = list.text(row, column);
        const auto [key, added] = distinct.add(text);
        if (added) keys.push_back(collator.sortKey(foldCase ? text.toCaseFolded() : text));
        keyOfRow[size_t(row)] = key;
    }

    // Sort the distinct keys, then place the rows by their key's place in one
    // counting pass.
    const size_t d = keys.size();
    std::vector<int> byKey(d);
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(),
              [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    std::vector<int> place(d);
    for (size_t i = 0; i < d; ++i) place[size_t(byKey[i])] = static_cast<int>(i);
    std::vector<int> start(d + 1, 0);
    for (int key : keyOfRow) ++start[size_t(place[size_t(key)]) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> order(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row)
        order[size_t(start[size_t(place[size_t(keyOfRow[size_t(row)])])]++)] = row;
    return order;
}

}  // namespace

std::optional<ColumnSortKey> LookUpSortKey(ListKind kind, const QString& columnKey) {
    const std::span<const ColumnSpec> columns = ListColumns(kind);
    for (size_t c = 0; c < columns.size(); ++c)
        if (columnKey == columns[c].key)
            return ColumnSortKey{static_cast<int>(c), static_cast<int>(columns.size()),
                                 columns[c].sort};
    return std::nullopt;
}

std::vector<int> ColumnOrder(const StationList& list, int column, int columnCount,
                             Qt::SortOrder order, SortComparison comparison,
                             const QLocale& locale) {
    const int n = list.count();
    if (n == 0 || column < 0 || column >= columnCount || columnCount > MaxColumnCount) return {};
    std::vector<int> rows = comparison == SortComparison::Numeric
                                ? orderByNumber(list, column)
                                : orderByText(list, column, locale);
    if (order == Qt::DescendingOrder) std::reverse(rows.begin(), rows.end());
    return rows;
}

std::vector<int> SortListByColumn(StationList& list, int column, int columnCount,
                                  Qt::SortOrder order, SortComparison comparison,
                                  const QLocale& locale) {
    std::vector<int> rows = ColumnOrder(list, column, columnCount, order, comparison, locale);
    if (!rows.empty()) list.reorderTexts(rows);
    return rows;
}

std::vector<int> ColumnClickOrder(const StationList& list, SortDirection& directions, int section,
                                  const QLocale& locale) {
    const Qt::SortOrder order = directions.flip(list.kind());
    const QString columnKey =
        list.headerData(section, Qt::Horizontal, StationList::ColumnKeyRole).toString();
    const std::optional<ColumnSortKey> key = LookUpSortKey(list.kind(), columnKey);
    if (!key) return {};
    return ColumnOrder(list, key->column, key->columnCount, order, key->comparison, locale);
}

std::vector<int> SortByColumnClick(StationList& list, SortDirection& directions, int section,
                                   const QLocale& locale) {
    std::vector<int> rows = ColumnClickOrder(list, directions, section, locale);
    if (!rows.empty()) list.reorderTexts(rows);
    return rows;
}
