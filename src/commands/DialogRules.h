#pragma once

#include <QString>

// The add dialog's checks. Each takes the text of one box, shows at most one
// box captioned "Add List" (the field label followed by the message) and
// returns whether the value is accepted. None writes anything.
inline const QString AddListTitle = QStringLiteral("Add List");

bool CheckProgramme(const QString& text);
bool CheckDRMFrequency(const QString& text);
// Accepts 150..288 and 522..30000; the band is the caller's.
bool CheckAMFrequency(const QString& text);
bool CheckFMFrequency(const QString& text);
bool CheckTarget(const QString& text);
