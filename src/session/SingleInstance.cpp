#include "session/SingleInstance.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstdio>

namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

bool present(const QString& path) {
    struct stat info {};
    return ::lstat(nativePath(path).constData(), &info) == 0;
}

bool processRunning(qint64 pid) {
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// The name QLockFile records for a process: its executable's file name.
QString processName(qint64 pid) {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
}

// For file systems without flock: what the file says, checked against this
// computer's processes.
bool namesLiveInstance(const QString& path) {
    QLockFile lock(path);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application)) return false;
    return host == QSysInfo::machineHostName() && processRunning(pid) &&
           processName(pid) == QFileInfo(application).fileName();
}

// Removes an old lock file; a folder in its place that holds anything is moved
// aside instead, since what it holds is not the program's to delete.
bool clear(const QString& path) {
    struct stat info {};
    if (::lstat(nativePath(path).constData(), &info) != 0) return true;
    if (!S_ISDIR(info.st_mode)) return ::unlink(nativePath(path).constData()) == 0;
    if (QDir().rmdir(path)) return true;
    const QString aside =
        path + QStringLiteral(".old-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzzZ"));
    return std::rename(nativePath(path).constData(), nativePath(aside).constData()) == 0;
}

}  // namespace

bool SingleInstance::heldByRunningInstance(const QString& path) {
    struct stat info {};
    if (::lstat(nativePath(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;  // unreadable: no instance of ours could have made it so
    // A running QLockFile holds an exclusive flock for as long as it is locked;
    // a shared one is refused then, and granted over any file left behind.
    const int locked = ::flock(fd, LOCK_SH | LOCK_NB);
    const int error = errno;
    if (locked == 0) ::flock(fd, LOCK_UN);
    ::close(fd);
    if (locked == 0) return false;
    if (error == EWOULDBLOCK) return true;
    return namesLiveInstance(path);
}

SingleInstance::FolderLock SingleInstance::lockFolder(const QString& programFolder) {
    releaseFolder();
    const int fd =
        ::open(nativePath(programFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened leaves the lock file alone to guard it.
    if (fd < 0) return FolderLock::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_folderFd = fd;
        return FolderLock::Taken;
    }
    const int error = errno;
    ::close(fd);
    // Some network file systems keep no flocks; the lock file guards there.
    return error == EWOULDBLOCK ? FolderLock::HeldElsewhere : FolderLock::Unavailable;
}

void SingleInstance::releaseFolder() {
    // Unlocked before the close: a child process forked meanwhile (the
    // receiver search asks volumes from one) shares the descriptor, and a
    // close alone would leave the folder locked until that child ends.
    if (m_folderFd >= 0) {
        ::flock(m_folderFd, LOCK_UN);
        ::close(m_folderFd);
    }
    m_folderFd = -1;
}

bool SingleInstance::acquire(const QString& programFolder) {
    const QString path = QDir(programFolder).filePath(lockFileName());
    m_cleared = false;
    // Before the lock file, so a second start on a full folder touches nothing.
    if (lockFolder(programFolder) == FolderLock::HeldElsewhere) return false;
    m_lock = std::make_unique<QLockFile>(path);
    // Age alone never makes a lock stale: the program may run for days.
    m_lock->setStaleLockTime(0);
    if (present(path)) {
        // Touching nothing when another instance runs.
        if (heldByRunningInstance(path)) {
            m_lock.reset();
            releaseFolder();
            return false;
        }
        m_cleared = clear(path);
    }
    if (m_lock->tryLock(0)) return true;
    // Another instance took the lock in the moment since the check.
    const bool otherInstance =
        m_lock->error() == QLockFile::LockFailedError && heldByRunningInstance(path);
    m_lock.reset();
    if (otherInstance) {
        releaseFolder();
        return false;
    }
    // A folder where no lock file can be made (full, read-only, or an old lock
    // that cannot be cleared) still lets the program run rather than refusing
    // to start; the folder's own lock then guards it alone.
    return true;
}

void SingleInstance::release() {
    if (m_lock) m_lock->unlock();
    m_lock.reset();
    releaseFolder();
}
