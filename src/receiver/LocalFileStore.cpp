#include "receiver/LocalFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "files/AtomicFile.h"
#include "files/FileDescriptor.h"
#include "files/OutsideFile.h"
#include "files/TextCodec.h"
#include "receiver/FindReceiverDisk.h"

namespace {

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

}  // namespace

bool LocalFileStore::exists(const QString& path) const { return QFileInfo::exists(path); }

bool LocalFileStore::isLink(const QString& path) const {
    struct stat info {};
    return ::lstat(nativePath(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool LocalFileStore::read(const QString& path, Source source, QByteArray& bytes, QString& reason) {
    const OutsideFileRead got =
        source == Source::Receiver
            ? ReadOutsideFile(path, ReceiverDiskSize, OutsideLinks::Refuse)
            : ReadOutsideFile(path, MaxTextFileSize - 1, OutsideLinks::Follow);
    bytes = got.bytes;
    if (!got.ok) reason = got.reason;
    return got.ok;
}

bool LocalFileStore::writeDurably(const QString& path, const QByteArray& bytes, QString& reason) {
    const std::optional<FileFailure> failure = WriteFileInPlace(path, bytes);
    if (failure) reason = failure->reason;
    return !failure;
}

bool LocalFileStore::replace(const QString& from, const QString& to, QString& reason) {
    if (::rename(nativePath(from).constData(), nativePath(to).constData()) != 0) {
        reason = errnoText(errno);
        return false;
    }
    return true;
}

bool LocalFileStore::syncFolder(const QString& folder, QString& reason) {
    FileDescriptor fd(::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        reason = errnoText(errno);
        return false;
    }
    // Some file systems cannot sync a folder; their renames are as durable as
    // they get, which is no reason to fail a transfer.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        reason = errnoText(errno);
        return false;
    }
    return true;
}

bool LocalFileStore::remove(const QString& path) {
    return ::unlink(nativePath(path).constData()) == 0 || errno == ENOENT;
}
