#include "receiver/FindReceiverDisk.h"

#include <algorithm>

QString FindReceiverDisk(const VolumeSource& source) { return SearchReceiverDisk(source).root; }

ReceiverSearch SearchReceiverDisk(const VolumeSource& source) {
    ReceiverSearch search{ReceiverNotFound, {}};
    QVector<MountedVolume> volumes = source.volumes();
    std::stable_sort(
        volumes.begin(), volumes.end(),
        [](const MountedVolume& a, const MountedVolume& b) { return a.rootPath < b.rootPath; });
    for (const MountedVolume& volume : volumes) {
        if (!volume.answered) search.silent.append(volume.rootPath);
    }
    for (const MountedVolume& volume : volumes) {
        if (!volume.ready || !volume.valid || volume.rootPath.isEmpty()) continue;
        // Compared as a double, as the capacity was once computed from clusters.
        const double capacity = static_cast<double>(volume.bytesTotal);
        if (capacity >= ReceiverDiskSize && capacity < ReceiverDiskSize + 1) {
            QString root = volume.rootPath;
            if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
            search.root = root;
            break;
        }
    }
    return search;
}

bool IsReceiverAbsent(const QString& receiverRoot) {
    return receiverRoot.contains(ReceiverNotFound, Qt::CaseInsensitive);
}
