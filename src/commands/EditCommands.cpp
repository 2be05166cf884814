/*
 * Turns user actions on rows into undo steps: the methods reach the lists and the window through
 * the shared context, let rule functions judge the input, and push a step only when a row is
 * added, altered or moved. A cell edit has two halves: startEdit fills the EditedCell that
 * commitEdit later reads, so the caller must keep that object in between. Rows count from 0 in the
 * lists but from 1 in EditedCell.
 */
#include "commands/EditCommands.h"

#include <QCoreApplication>

#include "commands/CellEditing.h"
#include "commands/ColumnSort.h"
#include "commands/CommandContext.h"
#include "commands/EditableCells.h"
#include "commands/ListSteps.h"
#include "commands/MessagePresenter.h"
#include "model/ListKindInfo.h"
#include "model/ShownText.h"
#include "rules/AddRecordRules.h"
#include "rules/InPlaceRules.h"
#include "rules/RefusalTitles.h"
#include "session/CommandTexts.h"

EditStart EditCommands::beginEdit(ListKind kind, CellEditorHost& host, EditedCell& edit) {
    const QVector<int> selected = m_context.window.selectedRows(kind);
    if (selected.isEmpty()) return EditStart::NotStarted;
    // The widths are reset before the pointer's column is asked for, because a reset can move the
    // column borders under the pointer.
    host.resetColumnWidths();
    edit.editColumn = host.columnUnderPointer(kind);
    return startEdit(kind, selected, host, edit);
}

EditStart EditCommands::beginEditCell(ListKind kind, int editColumn, CellEditorHost& host,
                                      EditedCell& edit) {
    const QVector<int> selected = m_context.window.selectedRows(kind);
    if (selected.isEmpty()) return EditStart::NotStarted;
    host.resetColumnWidths();
    // Out-of-range columns become -1, which startEdit reads as no column: in a list of 5 columns,
    // both 0 and 6 give -1.
    edit.editColumn = editColumn >= 1 && editColumn <= ListColumnCount(kind) ? editColumn : -1;
    return startEdit(kind, selected, host, edit);
}

EditStart EditCommands::startEdit(ListKind kind, const QVector<int>& selected, CellEditorHost& host,
                                  EditedCell& edit) {
    const StationList& list = m_context.book.list(kind);
    const int row = m_context.window.currentRow(kind);
    // The current row and the selection are separate: the current row can be missing or lie
    // outside the selected rows. With several rows selected, only the current one is edited.
    if (list.count() == 0 || row < 0 || row >= list.count() || !selected.contains(row))
        return EditStart::NotStarted;
    // The row is stored before the column is tested, so a filled EditedCell does not prove that an
    // edit began; only Started does.
    edit.editRow = row + 1;
    // Must come before the next test, which also fails for -1 and would report NotInPlace instead
    // of NotStarted.
    if (edit.editColumn == -1) return EditStart::NotStarted;
    if (!EditableInPlace(kind, edit.editColumn)) return EditStart::NotInPlace;
    host.showEditor(kind, row, edit.editColumn,
                    EditorText(kind, list.record(row), edit.editColumn));
    m_context.window.showHint(EditHint());
    return EditStart::Started;
}

// The list is the one on view at commit time, so the page must not change between the start of an
// edit and its commit.
bool EditCommands::commitEdit(const QString& text, const EditedCell& edit) {
    const auto kind = m_context.listOnView();
    if (!kind) return false;
    StationList& list = m_context.book.list(*kind);
    const int row = edit.editRow - 1;
    // The row can have gone since the edit began; the commit then does nothing.
    CellEditVerdict verdict;
    // An untouched verdict has neither refusal nor record, so a vanished row skips both branches
    // below; the list still gets the focus and the result is true.
    if (row >= 0 && row < list.count())
        verdict = CheckCellEdit(*kind, list.record(row), edit.editColumn, text);
    if (verdict.refusal) m_context.messages.show(*verdict.refusal);
    // Retyping the same value gives an equal record and adds no undo step. The record is tested
    // first, which keeps list.record from being called with a row that has gone.
    if (verdict.record && !(*verdict.record == list.record(row)))
        m_context.pushStep(
            new RowEditedStep(QCoreApplication::translate("CellEditing", "Edit row %1 of %2")
                                  .arg(row + 1)
                                  .arg(ListName(*kind)),
                              list, row, list.record(row), *verdict.record));
    m_context.window.focusList(*kind);
    return !verdict.refusal;
}

