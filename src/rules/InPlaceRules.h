#pragma once

#include <QString>

#include "model/StationBook.h"
#include "widgets/EditValues.h"
#include "rules/RuleRefusal.h"

// The rule sets behind the cell editor. Each acts on row EditRow, column
// EditColumn of its own list: an accepted value is written as typed (an AM
// frequency also sets the band); a refused one writes nothing and returns the
// one box to show, captioned with the program title. A row that no longer
// exists is left alone.
Refusal CommitDRMEdit(StationBook& book, const EditValues& edit, const QString& text);
Refusal CommitAMEdit(StationBook& book, const EditValues& edit, const QString& text);
Refusal CommitFMEdit(StationBook& book, const EditValues& edit, const QString& text);

// The rule set of the list of kind.
Refusal CommitEdit(ListKind kind, StationBook& book, const EditValues& edit, const QString& text);

// Picks the favourite rule set by the row's System text ("DRM", then "AM",
// then "FM", case-sensitive, anywhere in the text); a row of no known system
// ignores the edit silently.
Refusal CommitFavouriteEdit(StationBook& book, const EditValues& edit, const QString& text);
Refusal CommitFavouriteDRMEdit(StationBook& book, const EditValues& edit, const QString& text);
Refusal CommitFavouriteAMEdit(StationBook& book, const EditValues& edit, const QString& text);
Refusal CommitFavouriteFMEdit(StationBook& book, const EditValues& edit, const QString& text);
