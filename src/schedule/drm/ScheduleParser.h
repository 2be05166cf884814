#pragma once

#include <QString>
#include <array>

class StationList;

// The lines of one schedule entry, positions 0 to 8; only 0 (time), 2 (frequency),
// 3 (target) and 5 (programme) carry fields.
struct ScheduleRecord {
    static constexpr int LineCount = 9;
    std::array<QString, LineCount> lines;
};

// The field text of one schedule line at a position, or the empty text when the
// line does not fit that position (wrong key, nothing after the key, an empty
// filler line). One trailing carriage return or line feed is ignored.
QString ParseScheduleLine(QString line, int position);

// Appends the record to the DRM list when its fields pass the checks; returns
// whether it appended. Refusals are silent.
bool AcceptScheduleRecord(const ScheduleRecord& record, StationList& drm);

// Rebuilds the DRM list from the records of a schedule text and returns how many
// it appended (at most MaxListRecords). The list is emptied first. Sync itself
// parses once (SyncScheduleText); these two stay as the plain reading of the rules
// that the tests and the fuzz target hold the sync to.
int RebuildFromSchedule(const QString& text, StationList& drm);

// What a rebuild did: whether the text was a schedule at all, and how many
// records it appended.
struct ScheduleRebuild {
    bool isSchedule = false;
    int appended = 0;
};

// Checks that the text is a schedule and rebuilds the DRM list from it. A text
// that is not a schedule leaves the DRM list as it was.
ScheduleRebuild RebuildFromScheduleText(const QString& text, StationList& drm);

// The rebuild's own line and field checks, for readers that show why an entry
// is refused. ScheduleLineField is ParseScheduleLine on a view, without a copy.
QStringView ScheduleLineField(QStringView line, int position);
// Digits only, value at most 30000.
bool ScheduleFrequencyFits(const QString& text);
// "HHMM" as "HH:MM" when four digits with hour <= maxHour and minute <= 59,
// else the empty text. The rebuild allows hour 23 for a start, 24 for a stop.
QString ScheduleClockText(QStringView part, int maxHour);
