#include "commands/AddRecordRules.h"

#include "commands/DialogRules.h"
#include "commands/FieldRules.h"
#include "commands/MessageBox.h"

namespace {

const QString EmptyMessage = QStringLiteral("Input can't be empty");

bool timeGiven(const QString& hour, const QString& minute, const QString& label) {
    if (!hour.isEmpty() && !minute.isEmpty()) return true;
    ShowMessage(AddListTitle, label + EmptyMessage);
    return false;
}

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
        ShowMessage(AddListTitle, QStringLiteral("Start Time Must Smaller Than Stop Time"));
        return SaveOutcome::Refused;
    }
    list.append(StationRecord(f.programme, f.frequency, start + u'-' + stop, f.target));
    return SaveOutcome::Added;
}

}  // namespace

bool MayOpenAddDialog(ListWindow& window, const StationBook& book) {
    window.showListTotal();
    const int page = window.currentPage();
    if (page >= 0 && page <= 2 && book.list(static_cast<ListKind>(page)).count() < MaxListRecords)
        return true;
    ShowMessage(ProgramTitle, QStringLiteral("Max number of each list is 256!"));
    return false;
}

QString AddDialogCaption(int currentList) {
    static const char* const markers[] = {"--[DRM List]", "--[AM List]", "--[FM List]"};
    QString caption = AddListTitle;
    if (currentList >= 0 && currentList <= 2) caption += QLatin1String(markers[currentList]);
    return caption;
}

SaveOutcome SaveNewRecord(StationBook& book, int currentList, const NewRecordFields& f) {
    if (!CheckProgramme(f.programme)) return SaveOutcome::ProgrammeRefused;
    switch (currentList) {
        case 0:
            return saveDRM(book.list(ListKind::DRM), f);
        case 1:
            if (!CheckAMFrequency(f.frequency)) return SaveOutcome::Refused;
            book.list(ListKind::AM)
                .append(StationRecord(
                    f.programme, f.frequency,
                    AMBand(FrequencyValue(f.frequency), BandContext::SavedFromDialog)));
            return SaveOutcome::Added;
        case 2:
            if (!CheckFMFrequency(f.frequency)) return SaveOutcome::Refused;
            book.list(ListKind::FM)
                .append(StationRecord(f.programme, f.frequency, QStringLiteral("VHF")));
            return SaveOutcome::Added;
        default:
            return SaveOutcome::NothingToAdd;
    }
}

QString PaddedTimePart(const QString& text) {
    return text.size() == 1 ? QStringLiteral("0") + text : text;
}
