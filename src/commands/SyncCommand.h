#pragma once

#include <QString>

#include "schedule/drm/RebuildLeftOut.h"

class ListWindow;
class MessagePresenter;
struct ScheduleSync;

// Shows the outcome of rebuilding the DRM list from a schedule in one message
// box, then the list total. Returns what the rebuild left out (its stations:
// the number the box gave); nothing for a text that is not a schedule.
RebuildLeftOut ShowScheduleRebuild(const ScheduleSync& sync, ListWindow& window,
                                   MessagePresenter& messages);

class CommandContext;

// Sync From Internet: the DRM list rebuilt from the schedule it downloads.
class SyncCommand {
public:
    explicit SyncCommand(CommandContext& context) : m_context(context) {}

    void syncFromInternet();

    // Where it keeps the schedule it downloaded (the per-user cache), for
    // Browse Schedule to offer again; empty (the default) keeps nothing.
    void setLastDownloadFolder(const QString& folder) { m_lastDownloadFolder = folder; }
    const QString& lastDownloadFolder() const { return m_lastDownloadFolder; }
    // The listener's sources file, whose first enabled DRM source stands in
    // for an address config.ini does not give; empty (the default) for none.
    void setSourcesFile(const QString& path) { m_sourcesFile = path; }
    const QString& sourcesFile() const { return m_sourcesFile; }

private:
    CommandContext& m_context;
    QString m_lastDownloadFolder;
    QString m_sourcesFile;
};
