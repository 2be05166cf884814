#pragma once

#include <QString>

#include "model/StationBook.h"
#include "commands/ListWindow.h"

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
    Refused,           // a box was shown; the dialog stays open as it is
    ProgrammeRefused,  // as Refused, and the programme box takes the focus
    NothingToAdd,      // the page is not DRM, AM or FM; the dialog closes
};

// Shows the total, then tells whether the dialog may open: the page on view is
// DRM, AM or FM and its list has room. Otherwise shows "Max number of each list
// is 256!" under the program title.
bool MayOpenAddDialog(ListWindow& window, const StationBook& book);

// "Add List--[DRM List]" and so on; just "Add List" for another page.
QString AddDialogCaption(int currentList);

// Checks the fields for the list of currentList in the dialog's order (first
// refusal only) and appends the new record at the end of that list.
SaveOutcome SaveNewRecord(StationBook& book, int currentList, const NewRecordFields& fields);

// A time part as the record holds it: one character gets a leading "0", any
// other text is kept.
QString PaddedTimePart(const QString& text);
