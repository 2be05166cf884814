#pragma once

#include <QVector>

#include "commands/CellEditing.h"
#include "widgets/EditValues.h"

class MainWindow;

// In-place editing's view of the main window: the column under the pointer, found
// from the widths the list reports, and the editor box laid over the cell that the
// view reports.
class CellEditorPlacement : public CellEditorHost {
public:
    CellEditorPlacement(MainWindow& window, EditValues& edit) : m_window(window), m_edit(edit) {}

    void resetColumnWidths() override;
    // Also sets the column's width and left edge.
    int columnUnderPointer(ListKind kind) override;
    void showEditor(ListKind kind, int row, int editColumn, const QString& text) override;

private:
    // The widths the list reports for its columns, left to right.
    QVector<double> columnWidths(ListKind kind) const;

    MainWindow& m_window;
    EditValues& m_edit;
};
