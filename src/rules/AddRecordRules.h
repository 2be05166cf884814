#pragma once

#include <QString>

#include "model/ListKind.h"
#include "model/ShownText.h"
#include "model/StationRecord.h"
#include "rules/RuleRefusal.h"

class StationBook;

// The texts of the add dialog's boxes as they stand when Save is pressed.
struct NewRecordFields {
    QString programme;
    QString frequency;
    QString target;
    QString startHour;
    QString startMinute;
    QString stopHour;
    QString stopMinute;
};

enum class SaveOutcome {
    Added,             // a row was appended; the dialog closes
    Refused,           // the fields were refused; the dialog stays open as it is
    ProgrammeRefused,  // as Refused, and the programme box takes the focus
    NothingToAdd,      // the page is not DRM, AM or FM; the dialog closes
};

// The dialog's refusal of a start that is not before the stop.
inline const QString TimeOrderMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "Start Time Must Smaller Than Stop Time"));

struct NewRecordVerdict {
    SaveOutcome outcome = SaveOutcome::NothingToAdd;
    Refusal refusal;       // for Refused and ProgrammeRefused: the box to show
    StationRecord record;  // for Added: the record the fields make
};

// Checks the fields for the list in the dialog's order (first refusal only)
// and makes the record they spell. Shows and writes nothing.
NewRecordVerdict CheckNewRecord(ListKind list, const NewRecordFields& fields);
// CheckNewRecord, then appends an added record at the end of that list.
NewRecordVerdict SaveNewRecord(StationBook& book, ListKind list, const NewRecordFields& fields);

// The fields the dialog shows for a record of the list, so that Save makes
// the same record again: the time parts as their boxes list them (no leading
// zero), each half of a DRM time read from "HH:MM" or "HHMM". A half that is
// no time leaves its two boxes empty; a stop hour may be 24.
NewRecordFields RecordFields(ListKind list, const StationRecord& record);

// "Add List--[DRM List]" and so on; just "Add List" for the favourites.
QString AddDialogCaption(ListKind list);

// A time part as the record holds it: one character gets a leading "0", any
// other text is kept.
QString PaddedTimePart(const QString& text);
