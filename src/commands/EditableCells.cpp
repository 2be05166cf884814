/*
 * Tells from each list's column table which cells can be edited in place, and steps between them
 * by treating the grid as one line of cells.
 */
#include "commands/EditableCells.h"

#include "model/ListColumns.h"

bool EditableInPlace(ListKind kind, int editColumn) {
    if (editColumn < 1 || editColumn > ListColumnCount(kind)) return false;
    return ListColumns(kind)[size_t(editColumn - 1)].editableInPlace;
}

std::optional<CellPosition> NeighbourEditableCell(ListKind kind, int rowCount, CellPosition from,
                                                  CellStep step) {
    const int columns = ListColumnCount(kind);
    if (rowCount <= 0 || from.row < 0 || from.row >= rowCount) return std::nullopt;
    const int delta = step == CellStep::Next ? 1 : -1;
    // Cells in reading order: row * columns + (column - 1).
    const int last = rowCount * columns - 1;
    // With 5 columns, row 0 column 5 is cell 4; Next makes it 5, which is row 1 column 1.
    for (int at = from.row * columns + (from.editColumn - 1) + delta; at >= 0 && at <= last;
         at += delta) {
        const CellPosition cell{at / columns, at % columns + 1};
        if (EditableInPlace(kind, cell.editColumn)) return cell;
    }
    return std::nullopt;
}
