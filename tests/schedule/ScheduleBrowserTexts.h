/*
 * Builds DRM schedule text from field values and passes it through ParseScheduleEntries, so tests
 * work on entries the real parser made. A test sets only the fields it is about, and the defaults
 * supply the rest.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "model/StationRecord.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/drm/ScheduleEntry.h"

// Schedule texts and entries for the browser's tests: nine lines per entry,
// the details in the order the public schedule writes them.
struct BrowseEntry {
    // Designated initializers must follow this declaration order, so moving a field breaks the
    // tests that name several.
    QString time = QStringLiteral("0600-0700");
    QString days = QStringLiteral("1111111");
    QString frequency = QStringLiteral("5875");
    QString target = QStringLiteral("Europe");
    QString language = QStringLiteral("English");
    QString programme = QStringLiteral("Test");
    QString site = QStringLiteral("Site");
    QString country = QStringLiteral("Country");
    QString power = QStringLiteral("100");
};

inline QString BrowseEntryText(const BrowseEntry& e, const QString& eol = QStringLiteral("\n")) {
    const QStringList lines = {"StartStopTimeUTC=" + e.time,
                               "Days[SMTWTFS]=" + e.days,
                               "Frequency=" + e.frequency,
                               "Target=" + e.target,
                               "Language=" + e.language,
                               "Programme=" + e.programme,
                               "Site=" + e.site,
                               "Country=" + e.country,
                               "Power=" + e.power};
    // The last line gets an ending too, so entry texts can be joined one after another without
    // merging two lines.
    return lines.join(eol) + eol;
}

inline QString BrowseScheduleText(const QVector<BrowseEntry>& entries) {
    QString text = QStringLiteral("[DRMSchedule]\n");
    for (const BrowseEntry& e : entries) text += BrowseEntryText(e);
    return text;
}

// The one entry of a one-entry schedule.
inline ScheduleEntry BrowseEntryOf(const BrowseEntry& e) {
    // If parsing yields no entry, value(0) returns a default-constructed one instead of failing,
    // so a caller that depends on a real entry has to check for it.
    const ScheduleEntries parsed = ParseScheduleEntries(BrowseScheduleText({e}));
    return parsed.entries.value(0);
}

inline QVector<ScheduleEntry> BrowseEntriesOf(const QVector<BrowseEntry>& entries) {
    return ParseScheduleEntries(BrowseScheduleText(entries)).entries;
}
