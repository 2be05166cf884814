#include "commands/CellEditing.h"

#include <algorithm>

#include "model/ListColumns.h"
#include "model/NumberText.h"
#include "model/StationColumn.h"
#include "model/UnitConversions.h"
#include "commands/InPlaceRules.h"
#include "commands/ListCommands.h"
#include "commands/ListSteps.h"
#include "commands/MessagePresenter.h"

QVector<double> StandardColumnWidths(ListKind kind, double listWidth) {
    QVector<double> widths;
    for (const ColumnSpec& column : ListColumns(kind))
        widths.append(listWidth / column.widthDivisor);
    return widths;
}

void LocateColumn(ListKind kind, const QVector<double>& columnWidths, float x, EditValues& edit) {
    const int columns = std::min(static_cast<int>(columnWidths.size()), ColumnCount(kind));
    if (x < 0) {
        edit.editColumn = -1;
        edit.editColumnWidth = -1;
        return;
    }
    double left = 0;
    for (int c = 0; c < columns; ++c) {
        const double right = RoundHalfEven(left + columnWidths.at(c));
        if (x < right) {
            edit.editColumn = c + 1;
            edit.editColumnWidth = static_cast<int>(right - left);
            edit.editColumnLeft = left;
            return;
        }
        left = right;
    }
    edit.editColumn = -1;
    edit.editColumnWidth = -1;
}

QString EditorText(ListKind kind, const StationRecord& record, int editColumn) {
    if (editColumn < 1 || editColumn > MaxColumnCount) return {};
    QString text = record.cell(editColumn - 1);
    if (kind == ListKind::Favourite && editColumn - 1 == Col::FREQ) text.chop(UnitSuffixLength);
    return text;
}

void ListCommands::beginEdit(ListKind kind, CellEditorHost& host, EditValues& edit) {
    const QVector<int> selected = m_window.selectedRows(kind);
    if (selected.isEmpty()) return;
    host.resetColumnWidths();
    LocateColumn(kind, host.columnWidths(kind), edit.pointerX, edit);
    const StationList& list = m_book.list(kind);
    const int row = m_window.currentRow(kind);
    if (list.count() == 0 || row < 0 || row >= list.count() || !selected.contains(row)) return;
    edit.editRow = row + 1;
    if (edit.editColumn == -1 || edit.editColumn == 3) return;
    host.showEditor(kind, row, EditorText(kind, list.record(row), edit.editColumn));
    m_window.showHint(EditHint);
}

void ListCommands::commitEdit(const QString& text, const EditValues& edit) {
    const auto kind = listOnView();
    if (!kind) return;
    StationList& list = m_book.list(*kind);
    const int row = edit.editRow - 1;
    const bool rowExists = row >= 0 && row < list.count();
    // The rules edit a draft of the list; the step makes the edit they made.
    StationBook edited = draft({*kind});
    const Refusal refusal = CommitEdit(*kind, edited, edit, text);
    if (refusal) m_messages.show(*refusal);
    const StationList& after = edited.list(*kind);
    if (rowExists && row < after.count() && !(after.record(row) == list.record(row)))
        pushStep(new RowEditedStep(
            QStringLiteral("Edit row %1 of %2").arg(row + 1).arg(ListName(*kind)), list, row,
            list.record(row), after.record(row)));
    m_window.focusList(*kind);
}
