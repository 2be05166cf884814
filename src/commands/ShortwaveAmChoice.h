#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "session/ScheduleBrowserMessages.h"
#include "model/StationRecord.h"
#include "schedule/shortwave/ShortwaveEntry.h"

class StationList;

// The AM record a shortwave schedule entry becomes: programme = the station
// name (controls as spaces, cut to what the list file keeps of a value),
// frequency = the kilohertz as a whole number, as the AM list writes it, band
// by the rule the AM list reads bands from its file with. No record for an
// entry the reader refuses, or one without a station name.
std::optional<StationRecord> AmRecordOfShortwave(const ShortwaveEntry& entry);

// What adding or replacing the AM list with chosen entries comes to; nothing
// is changed.
struct ShortwaveAmChoice {
    // Add: the rows to append after the list's own. Replace: the list's new rows.
    QVector<StationRecord> records;
    // The same station on the same frequency as a row of the list or an
    // earlier chosen entry: a broadcast heard at several times is one memory.
    int duplicates = 0;
    int outsideRanges = 0;  // frequency outside the AM ranges
    int refused = 0;        // any other reason: the table's Refused column says which
    int overLimit = 0;      // entries left out once the list was full

    bool limitReached() const { return overLimit > 0; }
};

// Appends after the rows of am, up to MaxListRecords rows in all, in the order given.
ShortwaveAmChoice ChooseAmToAdd(const QVector<ShortwaveEntry>& chosen, const StationList& am);
// The AM list's new rows: the chosen entries in order, each station and
// frequency once, up to MaxListRecords.
ShortwaveAmChoice ChooseAmToReplace(const QVector<ShortwaveEntry>& chosen);

// The outcome of Add to AM List or Replace AM List, for the window:
// "2 stations added; 1 was already in the list; 1 was refused: Out of
// range: ...". The limit is not in it: ListFullMessage says that.
QString ShortwaveAmChoiceText(const ShortwaveAmChoice& choice, ScheduleChoiceKind kind);
// Its parts after the first: what was not taken, and why.
QStringList ShortwaveAmChoiceReasons(const ShortwaveAmChoice& choice);
