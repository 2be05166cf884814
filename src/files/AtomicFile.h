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

// Failure injection for tests: after this many bytes, writes fail as on a full
// disk. Negative (the default) turns it off.
void SetReplaceWriteLimitForTesting(qint64 bytes);
