#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

#include "files/FileFailure.h"
#include "schedule/network/ScheduleSource.h"

// The last good copy of each source's schedule, kept in a folder of the
// per-user cache so that it opens offline. A copy is replaced atomically, and
// never through a link.

// The folder of the copies in the cache.
QString KeptSchedulesFolder(const QString& cacheFolder);
// The file a source's copy is kept in: its name made safe for a file name,
// with a short hash of the whole name so that two names never share one.
QString KeptSchedulePath(const QString& cacheFolder, const ScheduleSource& source);

// Replaces the copy at path with these bytes (the folder made when missing);
// a link or anything but a regular file there is refused.
std::optional<FileFailure> KeepSchedule(const QString& path, const QByteArray& bytes);

struct KeptSchedule {
    ScheduleSource source;
    QString path;
};
// The copies at hand, in the order of the sources: each a regular file that
// opening it would read.
QVector<KeptSchedule> FindKeptSchedules(const QString& cacheFolder, const ScheduleSources& sources);

// "today", "yesterday", "3 days ago" (UTC days).
QString AgeText(const QDateTime& whenUtc, const QDateTime& nowUtc);
// "2026-03-30 06:10 UTC, 3 days ago"; empty for no time.
QString TimeAndAgeText(const QDateTime& whenUtc, const QDateTime& nowUtc);
// "Shortwave schedule a26, fetched today 06:10 UTC".
QString KeptScheduleCaption(const ScheduleSource& source, const QDateTime& nowUtc);

// When the address follows the season and the copy is of one that has ended:
// "Season b25 ended on 29 March; Fetch Now gets a26". Empty otherwise.
QString SeasonEndedText(const ScheduleSource& source, const QDateTime& nowUtc);
