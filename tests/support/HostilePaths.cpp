/*
 * Makes the unusual things that can stand at a path, such as FIFOs, sockets, devices, links and
 * sparse files, and builds the table of cases from them. Each entry of the table pairs a function
 * that sets up the path with the refusal text expected for it.
 */
#include "support/HostilePaths.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "files/OutsideFile.h"

bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool MakeSocket(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    // The name must leave room for a closing zero byte, which the zeroed address supplies; a
    // longer path is refused rather than cut.
    if (native.size() >= qsizetype(sizeof(address.sun_path))) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool MakeFolder(const QString& path) { return QDir().mkpath(path); }

bool MakeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    // resize extends the file without writing data, which is what leaves it sparse.
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

bool MakeLink(const QString& target, const QString& path) { return QFile::link(target, path); }

bool MakeNullDevice(const QString& path) {
    if (::geteuid() != 0) return MakeLink(QStringLiteral("/dev/null"), path);
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool IsCharacterDevice(const QString& path) {
    // lstat looks at the path itself, so a link to a device gives false; callers that accept the
    // link of MakeNullDevice must test for it separately.
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

// The last entry expects the size reason too, so cap must be below 100,000,000 bytes.
QVector<HostilePath> HostileChosenPaths(qint64 cap) {
    const QString sizeReason = OutsideFileTooLargeReason(cap);
    return {
        {"missing", [](const QString&, const QString&) { return true; },
         QStringLiteral("No such file or directory")},
        {"FIFO without a writer", [](const QString&, const QString& p) { return MakeFifo(p); },
         QStringLiteral("The file is a FIFO")},
        {"FIFO behind a link",
         [](const QString& d, const QString& p) {
             // The link is tried only once the FIFO exists.
             return MakeFifo(d + "/pipe") && MakeLink(d + "/pipe", p);
         },
         QStringLiteral("The file is a FIFO")},
        {"endless device behind a link",
         [](const QString&, const QString& p) { return MakeLink("/dev/zero", p); },
         QStringLiteral("The file is a device")},
        {"folder", [](const QString&, const QString& p) { return MakeFolder(p); },
         QStringLiteral("The file is a folder")},
        {"socket", [](const QString&, const QString& p) { return MakeSocket(p); },
         QStringLiteral("The file is a socket")},
        {"one byte past the cap (sparse)",
         [cap](const QString&, const QString& p) { return MakeSparseFile(p, cap + 1); },
         sizeReason},
        {"100 MB (sparse)",
         [](const QString&, const QString& p) { return MakeSparseFile(p, 100LL * 1000 * 1000); },
         sizeReason},
    };
}
