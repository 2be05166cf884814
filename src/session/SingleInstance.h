#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One running program per program folder: a lock file beside the working
// copies, held (QLockFile keeps an flock on it) for as long as the program
// runs. A lock file that no running program holds is an old one, whatever it
// contains (nothing, garbage, another computer's name, a dead process, a folder
// in its place): it is cleared and the lock taken over. A held one is never
// considered stale, however old.
//
// The program folder itself is flocked too, for the run: that lock needs no
// room on the disk, so it still guards a folder so full (or read-only) that no
// lock file can be made there.
class SingleInstance {
public:
    static QString lockFileName() { return QStringLiteral("tunebook.lock"); }

    // False when another instance holds the folder's lock or its lock file;
    // trying touches nothing then. True otherwise, held() telling whether a
    // lock (on the folder or by the file) was taken and clearedOldLock()
    // whether an old lock file had to be cleared first.
    bool acquire(const QString& programFolder);
    bool held() const { return m_folderFd >= 0 || (m_lock && m_lock->isLocked()); }
    bool clearedOldLock() const { return m_cleared; }
    void release();

    SingleInstance() = default;
    ~SingleInstance() { release(); }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Whether the lock file at path belongs to a running instance: it is held
    // by a process of this computer or, where the file system keeps no such
    // locks, it names a live process of this computer by the program's name.
    static bool heldByRunningInstance(const QString& path);

private:
    enum class FolderLock { Taken, HeldElsewhere, Unavailable };
    FolderLock lockFolder(const QString& programFolder);
    void releaseFolder();

    std::unique_ptr<QLockFile> m_lock;
    int m_folderFd = -1;
    bool m_cleared = false;
};
