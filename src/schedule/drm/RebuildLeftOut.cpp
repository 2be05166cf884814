/*
 * Tallies schedule entries in file order as stations, refusals by reason, or unread.
 */
#include "schedule/drm/RebuildLeftOut.h"

#include <numeric>

#include "model/StationList.h"

int RebuildLeftOut::total() const {
    return std::accumulate(refused.begin(), refused.end(), 0) + unread;
}

RebuildLeftOut CountRebuildLeftOut(const QVector<ScheduleEntry>& entries) {
    RebuildLeftOut out;
    for (const ScheduleEntry& entry : entries) {
        // Tested first: once the list is full, even an entry that would be refused counts as
        // unread.
        if (out.stations >= MaxListRecords) {
            ++out.unread;
        } else if (entry.refusal() == ScheduleRefusal::None) {
            ++out.stations;
        } else {
            ++out.refused[static_cast<size_t>(entry.refusal())];
        }
    }
    return out;
}
