#pragma once

#include <QVector>
#include <array>

#include "model/StationColumn.h"
#include "model/StationRecord.h"

// The differences between two versions of one list, the receiver's (before)
// and the window's (after), as a diff shows two versions of a text: rows
// aligned by the longest common subsequence of whole records (Myers' O(ND)
// algorithm), so that one inserted row is one insertion and not every later
// row changed. A removed row and an added row in the same gap pair up as one
// changed row; a removed row equal to an added row elsewhere is a move.

struct ListDiffRow {
    enum class Kind { Same, Added, Removed, Changed, Moved };
    Kind kind = Kind::Same;
    int beforeRow = -1;  // in the receiver's list; -1 for an added row
    int afterRow = -1;   // in the window's list; -1 for a removed row
    // A changed row: the columns whose texts differ.
    std::array<bool, MaxColumnCount> changedCells{};
};

struct ListDiff {
    // Every row of both lists once, in the order they are shown: the window's
    // order, a removed row where it stood among them. A moved row stands at
    // its new place only.
    QVector<ListDiffRow> rows;
    int added = 0;
    int removed = 0;
    int changed = 0;
    int moved = 0;
    // The lists were too far apart to align within the limit: they were
    // compared row by row, the first with the first and so on.
    bool rowByRow = false;

    bool same() const { return added == 0 && removed == 0 && changed == 0 && moved == 0; }
};

// How many single-row insertions and removals the alignment looks through
// before it falls back to row by row, for lists of these sizes: enough for
// any two lists of the receiver's size, bounded for huge ones so that
// comparing them stays quick (the cost grows as sizes times this).
int ListDiffEditLimit(qsizetype beforeCount, qsizetype afterCount);

// editLimit < 0: ListDiffEditLimit of the sizes.
ListDiff DiffLists(const QVector<StationRecord>& before, const QVector<StationRecord>& after,
                   int editLimit = -1);
