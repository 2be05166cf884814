#pragma once

#include <QByteArray>
#include <QString>

struct FileWriteOutcome {
    bool ok = false;
    QString reason;  // empty when ok
};

// Replaces the file's whole contents through a temporary file renamed over it
// (QSaveFile): a failure at any point leaves the previous file as it was.
FileWriteOutcome ReplaceFileContents(const QString& path, const QByteArray& bytes);

// The same replacement without waiting for the disk (no sync before the rename):
// a crash or a kill still leaves the old file or the new one, never a mix. For
// rewrites whose old and new contents are equally good, like the start-up
// conversion, where the wait would dominate the load. The file's permissions stay.
FileWriteOutcome ReplaceFileContentsUnsynced(const QString& path, const QByteArray& bytes);

// Failure injection for tests: after this many bytes, writes fail as on a full
// disk. Negative (the default) turns it off.
void SetReplaceWriteLimitForTesting(qint64 bytes);
