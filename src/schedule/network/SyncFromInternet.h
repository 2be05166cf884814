#pragma once

#include <QString>
#include <optional>

#include "files/FileFailure.h"

class ScheduleFetcher;

// The schedule file's name in the program folder.
inline const QString ScheduleFileName = QStringLiteral("DRMSchedule.ini");

// How the download of the schedule file ended.
struct ScheduleDownload {
    enum class Result {
        Done,
        DownloadFailed,  // nothing came (network, status, limits, cancel)
        NotWritten,      // notWritten: DRMSchedule.ini could not be written
        ConfigNotRead,   // notRead: config.ini is a FIFO, a device or a socket
    };
    Result result = Result::Done;
    FileFailure notWritten;
    FileFailure notRead;
    QString address;  // the address asked for
    QString reason;   // why the download failed, in words
};

// Downloads the schedule named by config.ini in the program folder (or the
// built-in address) into DRMSchedule.ini beside it. On a failure any older
// DRMSchedule.ini is left as it was; a link, FIFO or device in its place is
// refused, never written through. Without an address in config.ini the first
// enabled DRM source of the sources file at sourcesPath is used, when there is one.
ScheduleDownload DownloadScheduleFile(const QString& programFolder, ScheduleFetcher& fetcher,
                                      const QString& sourcesPath = {});

// Reads DRMSchedule.ini, deletes it, and returns its text decoded from the
// locale's ANSI code page.
QString TakeScheduleFile(const QString& programFolder);
