#pragma once

#include <QString>
#include <QVector>
#include <functional>

// What may stand where a listener's path points, made for the tests of each
// door for outside files. Each returns false when it could not be made.
bool MakeFifo(const QString& path);
// A bound Unix socket; the descriptor is closed, the socket file stays.
bool MakeSocket(const QString& path);
bool MakeFolder(const QString& path);
// A file of size bytes that takes no room on the disk.
bool MakeSparseFile(const QString& path, qint64 size);
bool MakeLink(const QString& target, const QString& path);
// A character device at path: as root a node of the null device of its own
// (so that a write that wrongly replaces it harms no /dev/null but this
// copy), otherwise a link to /dev/null, which nobody but root can replace.
bool MakeNullDevice(const QString& path);
// True when path is still a character device (as /dev/null must stay).
bool IsCharacterDevice(const QString& path);

// One thing that may stand at a chosen path, and the reason a door gives for
// refusing it.
struct HostilePath {
    const char* name;
    std::function<bool(const QString& dir, const QString& path)> make;
    QString reason;
};

// Every door's table: missing, a FIFO (also behind a link), an endless device
// behind a link, a folder, a socket, a sparse file one byte past the cap and
// one of 100 MB. The door follows a link the listener chose.
QVector<HostilePath> HostileChosenPaths(qint64 cap);
