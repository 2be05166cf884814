#pragma once

#include <QByteArray>
#include <QString>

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

// What stands at path when it is no regular file, as ReadOutsideFile words the
// refusal ("The file is a device"); empty for a regular file or nothing at
// all. lstat: a link is named as a link.
QString OutsideFileKindRefusal(const QString& path);

// "The file is larger than 64 MiB" (or KiB or bytes, whichever is whole).
QString OutsideFileTooLargeReason(qint64 maxBytes);
