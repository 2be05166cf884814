#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

#include "schedule/drm/ScheduleEntry.h"

// Every entry of a schedule text, in file order, framed exactly as the rebuild
// frames it: the entries it accepts, those its checks refuse, and the partial
// ones it drops (a line that does not fit its position ends an entry begun with
// a time line). Other lines (the header, sections) are no entries.
struct ScheduleEntries {
    // The text holds "[DRMSchedule]"; without it there are no entries.
    bool isSchedule = false;
    QVector<ScheduleEntry> entries;
};

// The text is a DRM schedule: it holds the "[DRMSchedule]" header, as
// ParseScheduleEntries asks.
bool IsScheduleText(QStringView text);

ScheduleEntries ParseScheduleEntries(const QString& text);
