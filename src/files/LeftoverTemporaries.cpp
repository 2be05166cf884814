#include "files/LeftoverTemporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "files/AtomicFile.h"

namespace {

bool ours(const QString& name, const QStringList& targets) {
    for (const QString& target : targets)
        if (IsReplaceTemporaryName(name, target)) return true;
    return false;
}

}  // namespace

QStringList RemoveLeftoverTemporaries(const QString& folder, const QStringList& targets) {
    QStringList removed;
    // Every look and removal is relative to the folder opened once, so the
    // folder cannot be swapped for another between them.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return removed;
    DIR* entries = ::fdopendir(fd);
    if (!entries) {
        ::close(fd);
        return removed;
    }
    QList<QByteArray> doomed;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray native(entry->d_name);
        if (!ours(QFile::decodeName(native), targets)) continue;
        struct stat info {};
        if (::fstatat(fd, native.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            doomed.append(native);
    }
    // unlinkat removes a name, never what a link points at, and refuses a
    // folder that took a file's place since the look.
    for (const QByteArray& native : doomed)
        if (::unlinkat(fd, native.constData(), 0) == 0)
            removed.append(QDir(folder).filePath(QFile::decodeName(native)));
    ::closedir(entries);
    return removed;
}
