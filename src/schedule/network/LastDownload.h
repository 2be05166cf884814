#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "files/FileFailure.h"

// The schedule the last Sync From Internet downloaded, kept as the bytes came
// in a folder of the per-user cache, so the schedule window can show it again
// without a download.
inline const QString LastDownloadFileName = QStringLiteral("last-download.ini");

// Replaces the kept schedule with these bytes, atomically (the folder is made
// when missing); a link in its place is refused, never written through.
// Nothing is kept for an empty folder.
std::optional<FileFailure> KeepLastDownload(const QString& folder, const QByteArray& bytes);

struct LastDownload {
    QString path;
    QDateTime when;  // UTC, the time it was kept
};
// The kept schedule, when there is one as a plain file that opening it would
// read (a link, anything else put there, or a file past the cap of schedule
// files is not offered).
std::optional<LastDownload> FindLastDownload(const QString& folder);
