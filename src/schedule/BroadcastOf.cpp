/*
 * Brings the entries of two schedule formats into the one Broadcast form. Both overloads start
 * from a default Broadcast and fill it field by field; they differ in what makes an entry refused
 * and in the dates, which only the shortwave one sets.
 */
#include "schedule/BroadcastOf.h"

#include "schedule/drm/ScheduleEntry.h"
#include "schedule/shortwave/ShortwaveEntry.h"

Broadcast BroadcastOf(const ScheduleEntry& entry) {
    Broadcast out;
    out.format = Broadcast::Format::DrmSchedule;
    // Sync leaves out more than this (over midnight, say), but the browser
    // shows such an entry on air all the same.
    out.refused = entry.startMinute() < 0;
    out.kilohertz = entry.kilohertz();
    // Worked out from the frequency here, whereas a shortwave entry brings its own band.
    out.band = ScheduleBandOf(entry.kilohertz());
    out.startMinute = entry.startMinute();
    out.endMinute = entry.endMinute();
    out.dayMask = entry.dayMask();
    out.fileIndex = entry.fileIndex();
    out.frequencyText = entry.frequency().toString();
    out.startText = entry.startText().toString();
    out.stopText = entry.stopText().toString();
    out.daysText = entry.dayLetters();
    out.name = entry.programme().toString();
    out.language = entry.language().toString();
    out.target = entry.target().toString();
    return out;
}

Broadcast BroadcastOf(const ShortwaveEntry& entry) {
    Broadcast out;
    out.format = Broadcast::Format::ShortwaveSchedule;
    // Either ground is enough. A refused broadcast is never on air, and its minutes to start and
    // end are -1 whatever its times say.
    out.refused = entry.refusal() != ShortwaveRefusal::None || entry.daysAreRemark();
    out.kilohertz = entry.kilohertz();
    out.band = entry.band();
    out.startMinute = entry.startMinute();
    out.endMinute = entry.endMinute();
    out.dayMask = entry.dayMask();
    // HoldsOnMonthDay reads these as month * 100 + day; the DRM overload leaves both 0, which
    // holds on every date.
    out.firstDate = entry.firstDate();
    out.lastDate = entry.lastDate();
    out.fileIndex = entry.lineNumber();
    out.frequencyText = entry.khzText().toString();
    out.startText = entry.startText();
    out.stopText = entry.stopText();
    out.daysText = entry.days().toString();
    out.name = entry.station().toString();
    out.language = entry.language().toString();
    out.target = entry.target().toString();
    return out;
}
