#pragma once

#include <array>

#include "model/ListKind.h"

// The window's sort flag of each list: 1 when the next write-back is
// descending, 0 ascending. All start at 0; they are not kept between runs.
class SortDirection {
public:
    int value(ListKind kind) const { return m_flags[index(kind)]; }
    // Flips the list's flag and returns the new value.
    int flip(ListKind kind) { return m_flags[index(kind)] ^= 1; }

private:
    static size_t index(ListKind kind) { return static_cast<size_t>(kind); }
    std::array<int, ListKindCount> m_flags{};
};
