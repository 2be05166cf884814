/*
 * Sorts a station list when one of its column headers is clicked. SortByColumnClick flips the
 * direction, reads the column key of the clicked section and has LookUpSortKey choose the column,
 * the comparison and how many cells of a row move. SortListByColumn then gets the row indexes in
 * ascending order, builds the rearranged rows beside the list and hands them over in one call.
 */
#include "ui/ColumnSort.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>
#include <vector>

#include "model/NumberText.h"

namespace {

// Each row's key is computed once and the indexes are sorted by it, so a sort
// costs n keys and O(n log n) comparisons whatever the keys are (a column of
// equal keys included).
std::vector<int> orderByNumber(const StationList& list, int column) {
    const int n = list.count();
    std::vector<double> keys(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row) keys[static_cast<size_t>(row)] = NumericValue(list.text(row, column));
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Stable, so rows with equal numbers keep the order they had in the list, such as that of an
    // earlier sort by another column.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)];
    });
    return order;
}

std::vector<int> orderByText(const StationList& list, int column, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The C locale's keys are the plain code units, letter case included; fold
    // the case first so that "abc" and "ABC" still compare equal there.
    const bool foldCase = locale.language() == QLocale::C;
    const int n = list.count();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row) {
        const QString& text = list.text(row, column);
        keys.push_back(collator.sortKey(foldCase ? text.toCaseFolded() : text));
    }
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]) < 0;
    });
    return order;
}

}  // namespace

std::optional<ColumnSortKey> LookUpSortKey(ListKind kind, const QString& columnKey) {
    const int columns = kind == ListKind::DRM ? 4 : 3;
    const bool numericFrequency = kind != ListKind::Favourite;
    const auto key = [&](int column, SortComparison comparison) {
        return std::optional<ColumnSortKey>(ColumnSortKey{column, columns, comparison});
    };
    if (columnKey == u"PROG") return key(Col::PROG, SortComparison::Text);
    // Favourites compare frequencies as text, character by character: "1000" comes before "999"
    // there, while the other kinds put 999 first.
    if (columnKey == u"FREQ")
        return key(Col::FREQ, numericFrequency ? SortComparison::Numeric : SortComparison::Text);
    if (kind == ListKind::DRM) {
        if (columnKey == u"TIME") return key(Col::TIME, SortComparison::Text);
        if (columnKey == u"TARG") return key(Col::TARG, SortComparison::Text);
    } else if (kind == ListKind::Favourite) {
        if (columnKey == u"SYST") return key(Col::SYST, SortComparison::Text);
    } else if (columnKey == u"BAND") {
        return key(Col::BAND, SortComparison::Text);
    }
    return std::nullopt;
}

void SortListByColumn(StationList& list, int column, int columnCount, int direction,
                      SortComparison comparison, const QLocale& locale) {
    const int n = list.count();
    // An empty list or a column outside the cells that move leaves the list untouched.
    if (n == 0 || column < 0 || column >= columnCount || columnCount > MaxColumnCount) return;
    const std::vector<int> order = comparison == SortComparison::Numeric
                                       ? orderByNumber(list, column)
                                       : orderByText(list, column, locale);
    QVector<StationRecord> sorted;
    sorted.reserve(n);
    for (int k = 0; k < n; ++k) {
        // Direction 1 reads the ascending order from its end: with order {2, 0, 1} the rows come
        // from 1, 0, 2, otherwise from 2, 0, 1. Rows with equal keys are therefore reversed too.
        const int from = order[static_cast<size_t>(direction == 1 ? n - 1 - k : k)];
        const StationRecord& source = list.record(from);
        // Starts from the record already at position k, so only the first columnCount cells travel
        // and anything else it holds stays at that position. The list must not change inside this
        // loop, since later rows still read their source from it.
        StationRecord row = list.record(k);
        for (int c = 0; c < columnCount; ++c) row.setCell(c, source.cell(c));
        sorted.append(std::move(row));
    }
    list.overwriteTexts(sorted);
}

void SortByColumnClick(StationList& list, SortDirection& directions, int section,
                       const QLocale& locale) {
    // The flip comes before the lookup, so a click on a column without a sort key flips the
    // direction too.
    const int direction = directions.flip(list.kind());
    const QString columnKey =
        list.headerData(section, Qt::Horizontal, StationList::ColumnKeyRole).toString();
    const std::optional<ColumnSortKey> key = LookUpSortKey(list.kind(), columnKey);
    if (!key) return;
    SortListByColumn(list, key->column, key->columnCount, direction, key->comparison, locale);
}
