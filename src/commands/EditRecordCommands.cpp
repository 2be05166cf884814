#include "commands/ListCommands.h"
#include "commands/ListSteps.h"
#include "commands/MessagePresenter.h"
#include "model/ListKindInfo.h"
#include "rules/AddRecordRules.h"
#include "rules/RefusalTitles.h"
#include "session/CommandTexts.h"

// Edit Record: the add dialog filled with a row, whose Save checks the fields
// as adding does and puts the record in the row's place.

std::optional<int> ListCommands::recordToEdit(ListKind kind) const {
    if (!KindInfo(kind).addedByDialog) return std::nullopt;
    const int row = m_window.currentRow(kind);
    if (row < 0 || row >= m_book.list(kind).count()) return std::nullopt;
    if (!m_window.selectedRows(kind).contains(row)) return std::nullopt;
    return row;
}

SaveOutcome ListCommands::saveEditedRecord(ListKind kind, int row, const NewRecordFields& fields) {
    StationList& list = m_book.list(kind);
    // The row went while the dialog was open (an undo, say): nothing to replace.
    if (row < 0 || row >= list.count()) return SaveOutcome::NothingToAdd;
    const NewRecordVerdict verdict = CheckNewRecord(kind, fields);
    if (verdict.refusal) m_messages.show({ShownText(EditRecordTitle), verdict.refusal->text});
    if (verdict.outcome != SaveOutcome::Added) return verdict.outcome;
    const StationRecord& before = list.record(row);
    // A field left as the dialog showed it keeps the row's own text (a time
    // read as "0000-2400" is not rewritten as "00:00-24:00" by a new name).
    StationRecord after = verdict.record;
    const NewRecordVerdict unchanged = CheckNewRecord(kind, RecordFields(kind, before));
    if (unchanged.outcome == SaveOutcome::Added)
        for (int column = 0; column < MaxColumnCount; ++column)
            if (after.cell(column) == unchanged.record.cell(column))
                after.setCell(column, before.cell(column));
    if (!(after == before))
        pushStep(new RowEditedStep(EditRecordStepText(row + 1, ListName(kind)), list, row, before,
                                   after));
    m_window.showListTotal();
    return SaveOutcome::Added;
}
