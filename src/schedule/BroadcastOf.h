#pragma once

#include "schedule/Broadcast.h"

class ScheduleEntry;
class ShortwaveEntry;

// An entry of either schedule as a broadcast, its texts as the schedule's
// table shows them.
Broadcast BroadcastOf(const ScheduleEntry& entry);
Broadcast BroadcastOf(const ShortwaveEntry& entry);
