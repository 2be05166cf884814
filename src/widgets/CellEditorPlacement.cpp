#include "widgets/CellEditorPlacement.h"

#include <QHeaderView>
#include <algorithm>

#include "widgets/ColumnGeometry.h"
#include "widgets/MainWindow.h"
#include "widgets/StationListView.h"

void CellEditorPlacement::resetColumnWidths() {
    for (ListKind kind : AllListKinds)
        static_cast<StationListView*>(m_window.listView(kind))->applyColumnWidths();
}

QVector<double> CellEditorPlacement::columnWidths(ListKind kind) const {
    const QHeaderView* header = m_window.listView(kind)->horizontalHeader();
    QVector<double> widths;
    for (int c = 0; c < header->count(); ++c) widths.append(header->sectionSize(c));
    // The last column is drawn out to the view's edge; past its standard
    // width the pointer is right of the last column.
    const QVector<double> standard = StandardColumnWidths(kind, m_window.listView(kind)->width());
    if (!widths.isEmpty() && widths.size() == standard.size())
        widths.last() = std::min(widths.last(), double(static_cast<int>(standard.last())));
    return widths;
}

int CellEditorPlacement::columnUnderPointer(ListKind kind) {
    LocateColumn(kind, columnWidths(kind), m_edit.pointerX, m_edit);
    return m_edit.editColumn;
}

void CellEditorPlacement::showEditor(ListKind kind, int row, int editColumn, const QString& text) {
    auto* view = static_cast<StationListView*>(m_window.listView(kind));
    const QModelIndex cell = view->viewIndex(row, editColumn - 1);
    view->scrollTo(cell);
    // The view knows where its cell is; the editor covers exactly that.
    const QRect rect = view->visualRect(cell);
    const QPoint topLeft = view->viewport()->mapTo(&m_window, rect.topLeft());
    m_window.setEditColumn(editColumn);
    m_window.showEditorAt(topLeft.y(), topLeft.x(), rect.height(), rect.width(), text);
}
