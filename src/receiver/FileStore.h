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
    virtual bool read(const QString& path, QByteArray& bytes, QString& reason) = 0;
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
