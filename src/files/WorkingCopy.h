#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/AtomicFile.h"
#include "files/FileFailure.h"

// Converts a working copy to UTF-16LE with its mark, the form the loaders read:
// from UTF-8 (mark skipped if present), or from UTF-16BE when it begins with
// FE FF. Returns the path and the reason when it could not be rewritten; the
// file is then left as it was. A symbolic link stays a link; the file it ends
// at is rewritten.
// converted, when given, receives the copy's bytes as they now stand on disk
// (FF FE and UTF-16LE), so start-up can parse them without reading them back.
[[nodiscard]] std::optional<FileFailure> ConvertWorkingCopyToUtf16(const QString& path,
                                                                   QByteArray* converted = nullptr,
                                                                   WriteLimit limit = std::nullopt);

// The two steps of the conversion apart, for start-up, which reads each copy
// once for its check and its conversion and writes it while parsing: the whole
// copy (a failure when it cannot be opened or is too large), and the bytes the
// conversion leaves in a copy that held these bytes.
[[nodiscard]] std::optional<FileFailure> ReadWorkingCopy(const QString& path, QByteArray& bytes);
QByteArray WorkingCopyUtf16(const QByteArray& bytes);
// True when the conversion of these bytes leaves them as they are.
bool IsWorkingCopyUtf16(const QByteArray& bytes);

// The sections that show a working copy was read: List.ini holds [Total];
// User.ini one of [Total], [LAST] and [Version].
QStringList ListFileSections();
QStringList UserFileSections();

// True when the copy could be read as its kind of file: it is empty (or only
// marks and blanks, like a fresh seed), or it holds a header of one of the
// sections, in whichever encoding the conversion reads it. False for a copy
// that exists but cannot be opened.
bool WorkingCopyReadable(const QString& path, const QStringList& sections);
// The same check over a copy's bytes already read.
bool WorkingCopyBytesReadable(const QByteArray& bytes, const QStringList& sections);

// Keeps an unreadable copy's bytes beside it, before anything overwrites it:
// the file the path ends at is renamed to "<its name>.unreadable-<UTC time>",
// which needs no room on a full disk, and path is free for a new copy. A chain
// of links that ends outside path's folder is renamed as the link at path,
// so that nothing elsewhere is touched.
struct KeptWorkingCopy {
    QString keptAs;                      // the new path; empty when it failed
    std::optional<FileFailure> failure;  // path as given, and why the rename failed
};
KeptWorkingCopy KeepUnreadableWorkingCopy(const QString& path, const QDateTime& nowUtc);
