#pragma once

#include <QVector>
#include <array>

#include "schedule/drm/ScheduleEntry.h"

// What a full rebuild from a schedule makes of its entries: how many stations
// it appends and how many entries it leaves out, by reason.
struct RebuildLeftOut {
    int stations = 0;
    // Entries its checks refuse or it drops as incomplete (index: ScheduleRefusal).
    std::array<int, ScheduleRefusalCount> refused{};
    // Entries after the one that filled the list, which it does not read.
    int unread = 0;

    int total() const;
};

RebuildLeftOut CountRebuildLeftOut(const QVector<ScheduleEntry>& entries);
