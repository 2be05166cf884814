#pragma once

#include <Qt>
#include <array>

#include "model/ListKind.h"

// The window's sort order of each list for its next header click. Every list
// starts ascending; the first click flips it, so the first sort is descending.
// Not kept between runs.
class SortDirection {
public:
    Qt::SortOrder value(ListKind kind) const { return m_orders[index(kind)]; }
    // Flips the list's order and returns the new one.
    Qt::SortOrder flip(ListKind kind) {
        Qt::SortOrder& order = m_orders[index(kind)];
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        return order;
    }

private:
    static size_t index(ListKind kind) { return static_cast<size_t>(kind); }
    std::array<Qt::SortOrder, ListKindCount> m_orders{Qt::AscendingOrder, Qt::AscendingOrder,
                                                      Qt::AscendingOrder, Qt::AscendingOrder};
};
