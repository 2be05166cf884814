#pragma once

#include <optional>

#include "model/ListKind.h"

// Which cells the in-place editor takes, and how Tab and Shift+Tab walk them.
// Columns are counted from 1, as EditValues counts them; rows from 0 over the
// rows the view shows (a find hides some), so the walk never lands on a
// hidden row.

// The columns the list's table marks so: Programme and Frequency in every
// list, and Target in the DRM list; Time, Band and System never.
bool EditableInPlace(ListKind kind, int editColumn);

struct CellPosition {
    int row = 0;
    int editColumn = 1;

    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

enum class CellStep { Next, Previous };

// The editable cell after (or before) `from`, along the row and then on to
// the following (or preceding) row; none past the first or last editable
// cell. `from` itself need not be editable.
std::optional<CellPosition> NeighbourEditableCell(ListKind kind, int rowCount, CellPosition from,
                                                  CellStep step);
