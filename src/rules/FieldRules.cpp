/*
 * Judges typed text and words the verdict. The Entry functions run CommonFault first and go on to
 * the character and range checks only when it finds nothing; FrequencyFault picks the range check
 * for a list and leaves the common checks to its caller. Each check returns the first fault it
 * meets, and FaultMessage turns that fault into the text for one front end.
 */
#include "rules/FieldRules.h"

#include <QCoreApplication>

#include "model/NumberText.h"
#include "model/ShownText.h"
#include "rules/RuleMessages.h"

namespace {

// ASCII digits only; QChar::isDigit would also let through the digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool inRange(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

RuleFault CommonFault(QStringView text) {
    if (text.isEmpty()) return RuleFault::Empty;
    // One character other than U+0020 is enough to pass, so " 7" has no common fault; its space is
    // left to the digit check.
    for (QChar c : text)
        if (c != u' ') return RuleFault::None;
    return RuleFault::AllSpace;
}

RuleFault KilohertzFault(QStringView text, KilohertzRange range) {
    // An empty text has no character to fail here, so CommonFault has to come first.
    for (QChar c : text)
        if (!isDigit(c)) return RuleFault::NotDigit;
    const double v = FrequencyValue(text);
    if (range == KilohertzRange::DRM)
        return inRange(v, 150, 30000) ? RuleFault::None : RuleFault::DRMRange;
    // Both bands include their ends: 288 and 522 pass, 289 and 521 give AMRange.
    return inRange(v, 150, 288) || inRange(v, 522, 30000) ? RuleFault::None : RuleFault::AMRange;
}

RuleFault MegahertzFault(QStringView text) {
    if (text.count(u'.') > 1) return RuleFault::NotDigit;
    for (QChar c : text)
        if (!isDigit(c) && c != u'.') return RuleFault::NotDigit;
    // A lone "." gets this far and counts as 0, so it is turned down as FMRange, not as NotDigit.
    return inRange(FrequencyValue(text), 87, 108) ? RuleFault::None : RuleFault::FMRange;
}

RuleFault FrequencyFault(QStringView text, FrequencyRange range) {
    switch (range) {
        case FrequencyRange::DRM:
            return KilohertzFault(text, KilohertzRange::DRM);
        case FrequencyRange::AM:
            return KilohertzFault(text, KilohertzRange::AM);
        case FrequencyRange::FM:
            return MegahertzFault(text);
        case FrequencyRange::None:
            break;
    }
    return RuleFault::None;
}

RuleFault KilohertzEntryFault(QStringView text, KilohertzRange range) {
    const RuleFault common = CommonFault(text);
    return common != RuleFault::None ? common : KilohertzFault(text, range);
}

RuleFault MegahertzEntryFault(QStringView text) {
    const RuleFault common = CommonFault(text);
    return common != RuleFault::None ? common : MegahertzFault(text);
}

double FrequencyValue(QStringView text) { return NumericValue(text); }

QString FaultMessage(RuleFault fault, RuleFrontEnd frontEnd) {
    switch (fault) {
        case RuleFault::None:
            return {};
        case RuleFault::Empty:
            return ShownText(EmptyInputMessage);
        case RuleFault::AllSpace:
            return QCoreApplication::translate("FieldRules", "Input can't be all space");
        case RuleFault::NotDigit:
            return frontEnd == RuleFrontEnd::Editor
                       ? QCoreApplication::translate("FieldRules", "Please input (0-9)")
                       : QCoreApplication::translate("FieldRules", "Please input zero to nine");
        case RuleFault::DRMRange:
            return QCoreApplication::translate("FieldRules", "Out of range: (150--30000) kHz");
        case RuleFault::AMRange:
            return QCoreApplication::translate(
                "FieldRules", "Out of range: LW(150-288) kHz,MW(522-1710)kHz,SW(1710-30000)kHz!");
        case RuleFault::FMRange:
            return QCoreApplication::translate("FieldRules", "Out of range: (87.0-108.0) MHz!");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}
