#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One running program per program folder: a lock file beside the working
// copies. A lock left behind by a run that was killed is recognised by its dead
// process and taken over; a live one is never considered stale, however old.
class SingleInstance {
public:
    static QString lockFileName() { return QStringLiteral("tunebook.lock"); }

    // False when another instance holds the folder's lock; trying touches
    // nothing then. True otherwise, held() telling whether a lock was made.
    bool acquire(const QString& programFolder);
    bool held() const { return m_lock && m_lock->isLocked(); }
    void release();

private:
    std::unique_ptr<QLockFile> m_lock;
};
