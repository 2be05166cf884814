#pragma once

#include <QString>

#include "model/ListKindInfo.h"
#include "model/ShownText.h"
#include "rules/RefusalTitles.h"
#include "rules/RuleRefusal.h"

// The add dialog's checks. Each takes the text of one box and returns none
// when the value is accepted, else the refusal captioned "Add List" (the field
// label followed by the message). None writes or shows anything.
Refusal CheckProgramme(const QString& text);
Refusal CheckDRMFrequency(const QString& text);
// Accepts 150..288 and 522..30000; the band is the caller's.
Refusal CheckAMFrequency(const QString& text);
Refusal CheckFMFrequency(const QString& text);
// The check of the range's list; none for None.
Refusal CheckFrequency(const QString& text, FrequencyRange range);
Refusal CheckTarget(const QString& text);
