#include "commands/CellEditing.h"

#include <QCoreApplication>

#include "commands/EditableCells.h"
#include "commands/ListCommands.h"
#include "commands/ListSteps.h"
#include "commands/MessagePresenter.h"
#include "model/ListKindInfo.h"
#include "model/StationColumn.h"
#include "model/UnitConversions.h"
#include "rules/InPlaceRules.h"

QString EditorText(ListKind kind, const StationRecord& record, int editColumn) {
    if (editColumn < 1 || editColumn > MaxColumnCount) return {};
    QString text = record.cell(editColumn - 1);
    // A list without a unit of its own holds each row's in the frequency text.
    if (KindInfo(kind).unit.isEmpty() && editColumn - 1 == ColumnOf(kind, ColumnId::Frequency))
        text.chop(UnitSuffixLength);
    return text;
}

EditStart ListCommands::beginEdit(ListKind kind, CellEditorHost& host, EditedCell& edit) {
    const QVector<int> selected = m_window.selectedRows(kind);
    if (selected.isEmpty()) return EditStart::NotStarted;
    host.resetColumnWidths();
    edit.editColumn = host.columnUnderPointer(kind);
    return startEdit(kind, selected, host, edit);
}

EditStart ListCommands::beginEditCell(ListKind kind, int editColumn, CellEditorHost& host,
                                      EditedCell& edit) {
    const QVector<int> selected = m_window.selectedRows(kind);
    if (selected.isEmpty()) return EditStart::NotStarted;
    host.resetColumnWidths();
    edit.editColumn = editColumn >= 1 && editColumn <= ListColumnCount(kind) ? editColumn : -1;
    return startEdit(kind, selected, host, edit);
}

EditStart ListCommands::startEdit(ListKind kind, const QVector<int>& selected, CellEditorHost& host,
                                  EditedCell& edit) {
    const StationList& list = m_book.list(kind);
    const int row = m_window.currentRow(kind);
    if (list.count() == 0 || row < 0 || row >= list.count() || !selected.contains(row))
        return EditStart::NotStarted;
    edit.editRow = row + 1;
    if (edit.editColumn == -1) return EditStart::NotStarted;
    if (!EditableInPlace(kind, edit.editColumn)) return EditStart::NotInPlace;
    host.showEditor(kind, row, edit.editColumn,
                    EditorText(kind, list.record(row), edit.editColumn));
    m_window.showHint(EditHint());
    return EditStart::Started;
}

bool ListCommands::commitEdit(const QString& text, const EditedCell& edit) {
    const auto kind = listOnView();
    if (!kind) return false;
    StationList& list = m_book.list(*kind);
    const int row = edit.editRow - 1;
    // The row can have gone since the edit began; the commit then does nothing.
    CellEditVerdict verdict;
    if (row >= 0 && row < list.count())
        verdict = CheckCellEdit(*kind, list.record(row), edit.editColumn, text);
    if (verdict.refusal) m_messages.show(*verdict.refusal);
    if (verdict.record && !(*verdict.record == list.record(row)))
        pushStep(new RowEditedStep(QCoreApplication::translate("CellEditing", "Edit row %1 of %2")
                                       .arg(row + 1)
                                       .arg(ListName(*kind)),
                                   list, row, list.record(row), *verdict.record));
    m_window.focusList(*kind);
    return !verdict.refusal;
}
