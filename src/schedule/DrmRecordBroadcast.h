#pragma once

#include "schedule/Broadcast.h"

struct StationRecord;

// A record of the DRM list as a broadcast: on every day, without dates, at the
// times of its TIME text ("06:00-07:00"; a stop before the start or past 24:00
// runs over midnight). A time that cannot be read leaves it without a time on
// air (refused).
Broadcast BroadcastOfDrmRecord(const StationRecord& record);
