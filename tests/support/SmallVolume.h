#pragma once

#include <QString>
#include <QTemporaryDir>

// A real small file system (tmpfs) mounted for the life of the object, so a
// test meets a disk that is really full: write(2) answering ENOSPC, not an
// injected failure. Mounting needs root; skipReason() says why there is none.
// The mount is not of the receiver's capacity, so no receiver search finds it.
class SmallVolume {
public:
    static constexpr qint64 PageSize = 4096;  // tmpfs allocates whole pages

    explicit SmallVolume(qint64 bytes = 1024 * 1024);
    ~SmallVolume();
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    // Empty when mounted.
    const QString& skipReason() const { return m_skipReason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    qint64 freeBytes() const;
    // Fills the volume with a filler file until it is full, then gives back
    // enough for `leave` bytes of files (rounded up to whole pages). True when
    // exactly that much is free.
    bool fill(qint64 leave = 0);
    void removeFiller();
    QString fillerPath() const { return filePath(QStringLiteral(".filler")); }
    // Pages a file of this size takes.
    static qint64 pages(qint64 bytes) { return (bytes + PageSize - 1) / PageSize; }

    bool remount(bool readOnly);

private:
    QTemporaryDir m_dir;
    QString m_skipReason;
    bool m_mounted = false;
};
