#pragma once

#include <QCoreApplication>
#include <QString>

#include "model/ListKind.h"
#include "model/ShownText.h"
#include "model/StationRecord.h"

inline QString EditHint() {
    return QCoreApplication::translate("Tunebook", "Press 'Enter' Key To Save Modify");
}

// The cell an edit is on, counted from 1 as the user sees them. Both stay set
// after an edit ends because its commit reads them.
struct EditedCell {
    int editRow = 0;
    // 1..4, or -1 when the pointer lay over no column.
    int editColumn = -1;
};

// How an edit's start ended: the editor is over the cell; the row is there
// but its cell is one the in-place editor never takes (the caller may offer
// the whole record instead); or nothing started.
enum class EditStart { Started, NotInPlace, NotStarted };

// What in-place editing needs from the window beyond ListWindow: the lists'
// columns and the editor box.
class CellEditorHost {
public:
    virtual ~CellEditorHost() = default;
    // Gives every column of all four lists its standard width.
    virtual void resetColumnWidths() = 0;
    // The list's column (from 1) under the pointer's last place over a list, -1
    // when there is none.
    virtual int columnUnderPointer(ListKind kind) = 0;
    // Lays the editor over the cell (row, editColumn) of the list, 0-based
    // row, fills it with the text and gives it the focus.
    virtual void showEditor(ListKind kind, int row, int editColumn, const QString& text) = 0;
};

// The text the editor starts with: the cell's text, except that a favourite's
// frequency loses its five-character unit suffix ("  kHz", "  MHz").
QString EditorText(ListKind kind, const StationRecord& record, int editColumn);
