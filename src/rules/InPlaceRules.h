#pragma once

#include <QString>
#include <optional>

#include "model/ListKind.h"
#include "model/StationRecord.h"
#include "rules/RuleRefusal.h"

// What the cell editor's rules make of a typed value: the record as the edit
// leaves it, or the one box to show (captioned with the program title), or
// neither when the edit changes nothing.
struct CellEditVerdict {
    Refusal refusal;
    std::optional<StationRecord> record;
};

// Checks text typed into column editColumn (from 1) of a record of the list.
// An accepted value is kept as typed (a favourite's frequency gets its unit
// back, an AM frequency also sets the band); a column the editor never takes
// is left alone. A favourite is checked by the rules of the list its System
// text names ("DRM", then "AM", then "FM", case-sensitive, anywhere in the
// text); a favourite of no known system ignores the edit silently. Writes and
// shows nothing.
CellEditVerdict CheckCellEdit(ListKind kind, const StationRecord& record, int editColumn,
                              const QString& text);
