#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "files/FileDescriptor.h"

// The one door for files from outside the lists: a path a listener chose, or
// one a folder listing handed us. Before a byte is read the path must be a
// regular file (a FIFO would block, a device never ends); it is opened without
// blocking, its size is taken from the open file, and the cap holds while
// reading, so a file that lies about its size or grows still stops there.

enum class OutsideLinks {
    Refuse,  // a symbolic link at path is refused unread
    Follow,  // a chain of links is followed; what it ends at must be a regular file
};

struct OutsideFileRead {
    bool ok = false;
    QByteArray bytes;  // the whole file when ok
    // Why not, as a sentence for a message box: "The file is a FIFO", "The
    // file is larger than 64 MiB", or the system's text ("No such file or
    // directory").
    QString reason;
};

OutsideFileRead ReadOutsideFile(const QString& path, qint64 maxBytes,
                                OutsideLinks links = OutsideLinks::Refuse);

// The door opened and its checks passed: a regular file of at most maxBytes,
// open for reading (without blocking), for a reader that reads it its own way.
struct OutsideFileOpening {
    std::unique_ptr<FileDescriptor> fd;  // set when the door passed the file
    qint64 size = 0;                     // as fstat gave it when opened
    QString reason;                      // why not, as ReadOutsideFile words it

    bool ok() const { return fd != nullptr; }
};
OutsideFileOpening OpenOutsideFile(const QString& path, qint64 maxBytes,
                                   OutsideLinks links = OutsideLinks::Refuse);

// The rest of an opened file, from where its offset stands, capped at maxBytes
// as ReadOutsideFile caps it.
OutsideFileRead ReadOpenedOutsideFile(const OutsideFileOpening& opening, qint64 maxBytes);

// The first maxBytes of a regular file at most, for a reader that needs only
// its head: a larger file is not refused, the rest is left unread.
OutsideFileRead ReadOutsideFileHead(const QString& path, qint64 maxBytes,
                                    OutsideLinks links = OutsideLinks::Refuse);

// Why ReadOutsideFile would refuse the file now (opened and closed again,
// nothing read); empty when it would read it.
QString OutsideFileRefusal(const QString& path, qint64 maxBytes,
                           OutsideLinks links = OutsideLinks::Refuse);

// What stands at path when it is no regular file, as ReadOutsideFile words the
// refusal ("The file is a device"); empty for a regular file or nothing at
// all. lstat: a link is named as a link.
QString OutsideFileKindRefusal(const QString& path);

// "The file is larger than 64 MiB" (or KiB or bytes, whichever is whole).
QString OutsideFileTooLargeReason(qint64 maxBytes);
