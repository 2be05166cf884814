#pragma once

#include <QString>
#include <optional>

class ScheduleFetcher;

// The schedule file's name in the program folder.
inline const QString ScheduleFileName = QStringLiteral("DRMSchedule.ini");

// Downloads the schedule named by config.ini in the program folder (or the
// built-in address) into DRMSchedule.ini beside it. False when the download
// or the file failed; any older DRMSchedule.ini is then left as it was.
bool DownloadScheduleFile(const QString& programFolder, ScheduleFetcher& fetcher);

// Reads DRMSchedule.ini, deletes it, and returns its text decoded from the
// locale's ANSI code page.
QString TakeScheduleFile(const QString& programFolder);
