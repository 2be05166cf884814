#pragma once

#include <QByteArray>
#include <QString>

// The whole-file operations the receiver transfers are made of. A failing call
// returns false and sets reason to a short text for a message box, such as
// "No space left on device". LocalFileStore is the real one; tests wrap it to
// make chosen operations fail.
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
    virtual bool read(const QString& path, Source source, QByteArray& bytes,
                      QString& reason) = 0;
    // Creates or empties the file, writes the bytes and flushes them to the
    // device before returning. Never follows a link at path; a failed write
    // leaves no partial file.
    virtual bool writeDurably(const QString& path, const QByteArray& bytes, QString& reason) = 0;
    // Renames from onto to, replacing an existing to in one step.
    virtual bool replace(const QString& from, const QString& to, QString& reason) = 0;
    // Flushes a folder's entries (renames, removals) to the device.
    virtual bool syncFolder(const QString& folder, QString& reason) = 0;
    // Removes the file if it exists; true when it is gone.
    virtual bool remove(const QString& path) = 0;
};
