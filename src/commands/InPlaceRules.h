#pragma once

#include <QString>

#include "model/StationBook.h"
#include "commands/EditValues.h"

// The rule sets behind the cell editor. Each acts on row EditRow, column
// EditColumn of its own list: an accepted value is written as typed (an AM
// frequency also sets the band); a refused one shows exactly one box, captioned
// with the program title, and writes nothing. A row that no longer exists is
// left alone.
void CommitDRMEdit(StationBook& book, const EditValues& edit, const QString& text);
void CommitAMEdit(StationBook& book, const EditValues& edit, const QString& text);
void CommitFMEdit(StationBook& book, const EditValues& edit, const QString& text);

// Picks the favourite rule set by the row's System text ("DRM", then "AM",
// then "FM", case-sensitive, anywhere in the text); a row of no known system
// ignores the edit silently.
void CommitFavouriteEdit(StationBook& book, const EditValues& edit, const QString& text);
void CommitFavouriteDRMEdit(StationBook& book, const EditValues& edit, const QString& text);
void CommitFavouriteAMEdit(StationBook& book, const EditValues& edit, const QString& text);
void CommitFavouriteFMEdit(StationBook& book, const EditValues& edit, const QString& text);
