#pragma once

#include <QMap>
#include <mutex>

#include "receiver/VolumeSource.h"

// The volumes a fake presents. A watch asks for them from a thread of its
// own while a test changes them, so every use takes a lock.
class PresentedVolumes {
public:
    PresentedVolumes& operator=(const QVector<MountedVolume>& volumes) {
        const std::lock_guard guard(m_lock);
        m_volumes = volumes;
        return *this;
    }
    void append(const MountedVolume& volume) {
        const std::lock_guard guard(m_lock);
        m_volumes.append(volume);
    }
    void removeLast() {
        const std::lock_guard guard(m_lock);
        m_volumes.removeLast();
    }
    void clear() {
        const std::lock_guard guard(m_lock);
        m_volumes.clear();
    }
    QVector<MountedVolume> copy() const {
        const std::lock_guard guard(m_lock);
        return m_volumes;
    }

private:
    mutable std::mutex m_lock;
    QVector<MountedVolume> m_volumes;
};

// Presents a fixed set of volumes; free space per root, unknown (-1) unless set.
class FakeVolumeSource : public VolumeSource {
public:
    PresentedVolumes presented;
    QMap<QString, qint64> available;

    QVector<MountedVolume> volumes() const override { return presented.copy(); }
    qint64 bytesAvailable(const QString& rootPath) const override {
        return available.value(rootPath, -1);
    }

    // A ready, valid volume.
    void add(const QString& root, qint64 bytesTotal) {
        presented.append({root, bytesTotal, true, true});
    }
};
