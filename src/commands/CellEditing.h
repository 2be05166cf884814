#pragma once

#include <QString>
#include <QVector>

#include "model/StationRecord.h"
#include "model/ListKind.h"
#include "commands/EditValues.h"

inline const QString EditHint = QStringLiteral("Press 'Enter' Key To Save Modify");

// What in-place editing needs from the window beyond ListWindow: the column
// widths of the lists and the editor box.
class CellEditorHost {
public:
    virtual ~CellEditorHost() = default;
    // Gives every column of all four lists its standard width.
    virtual void resetColumnWidths() = 0;
    // The widths the list reports for its columns, left to right.
    virtual QVector<double> columnWidths(ListKind kind) const = 0;
    // Lays the editor over the cell (row, EditColumn) of the list, 0-based
    // row, fills it with the text and gives it the focus.
    virtual void showEditor(ListKind kind, int row, const QString& text) = 0;
};

// The standard widths of a list's columns for a list width W: W/5, W/5, W/5,
// W/3 in the DRM list, W/3.1 each in the others.
QVector<double> StandardColumnWidths(ListKind kind, double listWidth);

// Sets EditColumn, EditColumnWidth and EditColumnLeft from the column under x.
// Right edges are summed from the reported widths, each sum rounded (halves to
// even) before the next width is added; a column covers its left edge and stops
// before its right one. Left of the first or right of the last column gives -1
// (EditColumnLeft keeps its value).
void LocateColumn(ListKind kind, const QVector<double>& columnWidths, float x, EditValues& edit);

// The text the editor starts with: the cell's text, except that a favourite's
// frequency loses its five-character unit suffix ("  kHz", "  MHz").
QString EditorText(ListKind kind, const StationRecord& record, int editColumn);
