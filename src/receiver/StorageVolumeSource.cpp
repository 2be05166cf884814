#include "receiver/StorageVolumeSource.h"

#include <QStorageInfo>

QVector<MountedVolume> StorageVolumeSource::volumes() const {
    QVector<MountedVolume> result;
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& info : mounted)
        result.append({info.rootPath(), info.bytesTotal(), info.isReady(), info.isValid()});
    return result;
}

qint64 StorageVolumeSource::bytesAvailable(const QString& rootPath) const {
    const QStorageInfo info(rootPath);
    if (!info.isValid() || !info.isReady()) return -1;
    return info.bytesAvailable();
}
