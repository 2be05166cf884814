#include "rules/DialogRules.h"

#include "rules/FieldRules.h"

namespace {

const QString ProgrammeLabel = QStringLiteral("Programme: ");
const QString FrequencyLabel = QStringLiteral("Frequency: ");
const QString TargetLabel = QStringLiteral("Target: ");

Refusal refusal(RuleFault fault, const QString& label) {
    if (fault == RuleFault::None) return std::nullopt;
    return RuleRefusal{AddListTitle, label + FaultMessage(fault, RuleFrontEnd::Dialog)};
}

}  // namespace

Refusal CheckProgramme(const QString& text) { return refusal(CommonFault(text), ProgrammeLabel); }

Refusal CheckDRMFrequency(const QString& text) {
    return refusal(KilohertzEntryFault(text, KilohertzRange::DRM), FrequencyLabel);
}

Refusal CheckAMFrequency(const QString& text) {
    return refusal(KilohertzEntryFault(text, KilohertzRange::AM), FrequencyLabel);
}

Refusal CheckFMFrequency(const QString& text) {
    return refusal(MegahertzEntryFault(text), FrequencyLabel);
}

Refusal CheckTarget(const QString& text) { return refusal(CommonFault(text), TargetLabel); }
