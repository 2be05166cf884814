#pragma once

#include <QVector>
#include <array>

#include "model/ListDiff.h"
#include "model/ListKind.h"
#include "model/StationRecord.h"

class StationBook;

// One list on the receiver and in the window, with the differences between
// them. The rows are shared with the books they came from, not copied.
struct ListComparison {
    QVector<StationRecord> receiver;
    QVector<StationRecord> window;
    ListDiff diff;
};

// The four lists compared, DRM, AM, FM, Favourite.
struct BookComparison {
    std::array<ListComparison, ListKindCount> lists;

    const ListComparison& list(ListKind kind) const { return lists[static_cast<size_t>(kind)]; }
    bool same() const;
};

BookComparison CompareBooks(const StationBook& receiver, const StationBook& window);
