/*
 * Carries out the whole-file operations of a receiver transfer on real files. Reading and writing
 * go to the shared helpers, while link tests, renames, removals and folder syncs call the system
 * directly. Failures are reported under the path the caller gave. A rename changes the folder, not
 * the file's bytes, so syncFolder has to follow replace where the new name must survive a power
 * cut.
 */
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
#include "files/FileFailure.h"
#include "files/OutsideFile.h"
#include "files/TextCodec.h"
#include "receiver/FindReceiverDisk.h"

namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

}  // namespace

bool LocalFileStore::exists(const QString& path) const { return QFileInfo::exists(path); }

bool LocalFileStore::isLink(const QString& path) const {
    // lstat looks at the link itself; stat would report its target, and fail for a link that leads
    // nowhere.
    struct stat info {};
    return ::lstat(nativePath(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::optional<FileFailure> LocalFileStore::read(const QString& path, Source source,
                                                QByteArray& bytes) {
    const OutsideFileRead got =
        source == Source::Receiver
            ? ReadOutsideFile(path, ReceiverDiskSize, OutsideLinks::Refuse)
            : ReadOutsideFile(path, MaxTextFileSize - 1, OutsideLinks::Follow);
    // Assigned before the outcome is checked, so the caller's buffer loses its old contents on a
    // failed read too.
    bytes = got.bytes;
    if (!got.ok) return FileFailure{path, got.reason};
    return std::nullopt;
}

std::optional<FileFailure> LocalFileStore::writeDurably(const QString& path,
                                                        const QByteArray& bytes) {
    const std::optional<FileFailure> failure = WriteFileInPlace(path, bytes);
    if (failure) return FileFailure{path, failure->reason};
    return std::nullopt;
}

std::optional<FileFailure> LocalFileStore::replace(const QString& from, const QString& to) {
    // rename works only within one file system; across two it fails with EXDEV, so from and to
    // must lie on the same disk.
    if (::rename(nativePath(from).constData(), nativePath(to).constData()) != 0)
        return FileFailure{to, ErrnoText(errno)};
    return std::nullopt;
}

std::optional<FileFailure> LocalFileStore::syncFolder(const QString& folder) {
    // O_DIRECTORY makes the open fail on anything but a folder.
    FileDescriptor fd(::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return FileFailure{folder, ErrnoText(errno)};
    // Some file systems cannot sync a folder; their renames are as durable as
    // they get, which is no reason to fail a transfer.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return FileFailure{folder, ErrnoText(errno)};
    return std::nullopt;
}

bool LocalFileStore::remove(const QString& path) {
    // A file already missing counts as removed. unlink takes away a link itself and leaves its
    // target alone.
    return ::unlink(nativePath(path).constData()) == 0 || errno == ENOENT;
}
