#include "rules/AddRecordRules.h"

#include <QCoreApplication>

#include "model/ListKindInfo.h"
#include "model/ShownText.h"
#include "model/StationBook.h"
#include "rules/DialogRules.h"
#include "rules/FieldRules.h"
#include "rules/RuleMessages.h"

namespace {

NewRecordVerdict refused(Refusal refusal, SaveOutcome outcome = SaveOutcome::Refused) {
    return {outcome, std::move(refusal), {}};
}

NewRecordVerdict added(StationRecord record) { return {SaveOutcome::Added, {}, std::move(record)}; }

Refusal timeRefusal(const QString& hour, const QString& minute, const QString& label) {
    if (!hour.isEmpty() && !minute.isEmpty()) return std::nullopt;
    return RuleRefusal{ShownText(AddListTitle), label + ShownText(EmptyInputMessage)};
}

QString timeText(const QString& hour, const QString& minute) {
    return PaddedTimePart(hour) + u':' + PaddedTimePart(minute);
}

NewRecordVerdict checkDRM(const NewRecordFields& f) {
    if (Refusal r = CheckDRMFrequency(f.frequency)) return refused(std::move(r));
    if (Refusal r = CheckTarget(f.target)) return refused(std::move(r));
    if (Refusal r = timeRefusal(f.startHour, f.startMinute,
                                QCoreApplication::translate("AddRecordRules", "Start Time(UTC): ")))
        return refused(std::move(r));
    if (Refusal r = timeRefusal(f.stopHour, f.stopMinute,
                                QCoreApplication::translate("AddRecordRules", "Stop Time(UTC): ")))
        return refused(std::move(r));
    const QString start = timeText(f.startHour, f.startMinute);
    const QString stop = timeText(f.stopHour, f.stopMinute);
    // Compared as texts: for two-digit parts that is the order of the times.
    if (!(start < stop))
        return refused(RuleRefusal{ShownText(AddListTitle), ShownText(TimeOrderMessage)});
    return added(StationRecord(f.programme, f.frequency, start + u'-' + stop, f.target));
}

}  // namespace

QString AddDialogCaption(ListKind list) {
    if (!IsListKind(static_cast<int>(list)) || !KindInfo(list).addedByDialog)
        return ShownText(AddListTitle);
    return ShownText(AddListTitle) + QStringLiteral("--[") + ShownListName(list) + QLatin1Char(']');
}

NewRecordVerdict CheckNewRecord(ListKind list, const NewRecordFields& f) {
    if (Refusal r = CheckProgramme(f.programme))
        return refused(std::move(r), SaveOutcome::ProgrammeRefused);
    switch (list) {
        case ListKind::DRM:
            return checkDRM(f);
        case ListKind::AM:
            if (Refusal r = CheckAMFrequency(f.frequency)) return refused(std::move(r));
            return added(StationRecord(
                f.programme, f.frequency,
                AMBand(FrequencyValue(f.frequency), BandContext::SavedFromDialog)));
        case ListKind::FM:
            if (Refusal r = CheckFMFrequency(f.frequency)) return refused(std::move(r));
            return added(StationRecord(f.programme, f.frequency, QStringLiteral("VHF")));
        case ListKind::Favourite:
            break;
    }
    return {};
}

NewRecordVerdict SaveNewRecord(StationBook& book, ListKind list, const NewRecordFields& fields) {
    NewRecordVerdict verdict = CheckNewRecord(list, fields);
    if (verdict.outcome == SaveOutcome::Added) book.list(list).append(verdict.record);
    return verdict;
}

QString PaddedTimePart(const QString& text) {
    return text.size() == 1 ? QStringLiteral("0") + text : text;
}
