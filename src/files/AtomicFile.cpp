#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstring>

#include "files/FileFailure.h"
#include "files/OutsideFile.h"

namespace {

// Links followed before a chain counts as a loop, as the kernel does.
constexpr int MaxLinkHops = 40;

// The helpers below return the reason a step failed, empty when it did not.

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// The folder part of a path as given, without resolving or cleaning it: ".."
// after a linked folder must stay the kernel's to resolve.
QString folderPart(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString namePart(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// Writes every byte or returns the failure; the injected limit fails as a full
// disk does, after writing what fits.
QString writeAll(int fd, const QByteArray& bytes, WriteLimit limit) {
    const bool limited = limit && *limit < bytes.size();
    const char* data = bytes.constData();
    qsizetype left = limited ? qMax<qint64>(*limit, 0) : bytes.size();
    while (left > 0) {
        const ssize_t put = ::write(fd, data, size_t(left));
        if (put < 0) {
            if (errno == EINTR) continue;
            return ErrnoText(errno);
        }
        data += put;
        left -= put;
    }
    if (limited) return ErrnoText(ENOSPC);
    // The file must hold exactly what was meant, whatever the writes said.
    struct stat written {};
    if (::fstat(fd, &written) != 0) return ErrnoText(errno);
    if (written.st_size != bytes.size())
        return QCoreApplication::translate("AtomicFile", "The file holds %1 bytes instead of %2")
            .arg(qint64(written.st_size))
            .arg(bytes.size());
    return {};
}

QString finish(int fd, bool synced) {
    if (synced && ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return ErrnoText(error);
    }
    // close reports write errors the file system held back.
    if (::close(fd) != 0) return ErrnoText(errno);
    return {};
}

QString syncFolder(const QString& folder) {
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ErrnoText(errno);
    // Some file systems cannot sync a folder; their renames are as durable as
    // they get.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int error = errno;
    ::close(fd);
    return ok ? QString() : ErrnoText(error);
}

QString temporaryPrefix(const QString& targetName) {
    return QLatin1Char('.') + targetName + QStringLiteral(".tmp-");
}

// The random part of a temporary's name: what QString::number gives in base 16.
constexpr quint32 TemporarySuffixMask = 0xFFFFFF;
constexpr int TemporarySuffixDigits = 6;

// A new file beside target that no one else has, or -1 with errno set.
int createTemporary(const QString& target, QString& temp) {
    const QString stem = folderPart(target) + QLatin1Char('/') + temporaryPrefix(namePart(target));
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = stem +
               QString::number(QRandomGenerator::global()->generate() & TemporarySuffixMask, 16);
        const int fd = ::open(nativePath(temp).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

QString replaceContents(const QString& path, const QByteArray& bytes, bool synced,
                        WriteLimit limit) {
    const ResolvedLink resolved = ResolveLinkChain(path);
    if (resolved.failure) return resolved.failure->reason;
    const QString& target = resolved.target;
    const QByteArray nativeTarget = nativePath(target);
    struct stat previous {};
    const bool existed = ::stat(nativeTarget.constData(), &previous) == 0;
    if (existed && S_ISDIR(previous.st_mode)) return ErrnoText(EISDIR);
    // At the end of a chain of links the rename would put a plain file where
    // a device or FIFO was, wherever the chain led. One standing at path
    // itself is merely replaced: nothing is written through it.
    if (existed && !S_ISREG(previous.st_mode) && target != path)
        return OutsideFileKindRefusal(target);

    QString temp;
    const int fd = createTemporary(target, temp);
    if (fd < 0) return ErrnoText(errno);
    const QByteArray nativeTemp = nativePath(temp);
    QString reason = writeAll(fd, bytes, limit);
    if (reason.isEmpty() && existed) {
        // The new file takes the old one's place in every respect the user set.
        // Best effort: a file system without modes still gets its contents.
        [[maybe_unused]] const int moded = ::fchmod(fd, previous.st_mode & 07777);
        if (::geteuid() == 0) {
            [[maybe_unused]] const int owned = ::fchown(fd, previous.st_uid, previous.st_gid);
        }
    }
    if (reason.isEmpty()) {
        reason = finish(fd, synced);
    } else {
        ::close(fd);
    }
    if (reason.isEmpty() && ::rename(nativeTemp.constData(), nativeTarget.constData()) != 0)
        reason = ErrnoText(errno);
    if (!reason.isEmpty()) {
        ::unlink(nativeTemp.constData());
        return reason;
    }
    // The rename is done; a folder that cannot be synced may still lose it.
    if (synced) return syncFolder(folderPart(target));
    return {};
}

std::optional<FileFailure> failed(const QString& path, const QString& reason) {
    if (reason.isEmpty()) return std::nullopt;
    return FileFailure{path, reason};
}

}  // namespace

bool IsReplaceTemporaryName(const QString& name, const QString& target) {
    const QString prefix = temporaryPrefix(target);
    if (target.isEmpty() || !name.startsWith(prefix)) return false;
    const QStringView suffix = QStringView(name).mid(prefix.size());
    if (suffix.isEmpty() || suffix.size() > TemporarySuffixDigits) return false;
    // QString::number writes no leading zero but for 0 itself.
    if (suffix.size() > 1 && suffix.front() == QLatin1Char('0')) return false;
    for (const QChar c : suffix)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

ResolvedLink ResolveLinkChain(const QString& path) {
    QString current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        const QByteArray native = nativePath(current);
        struct stat info {};
        // A missing file, or one that cannot be looked at, ends the chain: the
        // write that follows reports what is wrong with it.
        if (::lstat(native.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return {current, std::nullopt};
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(native.constData(), target.data(), size_t(target.size()));
        if (length < 0) return {{}, FileFailure{path, ErrnoText(errno)}};
        target.truncate(length);
        const QString next = QFile::decodeName(target);
        current = QDir::isAbsolutePath(next) ? next : folderPart(current) + QLatin1Char('/') + next;
    }
    return {{}, FileFailure{path, ErrnoText(ELOOP)}};
}

std::optional<FileFailure> ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    return ReplaceFileContentsLimited(path, bytes, std::nullopt);
}

std::optional<FileFailure> ReplaceFileContentsUnsynced(const QString& path,
                                                       const QByteArray& bytes) {
    return ReplaceFileContentsUnsyncedLimited(path, bytes, std::nullopt);
}

std::optional<FileFailure> ReplaceFileContentsLimited(const QString& path, const QByteArray& bytes,
                                                      WriteLimit limit) {
    return failed(path, replaceContents(path, bytes, true, limit));
}

std::optional<FileFailure> ReplaceFileContentsUnsyncedLimited(const QString& path,
                                                              const QByteArray& bytes,
                                                              WriteLimit limit) {
    return failed(path, replaceContents(path, bytes, false, limit));
}

std::optional<FileFailure> WriteFileInPlace(const QString& path, const QByteArray& bytes) {
    const QByteArray native = nativePath(path);
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return failed(path, ErrnoText(errno));
    QString reason = writeAll(fd, bytes, std::nullopt);
    if (reason.isEmpty()) {
        reason = finish(fd, true);
    } else {
        ::close(fd);
    }
    if (!reason.isEmpty()) ::unlink(native.constData());
    return failed(path, reason);
}
