#include "commands/ListCommands.h"
#include "commands/MessagePresenter.h"
#include "model/ListKindInfo.h"
#include "model/ShownText.h"
#include "rules/AddRecordRules.h"
#include "session/CommandTexts.h"

// The add dialog's two commands: opening it where a row can be added, and
// Save, which shows the rules' refusal or adds the record as one undo step.

bool ListCommands::mayOpenAddDialog() {
    m_window.showListTotal();
    const auto kind = listOnView();
    if (kind && KindInfo(*kind).addedByDialog && m_book.list(*kind).count() < MaxListRecords)
        return true;
    m_messages.show(ProgramTitle, ShownText(ListFullMessage));
    return false;
}

SaveOutcome ListCommands::saveNewRecord(ListKind kind, const NewRecordFields& fields) {
    const NewRecordVerdict verdict = CheckNewRecord(kind, fields);
    if (verdict.refusal) m_messages.show(*verdict.refusal);
    if (verdict.outcome == SaveOutcome::Added) pushAppended(m_book.list(kind), {verdict.record});
    return verdict.outcome;
}
