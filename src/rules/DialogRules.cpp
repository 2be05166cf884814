/*
 * Judges one entered text at a time and words the refusal as the add dialog shows it. Each field's
 * check gets a fault from the shared field rules and passes it with its label to refusal, which
 * builds the message box's title and text. The order of the fields is left to the callers.
 */
#include "rules/DialogRules.h"

#include <QCoreApplication>

#include "model/ShownText.h"
#include "rules/FieldRules.h"

namespace {

QString ProgrammeLabel() { return QCoreApplication::translate("DialogRules", "Programme: "); }
QString FrequencyLabel() { return QCoreApplication::translate("DialogRules", "Frequency: "); }
QString TargetLabel() { return QCoreApplication::translate("DialogRules", "Target: "); }

// An empty result is the one sign that a text was accepted, so callers can test it as a condition.
Refusal refusal(RuleFault fault, const QString& label) {
    if (fault == RuleFault::None) return std::nullopt;
    return RuleRefusal{ShownText(AddListTitle), label + FaultMessage(fault, RuleFrontEnd::Dialog)};
}

}  // namespace

Refusal CheckProgramme(const QString& text) { return refusal(CommonFault(text), ProgrammeLabel()); }

Refusal CheckDRMFrequency(const QString& text) {
    return refusal(KilohertzEntryFault(text, KilohertzRange::DRM), FrequencyLabel());
}

Refusal CheckAMFrequency(const QString& text) {
    return refusal(KilohertzEntryFault(text, KilohertzRange::AM), FrequencyLabel());
}

Refusal CheckFMFrequency(const QString& text) {
    return refusal(MegahertzEntryFault(text), FrequencyLabel());
}

Refusal CheckFrequency(const QString& text, FrequencyRange range) {
    switch (range) {
        case FrequencyRange::DRM:
            return CheckDRMFrequency(text);
        case FrequencyRange::AM:
            return CheckAMFrequency(text);
        case FrequencyRange::FM:
            return CheckFMFrequency(text);
        // No range means no rule: whatever the text, it is accepted.
        case FrequencyRange::None:
            break;
    }
    return std::nullopt;
}

Refusal CheckTarget(const QString& text) { return refusal(CommonFault(text), TargetLabel()); }
