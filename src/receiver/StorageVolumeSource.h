#pragma once

#include "receiver/VolumeSource.h"

// The mounted volumes as the operating system lists them (QStorageInfo).
class StorageVolumeSource : public VolumeSource {
public:
    QVector<MountedVolume> volumes() const override;
    qint64 bytesAvailable(const QString& rootPath) const override;
};
