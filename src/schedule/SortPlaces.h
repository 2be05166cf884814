#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

// Each of count items' place when they are sorted by before(a, b) (indexes
// of the items): items neither before the other share the place of the first
// of them, so a stable sort by place keeps their order. A table works the
// places of a column out once (O(n log n)) and then sorts by integers.
template <typename Before>
std::vector<int> SortPlaces(int count, Before before) {
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), before);
    std::vector<int> places(order.size());
    int place = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && before(order[i - 1], order[i])) place = static_cast<int>(i);
        places[static_cast<size_t>(order[i])] = place;
    }
    return places;
}
