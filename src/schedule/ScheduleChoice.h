#pragma once

#include <QVector>
#include <array>

#include "model/StationRecord.h"
#include "schedule/drm/ScheduleEntry.h"

class StationList;

// The DRM records an entry becomes: one for an entry the rebuild accepts; for
// one over midnight, when split, the part up to 24:00 and the part from 00:00
// (left out when it would stop at 00:00), both passing the rebuild's checks;
// none otherwise.
QVector<StationRecord> RecordsOfEntry(const ScheduleEntry& entry, bool splitOverMidnight);

// Two records are the same broadcast when programme and time are the same
// texts and the frequencies the same number.
bool SameBroadcast(const StationRecord& a, const StationRecord& b);

// What adding or replacing with chosen entries comes to; nothing is changed.
struct ScheduleChoice {
    // Add: the rows to append after the list's own. Replace: the list's new rows.
    QVector<StationRecord> records;
    int entriesTaken = 0;  // entries that gave at least one record
    int entriesSplit = 0;  // of those, entries over midnight taken as two records
    int duplicates = 0;    // entries whose every record the list already holds
    int overLimit = 0;     // entries left out once the list was full
    // Entries the rebuild's checks refuse, counted by reason (index: ScheduleRefusal).
    std::array<int, ScheduleRefusalCount> refused{};

    int refusedTotal() const;
    // The list cannot take every record chosen: the usual limit message is due.
    bool limitReached() const { return overLimit > 0; }
};

// Appends after the rows of drm, up to MaxListRecords rows in all, in the order
// given. A record the list (or an earlier chosen entry) already holds is not
// added again; an entry whose records do not all fit stops the adding.
ScheduleChoice ChooseToAdd(const QVector<ScheduleEntry>& chosen, const StationList& drm,
                           bool splitOverMidnight);

// What Sync From Internet makes of a schedule, over the chosen entries only:
// every accepted entry in the order given, duplicates included, stopping at
// MaxListRecords.
ScheduleChoice ChooseToReplace(const QVector<ScheduleEntry>& chosen, bool splitOverMidnight);
