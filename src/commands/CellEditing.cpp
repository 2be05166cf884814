#include "commands/CellEditing.h"

#include <QCoreApplication>

#include "rules/InPlaceRules.h"
#include "commands/EditableCells.h"
#include "commands/ListCommands.h"
#include "commands/ListSteps.h"
#include "commands/MessagePresenter.h"
#include "model/ListColumns.h"
#include "model/StationColumn.h"
#include "model/UnitConversions.h"

QString EditorText(ListKind kind, const StationRecord& record, int editColumn) {
    if (editColumn < 1 || editColumn > MaxColumnCount) return {};
    QString text = record.cell(editColumn - 1);
    if (kind == ListKind::Favourite && editColumn - 1 == Col::FREQ) text.chop(UnitSuffixLength);
    return text;
}

EditStart ListCommands::beginEdit(ListKind kind, CellEditorHost& host, EditValues& edit) {
    const QVector<int> selected = m_window.selectedRows(kind);
    if (selected.isEmpty()) return EditStart::NotStarted;
    host.resetColumnWidths();
    host.locateColumn(kind, edit.pointerX, edit);
    return startEdit(kind, selected, host, edit);
}

EditStart ListCommands::beginEditCell(ListKind kind, int editColumn, CellEditorHost& host,
                                      EditValues& edit) {
    const QVector<int> selected = m_window.selectedRows(kind);
    if (selected.isEmpty()) return EditStart::NotStarted;
    host.resetColumnWidths();
    edit.editColumn = editColumn >= 1 && editColumn <= ColumnCount(kind) ? editColumn : -1;
    return startEdit(kind, selected, host, edit);
}

EditStart ListCommands::startEdit(ListKind kind, const QVector<int>& selected,
                                  CellEditorHost& host, EditValues& edit) {
    const StationList& list = m_book.list(kind);
    const int row = m_window.currentRow(kind);
    if (list.count() == 0 || row < 0 || row >= list.count() || !selected.contains(row))
        return EditStart::NotStarted;
    edit.editRow = row + 1;
    if (edit.editColumn == -1) return EditStart::NotStarted;
    if (!EditableInPlace(kind, edit.editColumn)) return EditStart::NotInPlace;
    host.showEditor(kind, row, EditorText(kind, list.record(row), edit.editColumn));
    m_window.showHint(EditHint);
    return EditStart::Started;
}

bool ListCommands::commitEdit(const QString& text, const EditValues& edit) {
    const auto kind = listOnView();
    if (!kind) return false;
    StationList& list = m_book.list(*kind);
    const int row = edit.editRow - 1;
    const bool rowExists = row >= 0 && row < list.count();
    // The rules edit a draft of the list; the step makes the edit they made.
    StationBook edited = draft({*kind});
    const Refusal refusal = CommitEdit(*kind, edited, edit, text);
    if (refusal) m_messages.show(*refusal);
    const StationList& after = edited.list(*kind);
    if (rowExists && row < after.count() && !(after.record(row) == list.record(row)))
        pushStep(new RowEditedStep(QCoreApplication::translate("CellEditing", "Edit row %1 of %2")
                                       .arg(row + 1)
                                       .arg(ListName(*kind)),
                                   list, row, list.record(row), after.record(row)));
    m_window.focusList(*kind);
    return !refusal;
}
