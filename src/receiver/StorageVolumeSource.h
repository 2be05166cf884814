#pragma once

#include "receiver/VolumeSource.h"

// The mounted volumes as this process's mount table lists them, each asked
// for its size within a time limit (ProbeVolumes): a volume that does not
// answer is listed as not ready and not answered, never waited for.
class StorageVolumeSource : public VolumeSource {
public:
    QVector<MountedVolume> volumes() const override;
    qint64 bytesAvailable(const QString& rootPath) const override;
    QByteArray mountTable() const override;
    VolumeIdentity identity(const QString& rootPath) const override;
};
