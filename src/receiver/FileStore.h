#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "files/FileFailure.h"

// The whole-file operations the receiver transfers are made of. A failing call
// returns the path it was given (for replace, to) and a short reason for a
// message box, such as "No space left on device"; nullopt when it succeeded.
// LocalFileStore is the real one; tests wrap it to make chosen operations fail.
class FileStore {
public:
    virtual ~FileStore() = default;

    // Also true for hidden and read-only files.
    virtual bool exists(const QString& path) const = 0;
    // True when path itself is a symbolic link (whether or not it leads anywhere).
    virtual bool isLink(const QString& path) const = 0;
    // What a read is given, and so how it reads: a file of the receiver (or a
    // backup of one) is refused when it is a symbolic link and when it is
    // larger than the receiver's disk; a working copy may be reached through a
    // chain of links and be as large as a text file may be. Either way only a
    // regular file is read, opened without blocking (files/OutsideFile.h).
    enum class Source { Receiver, WorkingCopy };
    [[nodiscard]] virtual std::optional<FileFailure> read(const QString& path, Source source,
                                                          QByteArray& bytes) = 0;
    // Creates or empties the file, writes the bytes and flushes them to the
    // device before returning. Never follows a link at path; a failed write
    // leaves no partial file.
    [[nodiscard]] virtual std::optional<FileFailure> writeDurably(const QString& path,
                                                                  const QByteArray& bytes) = 0;
    // Renames from onto to, replacing an existing to in one step.
    [[nodiscard]] virtual std::optional<FileFailure> replace(const QString& from,
                                                             const QString& to) = 0;
    // Flushes a folder's entries (renames, removals) to the device.
    [[nodiscard]] virtual std::optional<FileFailure> syncFolder(const QString& folder) = 0;
    // Removes the file if it exists; true when it is gone.
    virtual bool remove(const QString& path) = 0;
};
