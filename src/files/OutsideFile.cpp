#include "files/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <optional>

#include "files/FileDescriptor.h"
#include "files/FileFailure.h"

namespace {

QString kindRefusal(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISFIFO(mode)) return QCoreApplication::translate("OutsideFile", "The file is a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("OutsideFile", "The file is a device");
    if (S_ISDIR(mode)) return QCoreApplication::translate("OutsideFile", "The file is a folder");
    if (S_ISSOCK(mode)) return QCoreApplication::translate("OutsideFile", "The file is a socket");
    if (S_ISLNK(mode))
        return QCoreApplication::translate("OutsideFile", "The file is a symbolic link");
    return QCoreApplication::translate("OutsideFile", "The file is not a regular file");
}

OutsideFileRead refused(QString reason) { return {false, {}, std::move(reason)}; }

}  // namespace

QString OutsideFileTooLargeReason(qint64 maxBytes) {
    if (maxBytes > 0 && maxBytes % (1024 * 1024) == 0)
        return QCoreApplication::translate("OutsideFile", "The file is larger than %1 MiB")
            .arg(maxBytes / (1024 * 1024));
    if (maxBytes > 0 && maxBytes % 1024 == 0)
        return QCoreApplication::translate("OutsideFile", "The file is larger than %1 KiB")
            .arg(maxBytes / 1024);
    return QCoreApplication::translate("OutsideFile", "The file is larger than %1 bytes")
        .arg(maxBytes);
}

QString OutsideFileKindRefusal(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return kindRefusal(info.st_mode);
}

namespace {

// Opens path as the door allows, with no cap on the size.
OutsideFileOpening openDoor(const QString& path, OutsideLinks links) {
    OutsideFileOpening opening;
    const auto refuse = [&opening](QString reason) {
        opening.reason = std::move(reason);
        return std::move(opening);
    };
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty()) return refuse(ErrnoText(ENOENT));
    if (links == OutsideLinks::Refuse) {
        struct stat info {};
        if (::lstat(native.constData(), &info) != 0) return refuse(ErrnoText(errno));
        if (S_ISLNK(info.st_mode)) return refuse(kindRefusal(info.st_mode));
    }
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
    // O_NOFOLLOW closes the gap between the lstat above and the open.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (links == OutsideLinks::Refuse) flags |= O_NOFOLLOW;
    auto fd = std::make_unique<FileDescriptor>(::open(native.constData(), flags));
    if (fd->get() < 0) {
        const int error = errno;
        if (error == ELOOP && links == OutsideLinks::Refuse) return refuse(kindRefusal(S_IFLNK));
        // A socket cannot be opened at all (ENXIO): name what it is instead.
        struct stat info {};
        if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return refuse(kindRefusal(info.st_mode));
        return refuse(ErrnoText(error));
    }
    struct stat info {};
    if (::fstat(fd->get(), &info) != 0) return refuse(ErrnoText(errno));
    if (!S_ISREG(info.st_mode)) return refuse(kindRefusal(info.st_mode));
    opening.fd = std::move(fd);
    opening.size = qint64(info.st_size);
    return opening;
}

// Reads an open regular file to its end or to limit bytes, whichever comes
// first; the size is a hint only (a file may grow while it is read).
std::optional<QString> readUpTo(int fd, qint64 sizeHint, qint64 limit, QByteArray& bytes) {
    // One byte of room past the size: the read that finds the end needs it,
    // and without it the whole buffer would be grown and copied for nothing.
    const qint64 reserve = qMin<qint64>(sizeHint + 1, limit);
    // Allocated exactly: resize() would round a large buffer up to a power of two.
    bytes = QByteArray(qMax<qint64>(reserve, 0), Qt::Uninitialized);
    qint64 have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have >= limit) break;
            bytes.resize(qsizetype(qMin<qint64>(limit, qMax<qint64>(have * 2, 65536))));
        }
        const ssize_t got = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (got < 0) {
            if (errno == EINTR) continue;
            return ErrnoText(errno);
        }
        if (got == 0) break;
        have += got;
    }
    bytes.truncate(have);
    return std::nullopt;
}

}  // namespace

OutsideFileOpening OpenOutsideFile(const QString& path, qint64 maxBytes, OutsideLinks links) {
    OutsideFileOpening opening = openDoor(path, links);
    if (opening.ok() && opening.size > maxBytes) {
        opening.fd.reset();
        opening.reason = OutsideFileTooLargeReason(maxBytes);
    }
    return opening;
}

QString OutsideFileRefusal(const QString& path, qint64 maxBytes, OutsideLinks links) {
    return OpenOutsideFile(path, maxBytes, links).reason;
}

OutsideFileRead ReadOutsideFile(const QString& path, qint64 maxBytes, OutsideLinks links) {
    return ReadOpenedOutsideFile(OpenOutsideFile(path, maxBytes, links), maxBytes);
}

OutsideFileRead ReadOpenedOutsideFile(const OutsideFileOpening& opening, qint64 maxBytes) {
    if (!opening.ok()) return refused(opening.reason);
    // The cap holds while reading, one byte past it telling that it was larger.
    OutsideFileRead out;
    if (const auto failure = readUpTo(opening.fd->get(), opening.size, maxBytes + 1, out.bytes))
        return refused(*failure);
    if (out.bytes.size() > maxBytes) return refused(OutsideFileTooLargeReason(maxBytes));
    out.ok = true;
    return out;
}

OutsideFileRead ReadOutsideFileHead(const QString& path, qint64 maxBytes, OutsideLinks links) {
    const OutsideFileOpening opening = openDoor(path, links);
    if (!opening.ok()) return refused(opening.reason);
    OutsideFileRead out;
    if (const auto failure = readUpTo(opening.fd->get(), opening.size, maxBytes, out.bytes))
        return refused(*failure);
    out.ok = true;
    return out;
}
