#pragma once

#include <QString>
#include <QStringView>

#include "model/AmBand.h"
#include "model/ListKindInfo.h"

// The checks every typed value goes through, shared by the cell editor and the
// add dialog. A check only gives a verdict; the front ends turn a fault into
// their own message (FaultMessage).
enum class RuleFault {
    None,
    Empty,     // "Input can't be empty"
    AllSpace,  // "Input can't be all space"
    NotDigit,  // a character that is not allowed, or a second point
    DRMRange,
    AMRange,
    FMRange,
};

// Which front end shows the message: the editor's box stands alone under the
// program title; the dialog's box starts with the field label and has its own
// digit message.
enum class RuleFrontEnd { Editor, Dialog };

// Kilohertz ranges: DRM 150..30000; AM 150..288 or 522..30000 (the three bands).
enum class KilohertzRange { DRM, AM };

// Empty, then all spaces (U+0020 only; a tab is a character like any other).
RuleFault CommonFault(QStringView text);
// After the common checks: digits only, then the list's range.
RuleFault KilohertzFault(QStringView text, KilohertzRange range);
// After the common checks: at most one point, digits and points only, 87..108.
RuleFault MegahertzFault(QStringView text);
// After the common checks: the checks of the range, none for None.
RuleFault FrequencyFault(QStringView text, FrequencyRange range);

// The common checks followed by the frequency checks, first fault wins.
RuleFault KilohertzEntryFault(QStringView text, KilohertzRange range);
RuleFault MegahertzEntryFault(QStringView text);

// The value a frequency text spells once it has passed the character checks
// (digits and at most one point): 087.50 is 87.5, "108." is 108, "." is 0.
double FrequencyValue(QStringView text);

// The message for a fault (empty for None), without any field label.
QString FaultMessage(RuleFault fault, RuleFrontEnd frontEnd);
