#pragma once

#include <QVector>
#include <array>
#include <optional>

#include "model/ListKind.h"
#include "model/StationRecord.h"
#include "schedule/drm/ScheduleEntry.h"
#include "schedule/shortwave/ShortwaveEntry.h"

class StationList;

enum class ScheduleChoiceKind { Add, Replace };

// What chosen schedule entries come to for the list they go into, without
// the rows: the target list and what was not taken, and why.
struct ScheduleChoiceCounts {
    // DRM for a DRM schedule, AM for a shortwave schedule.
    ListKind list = ListKind::DRM;
    int entriesTaken = 0;  // entries that gave at least one record
    int entriesSplit = 0;  // of those, entries over midnight taken as two records
    // Entries whose every record the list (or an earlier chosen entry) already
    // holds. On the AM list the same station on the same frequency is one
    // memory, whatever the times.
    int duplicates = 0;
    int overLimit = 0;  // entries left out once the list was full
    // DRM: entries the rebuild's checks refuse, by reason (index: ScheduleRefusal).
    std::array<int, ScheduleRefusalCount> refused{};
    // AM: a frequency outside the AM ranges, and any other reason (the
    // table's Refused column says which).
    int outsideAmRanges = 0;
    int refusedOther = 0;

    int refusedTotal() const;
    // The list cannot take every record chosen: the usual limit message is due.
    bool limitReached() const { return overLimit > 0; }
};

// What adding or replacing with chosen entries comes to; nothing is changed.
struct ScheduleChoice : ScheduleChoiceCounts {
    // Add: the rows to append after the list's own. Replace: the list's new rows.
    QVector<StationRecord> records;
};

// What the commands did with a choice: the counts behind the text the window
// shows (ScheduleChoiceText).
struct ScheduleChoiceTaken {
    ScheduleChoiceKind kind = ScheduleChoiceKind::Add;
    // The chosen rows: added, or the list's new rows.
    int stations = 0;
    // A Replace whose choice gives no row left the list as it was.
    bool kept = false;
    ScheduleChoiceCounts counts;
};

// --- A DRM schedule into the DRM list ---

// The DRM records an entry becomes: one for an entry the rebuild accepts; for
// one over midnight, when split, the part up to 24:00 and the part from 00:00
// (left out when it would stop at 00:00), both passing the rebuild's checks;
// none otherwise.
QVector<StationRecord> RecordsOfEntry(const ScheduleEntry& entry, bool splitOverMidnight);

// Appends after the rows of drm, up to MaxListRecords rows in all, in the order
// given. A record the list (or an earlier chosen entry) already holds is not
// added again; an entry whose records do not all fit stops the adding.
ScheduleChoice ChooseToAdd(const QVector<ScheduleEntry>& chosen, const StationList& drm,
                           bool splitOverMidnight);

// What Sync From Internet makes of a schedule, over the chosen entries only:
// every accepted entry in the order given, duplicates included, stopping at
// MaxListRecords.
ScheduleChoice ChooseToReplace(const QVector<ScheduleEntry>& chosen, bool splitOverMidnight);

// --- A shortwave schedule into the AM list ---

// The AM record a shortwave schedule entry becomes: programme = the station
// name (controls as spaces, cut to what the list file keeps of a value),
// frequency = the kilohertz as a whole number, as the AM list writes it, band
// by the rule the AM list reads bands from its file with. No record for an
// entry the reader refuses, or one without a station name.
std::optional<StationRecord> AmRecordOfShortwave(const ShortwaveEntry& entry);

// Appends after the rows of am, up to MaxListRecords rows in all, in the order given.
ScheduleChoice ChooseAmToAdd(const QVector<ShortwaveEntry>& chosen, const StationList& am);
// The AM list's new rows: the chosen entries in order, each station and
// frequency once, up to MaxListRecords.
ScheduleChoice ChooseAmToReplace(const QVector<ShortwaveEntry>& chosen);