bool EditCommands::mayOpenAddDialog() {
    m_context.window.showListTotal();
    const auto kind = m_context.listOnView();
    // The count test is strict, so a list already holding MaxListRecords rows is turned down.
    if (kind && KindInfo(*kind).addedByDialog &&
        m_context.book.list(*kind).count() < MaxListRecords)
        return true;
    m_context.messages.show(ProgramTitle, ShownText(ListFullMessage));
    return false;
}

SaveOutcome EditCommands::saveNewRecord(ListKind kind, const NewRecordFields& fields) {
    const NewRecordVerdict verdict = CheckNewRecord(kind, fields);
    if (verdict.refusal) m_context.messages.show(*verdict.refusal);
    if (verdict.outcome == SaveOutcome::Added)
        m_context.pushAppended(m_context.book.list(kind), {verdict.record});
    return verdict.outcome;
}

std::optional<int> EditCommands::recordToEdit(ListKind kind) const {
    if (!KindInfo(kind).addedByDialog) return std::nullopt;
    const int row = m_context.window.currentRow(kind);
    if (row < 0 || row >= m_context.book.list(kind).count()) return std::nullopt;
    if (!m_context.window.selectedRows(kind).contains(row)) return std::nullopt;
    return row;
}

// The row number was taken when the dialog opened, so it is tested again here before the list is
// read.
SaveOutcome EditCommands::saveEditedRecord(ListKind kind, int row, const NewRecordFields& fields) {
    StationList& list = m_context.book.list(kind);
    // The row went while the dialog was open (an undo, say): nothing to replace.
    if (row < 0 || row >= list.count()) return SaveOutcome::NothingToAdd;
    const NewRecordVerdict verdict = CheckNewRecord(kind, fields);
    // Only the refusal's text is kept; its own title gives way to the Edit Record one.
    if (verdict.refusal)
        m_context.messages.show({ShownText(EditRecordTitle), verdict.refusal->text});
    if (verdict.outcome != SaveOutcome::Added) return verdict.outcome;
    const StationRecord& before = list.record(row);
    // A field left as the dialog showed it keeps the row's own text (a time
    // read as "0000-2400" is not rewritten as "00:00-24:00" by a new name).
    StationRecord after = verdict.record;
    // Runs the old row through the same check to learn what the dialog's fields would give if left
    // alone. Cells equal in both results were not altered, so they get their old text back. If the
    // old row fails the check there is nothing to compare with, and the new record is taken whole.
    const NewRecordVerdict unchanged = CheckNewRecord(kind, RecordFields(kind, before));
    if (unchanged.outcome == SaveOutcome::Added)
        for (int column = 0; column < MaxColumnCount; ++column)
            if (after.cell(column) == unchanged.record.cell(column))
                after.setCell(column, before.cell(column));
    // When every cell went back to its old text no step is pushed, yet the result is still Added
    // so that the dialog can close.
    if (!(after == before))
        m_context.pushStep(new RowEditedStep(EditRecordStepText(row + 1, ListName(kind)), list, row,
                                             before, after));
    m_context.window.showListTotal();
    return SaveOutcome::Added;
}

void EditCommands::sortByHeader(ListKind kind, int section) {
    StationList& list = m_context.book.list(kind);
    std::vector<int> order = ColumnClickOrder(list, m_sortDirection, section);
    bool moved = false;
    // Entry k of the order names the row that goes to place k, so an order equal to its own
    // indexes moves nothing: {0, 1, 2} ends here, while {0, 2, 1} differs at k = 1 and becomes a
    // step. An empty order also ends here.
    for (size_t k = 0; k < order.size() && !moved; ++k) moved = order[k] != static_cast<int>(k);
    if (!moved) return;
    const QString caption = list.headerData(section, Qt::Horizontal).toString();
    m_context.pushStep(new RowsReorderedStep(
        QCoreApplication::translate("ListCommands", "Sort %1 by %2").arg(ListName(kind), caption),
        list, std::move(order)));
}
