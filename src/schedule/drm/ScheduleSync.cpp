#include "schedule/drm/ScheduleSync.h"

#include "model/StationList.h"
#include "schedule/ScheduleChoice.h"
#include "schedule/drm/ScheduleEntries.h"

ScheduleSync SyncScheduleText(const QString& text) {
    ScheduleSync sync;
    const ScheduleEntries parsed = ParseScheduleEntries(text);
    sync.isSchedule = parsed.isSchedule;
    if (!sync.isSchedule) return sync;
    // Every accepted entry in file order up to the limit, as the rebuild appends.
    sync.records = ChooseToReplace(parsed.entries, false).records;
    sync.leftOut = CountRebuildLeftOut(parsed.entries);
    return sync;
}

void ApplyScheduleSync(const ScheduleSync& sync, StationList& drm) {
    if (sync.isSchedule) drm.replaceRecords(sync.records);
}
