#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "files/FileFailure.h"

// The program's one writer of whole files. Every write is checked: each
// write(2), the size the file ends up with, fsync and close (delayed write
// errors), the rename. The reason of a failure is the system's text, such as
// "No space left on device". Plain POSIX calls rather than QSaveFile, whose
// commit() can report success after its buffered flush failed, renaming an
// empty or cut file over a good one. Each writer returns nothing when the
// file was written, else the path as given and the reason.

// The file a chain of symbolic links ends at (a link to a link is followed to
// the end); path itself when it is no link. The file there need not exist.
// A failure, naming path, for a loop or a chain too long to follow.
struct ResolvedLink {
    QString target;  // empty when it failed
    std::optional<FileFailure> failure;
};
ResolvedLink ResolveLinkChain(const QString& path);

// A write limit is failure injection for tests: after that many bytes, the
// write fails as on a full disk. Without one (the default) nothing is limited.
using WriteLimit = std::optional<qint64>;

// Replaces the file's whole contents through a temporary file in its folder,
// synced and renamed over it: on any failure the previous file stays exactly
// as it was and the temporary is gone. A symbolic link (or chain of them) stays
// a link; the file it ends at is replaced. The file keeps its permissions.
// What a chain ends at must be a regular file or nothing yet: a device, FIFO
// or socket there is refused as the door for outside files words it.
[[nodiscard]] std::optional<FileFailure> ReplaceFileContents(const QString& path,
                                                             const QByteArray& bytes);

// The same replacement without waiting for the disk (no sync before the rename):
// a crash or a kill still leaves the old file or the new one, never a mix. For
// rewrites whose old and new contents are equally good, like the start-up
// conversion, where the wait would dominate the load. Every error is still
// checked.
[[nodiscard]] std::optional<FileFailure> ReplaceFileContentsUnsynced(const QString& path,
                                                                     const QByteArray& bytes);

// Both replacements under a write limit, for the writers tests hand one.
[[nodiscard]] std::optional<FileFailure> ReplaceFileContentsLimited(const QString& path,
                                                                    const QByteArray& bytes,
                                                                    WriteLimit limit);
[[nodiscard]] std::optional<FileFailure> ReplaceFileContentsUnsyncedLimited(const QString& path,
                                                                            const QByteArray& bytes,
                                                                            WriteLimit limit);

// Whether name is that of one of the replacement's temporary files for a file
// named target: ".<target>.tmp-" and 1 to 6 lowercase hex digits, as
// ReplaceFileContents makes them. A killed run may leave one behind.
bool IsReplaceTemporaryName(const QString& name, const QString& target);

// Writes the bytes into the file itself, created or emptied, and syncs them:
// for temporary files the caller renames into place and for files new in a new
// folder. Never follows a symbolic link at path. On failure the partial file
// is removed, so it cannot pass for a whole one.
[[nodiscard]] std::optional<FileFailure> WriteFileInPlace(const QString& path,
                                                          const QByteArray& bytes);
