#pragma once

#include "commands/CellEditing.h"

class MainWindow;

// In-place editing's view of the main window: the lists' column widths and the
// editor box laid over the cell that the view reports.
class CellEditorPlacement : public CellEditorHost {
public:
    CellEditorPlacement(MainWindow& window, const EditValues& edit)
        : m_window(window), m_edit(edit) {}

    void resetColumnWidths() override;
    QVector<double> columnWidths(ListKind kind) const override;
    void showEditor(ListKind kind, int row, const QString& text) override;

private:
    MainWindow& m_window;
    const EditValues& m_edit;
};
