/*
 * Runs the add dialog's checks: each function gets a fault from a shared field rule and hands it,
 * with its box's label, to one helper that shows the message or lets the value through.
 */
#include "commands/DialogRules.h"

#include "commands/FieldRules.h"
#include "commands/MessageBox.h"

namespace {

const QString ProgrammeLabel = QStringLiteral("Programme: ");
const QString FrequencyLabel = QStringLiteral("Frequency: ");
const QString TargetLabel = QStringLiteral("Target: ");

// Returns before any box when there is no fault, so a passing field stays silent.
bool accepted(RuleFault fault, const QString& label) {
    if (fault == RuleFault::None) return true;
    ShowMessage(AddListTitle, label + FaultMessage(fault, RuleFrontEnd::Dialog));
    return false;
}

}  // namespace

bool CheckProgramme(const QString& text) { return accepted(CommonFault(text), ProgrammeLabel); }

bool CheckDRMFrequency(const QString& text) {
    return accepted(KilohertzEntryFault(text, KilohertzRange::DRM), FrequencyLabel);
}

bool CheckAMFrequency(const QString& text) {
    return accepted(KilohertzEntryFault(text, KilohertzRange::AM), FrequencyLabel);
}

bool CheckFMFrequency(const QString& text) {
    return accepted(MegahertzEntryFault(text), FrequencyLabel);
}

bool CheckTarget(const QString& text) { return accepted(CommonFault(text), TargetLabel); }
