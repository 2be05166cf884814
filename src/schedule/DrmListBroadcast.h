#pragma once

#include "schedule/Broadcast.h"

struct StationRecord;

// A record of the DRM list as a broadcast: every day (the list names no days),
// without dates, at the times of its TIME cell ("06:00-07:00" or "0600-0700";
// a stop before the start or past 24:00 runs over midnight), its programme as
// the name; row is its place in the list. A time that cannot be read leaves it
// without a time on air (refused). The chart, reminders and calendars all
// read a record so.
Broadcast DrmListBroadcast(const StationRecord& record, int row = 0);
