#include "app/SingleInstance.h"

#include <QDir>

bool SingleInstance::acquire(const QString& programFolder) {
    m_lock = std::make_unique<QLockFile>(QDir(programFolder).filePath(lockFileName()));
    // Age alone never makes a lock stale: the program may run for days.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) return true;
    const bool otherInstance = m_lock->error() == QLockFile::LockFailedError;
    m_lock.reset();
    // A folder where no lock can be made (read-only) holds no working copies
    // either; the program runs on there rather than refusing to start.
    return !otherInstance;
}

void SingleInstance::release() {
    if (m_lock) m_lock->unlock();
    m_lock.reset();
}
