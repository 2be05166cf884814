#pragma once

#include <QString>
#include <QVector>

#include "model/StationRecord.h"
#include "schedule/drm/RebuildLeftOut.h"

class StationList;

// What Sync From Internet makes of a schedule text, read once: the DRM list's
// new rows, exactly those the rebuild appends, and what it leaves out.
struct ScheduleSync {
    // The text holds "[DRMSchedule]"; without it the DRM list stays as it was.
    bool isSchedule = false;
    QVector<StationRecord> records;
    // leftOut.stations is the number of records.
    RebuildLeftOut leftOut;
};

ScheduleSync SyncScheduleText(const QString& text);

// Puts the rows in place of the DRM list's; nothing for a text that is no schedule.
void ApplyScheduleSync(const ScheduleSync& sync, StationList& drm);
