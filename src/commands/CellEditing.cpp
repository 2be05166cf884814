#include "commands/CellEditing.h"

#include <QCoreApplication>

#include "model/StationColumn.h"
#include "model/UnitConversions.h"
#include "rules/InPlaceRules.h"
#include "commands/ListCommands.h"
#include "commands/ListSteps.h"
#include "commands/MessagePresenter.h"
#include "model/StationColumn.h"
#include "model/UnitConversions.h"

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
    host.locateColumn(kind, edit.pointerX, edit);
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
        pushStep(new RowEditedStep(QCoreApplication::translate("CellEditing", "Edit row %1 of %2")
                                       .arg(row + 1)
                                       .arg(ListName(*kind)),
                                   list, row, list.record(row), after.record(row)));
    m_window.focusList(*kind);
}
