#include "files/OutsideFile.h"
#include "files/FileFailure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "files/FileDescriptor.h"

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

OutsideFileRead ReadOutsideFile(const QString& path, qint64 maxBytes, OutsideLinks links) {
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty()) return refused(ErrnoText(ENOENT));
    if (links == OutsideLinks::Refuse) {
        struct stat info {};
        if (::lstat(native.constData(), &info) != 0) return refused(ErrnoText(errno));
        if (S_ISLNK(info.st_mode)) return refused(kindRefusal(info.st_mode));
    }
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
    // O_NOFOLLOW closes the gap between the lstat above and the open.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (links == OutsideLinks::Refuse) flags |= O_NOFOLLOW;
    FileDescriptor fd(::open(native.constData(), flags));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ELOOP && links == OutsideLinks::Refuse) return refused(kindRefusal(S_IFLNK));
        // A socket cannot be opened at all (ENXIO): name what it is instead.
        struct stat info {};
        if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return refused(kindRefusal(info.st_mode));
        return refused(ErrnoText(error));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return refused(ErrnoText(errno));
    if (!S_ISREG(info.st_mode)) return refused(kindRefusal(info.st_mode));
    if (info.st_size > maxBytes) return refused(OutsideFileTooLargeReason(maxBytes));

    // The size is a hint: a file that grows while it is read still ends at the
    // cap, one byte past it telling that it was larger.
    OutsideFileRead out;
    const qint64 limit = maxBytes + 1;
    // One byte of room past the size: the read that finds the end needs it,
    // and without it the whole buffer would be grown and copied for nothing.
    qint64 reserve = qMin<qint64>(qint64(info.st_size) + 1, limit);
    // Allocated exactly: resize() would round a large buffer up to a power of two.
    out.bytes = QByteArray(qMax<qint64>(reserve, 0), Qt::Uninitialized);
    qint64 have = 0;
    for (;;) {
        if (have == out.bytes.size()) {
            if (have >= limit) break;
            out.bytes.resize(qsizetype(qMin<qint64>(limit, qMax<qint64>(have * 2, 65536))));
        }
        const ssize_t got =
            ::read(fd.get(), out.bytes.data() + have, size_t(out.bytes.size() - have));
        if (got < 0) {
            if (errno == EINTR) continue;
            return refused(ErrnoText(errno));
        }
        if (got == 0) break;
        have += got;
    }
    if (have > maxBytes) return refused(OutsideFileTooLargeReason(maxBytes));
    out.bytes.truncate(have);
    out.ok = true;
    return out;
}
