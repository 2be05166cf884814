/*
 * Decides whether a record typed in the add dialog may join its list, and adds it. SaveNewRecord
 * checks the fields, stops at the first refusal and appends to whichever book it is given.
 * ListCommands::saveNewRecord gives it a draft, then pushes the rows the draft gained as an undo
 * step, so a refusal leaves the real book untouched.
 */
#include "commands/AddRecordRules.h"

#include "commands/CommandTexts.h"
#include "commands/DialogRules.h"
#include "model/ListKindInfo.h"
#include "commands/FieldRules.h"
#include "commands/ListCommands.h"
#include "commands/MessageBox.h"

namespace {

// One message under the label serves for either box being empty.
bool timeGiven(const QString& hour, const QString& minute, const QString& label) {
    if (!hour.isEmpty() && !minute.isEmpty()) return true;
    ShowMessage(AddListTitle, label + EmptyInputMessage);
    return false;
}

// "7" and "5" give "07:05". The padding matters to saveDRM, which compares the results as texts:
// unpadded, "9:30" would sort after "10:00".
QString timeText(const QString& hour, const QString& minute) {
    return PaddedTimePart(hour) + u':' + PaddedTimePart(minute);
}

SaveOutcome saveDRM(StationList& list, const NewRecordFields& f) {
    if (!CheckDRMFrequency(f.frequency)) return SaveOutcome::Refused;
    if (!CheckTarget(f.target)) return SaveOutcome::Refused;
    if (!timeGiven(f.startHour, f.startMinute, QStringLiteral("Start Time(UTC): ")))
        return SaveOutcome::Refused;
    if (!timeGiven(f.stopHour, f.stopMinute, QStringLiteral("Stop Time(UTC): ")))
        return SaveOutcome::Refused;
    const QString start = timeText(f.startHour, f.startMinute);
    const QString stop = timeText(f.stopHour, f.stopMinute);
    // Compared as texts: for two-digit parts that is the order of the times.
    if (!(start < stop)) {
        // Equal times are refused too, and so is a span over midnight such as 23:00 to 01:00.
        ShowMessage(AddListTitle, TimeOrderMessage);
        return SaveOutcome::Refused;
    }
    list.append(StationRecord(f.programme, f.frequency, start + u'-' + stop, f.target));
    return SaveOutcome::Added;
}

}  // namespace

bool ListCommands::mayOpenAddDialog() {
    m_window.showListTotal();
    // The page may hold no list, so kind is tested before it is used to look anything up.
    const auto kind = listOnView();
    if (kind && KindInfo(*kind).addedByDialog && m_book.list(*kind).count() < MaxListRecords)
        return true;
    ShowMessage(ProgramTitle, ListFullMessage);
    return false;
}

QString AddDialogCaption(ListKind list) {
    // The range test comes first, so KindInfo is never asked about a value that is no list.
    if (!IsListKind(static_cast<int>(list)) || !KindInfo(list).addedByDialog) return AddListTitle;
    return AddListTitle + QStringLiteral("--[") + KindInfo(list).name + QLatin1Char(']');
}

SaveOutcome SaveNewRecord(StationBook& book, ListKind list, const NewRecordFields& f) {
    // Checked before the list is looked at, so a refused programme gives ProgrammeRefused even for
    // a list that takes no new record here.
    if (!CheckProgramme(f.programme)) return SaveOutcome::ProgrammeRefused;
    switch (list) {
        case ListKind::DRM:
            return saveDRM(book.list(ListKind::DRM), f);
        case ListKind::AM:
            if (!CheckAMFrequency(f.frequency)) return SaveOutcome::Refused;
            book.list(ListKind::AM)
                .append(StationRecord(
                    f.programme, f.frequency,
                    AMBand(FrequencyValue(f.frequency), BandContext::SavedFromDialog)));
            return SaveOutcome::Added;
        case ListKind::FM:
            if (!CheckFMFrequency(f.frequency)) return SaveOutcome::Refused;
            book.list(ListKind::FM)
                .append(StationRecord(f.programme, f.frequency, QStringLiteral("VHF")));
            return SaveOutcome::Added;
        case ListKind::Favourite:
            break;
    }
    return SaveOutcome::NothingToAdd;
}

SaveOutcome ListCommands::saveNewRecord(ListKind kind, const NewRecordFields& fields) {
    // The rules add to a draft of the list; the step adds what they added.
    StationBook added = draft({});
    // A kind outside the lists skips the copy and the push, since both would look up a list by it.
    const bool isList = IsListKind(static_cast<int>(kind));
    if (isList) added.list(kind).replaceRecords(m_book.list(kind).records());
    const SaveOutcome outcome = SaveNewRecord(added, kind, fields);
    // The draft began as a copy and rows are appended at its end, so what follows the real list's
    // count is new: with 12 rows before and 13 after, mid(12) is the one added.
    if (outcome == SaveOutcome::Added && isList)
        pushAppended(m_book.list(kind), added.list(kind).records().mid(m_book.list(kind).count()));
    return outcome;
}

QString PaddedTimePart(const QString& text) {
    return text.size() == 1 ? QStringLiteral("0") + text : text;
}
