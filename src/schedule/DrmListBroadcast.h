#pragma once

#include "schedule/Broadcast.h"

struct StationRecord;

// A record of the DRM list as a broadcast: every day (the list names no days),
// at the time of its TIME cell ("HH:MM-HH:MM", a stop not after the start
// running over midnight; a stop of 24:MM as the list allows), its programme as
// the name. A time that cannot be read leaves it refused.
Broadcast DrmListBroadcast(const StationRecord& record, int row = 0);
