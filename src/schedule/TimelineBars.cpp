/*
 * Cuts a broadcast's minutes, which count from 00:00 of its start day and may pass 1440, to one
 * day. With 1380 to 1500, the start day gets 1380..1440 and the next day 0..60.
 */
#include "schedule/TimelineBars.h"

TimelineBars BarsOn(const Broadcast& broadcast, QDate day) {
    TimelineBars out;
    const int start = broadcast.startMinute;
    const int end = broadcast.endMinute;
    if (broadcast.refused || start < 0 || end <= start || !day.isValid()) return out;
    // The tail comes first: it lies left of anything that starts today.
    if (end > TimelineDayMinutes && broadcast.startsOn(day.addDays(-1)))
        out.bars[size_t(out.count++)] = {std::max(0, start - TimelineDayMinutes),
                                         end - TimelineDayMinutes, true};
    if (start < TimelineDayMinutes && broadcast.startsOn(day))
        out.bars[size_t(out.count++)] = {start, std::min(end, TimelineDayMinutes), false};
    return out;
}
