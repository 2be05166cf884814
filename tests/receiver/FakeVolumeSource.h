#pragma once

#include <QMap>

#include "receiver/VolumeSource.h"

// Presents a fixed set of volumes; free space per root, unknown (-1) unless set.
class FakeVolumeSource : public VolumeSource {
public:
    QVector<MountedVolume> presented;
    QMap<QString, qint64> available;

    QVector<MountedVolume> volumes() const override { return presented; }
    qint64 bytesAvailable(const QString& rootPath) const override {
        return available.value(rootPath, -1);
    }

    // A ready, valid volume.
    void add(const QString& root, qint64 bytesTotal) {
        presented.append({root, bytesTotal, true, true});
    }
};
