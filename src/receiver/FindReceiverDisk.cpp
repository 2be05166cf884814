/*
 * Picks the receiver out of the mounted volumes by its capacity. Each search asks the source once,
 * sorts the volumes by root path and then filters them, so the first choice does not hang on the
 * order in which the source lists different roots. Finding none is an ordinary result, told by the
 * placeholder root that IsReceiverAbsent recognises.
 */
#include "receiver/FindReceiverDisk.h"

#include <algorithm>

QString FindReceiverDisk(const VolumeSource& source) { return SearchReceiverDisk(source).root; }

namespace {

QVector<MountedVolume> sortedVolumes(const VolumeSource& source) {
    QVector<MountedVolume> volumes = source.volumes();
    std::stable_sort(
        volumes.begin(), volumes.end(),
        [](const MountedVolume& a, const MountedVolume& b) { return a.rootPath < b.rootPath; });
    return volumes;
}

QVector<MountedVolume> receiversAmong(const QVector<MountedVolume>& volumes) {
    QVector<MountedVolume> receivers;
    for (const MountedVolume& volume : volumes) {
        if (!volume.ready || !volume.valid || volume.rootPath.isEmpty()) continue;
        // Compared as a double, as the capacity was once computed from clusters.
        const double capacity = static_cast<double>(volume.bytesTotal);
        // For a whole number of bytes this range holds just one value, 1022976; 1022975 and
        // 1022977 both fail.
        if (capacity >= ReceiverDiskSize && capacity < ReceiverDiskSize + 1) {
            MountedVolume receiver = volume;
            if (!receiver.rootPath.endsWith(QLatin1Char('/')))
                receiver.rootPath += QLatin1Char('/');
            receivers.append(receiver);
        }
    }
    return receivers;
}

}  // namespace

QVector<MountedVolume> ReceiverVolumes(const VolumeSource& source) {
    return receiversAmong(sortedVolumes(source));
}

ReceiverSearch SearchReceiverDisk(const VolumeSource& source) {
    ReceiverSearch search{ReceiverNotFound, {}, 0};
    const QVector<MountedVolume> volumes = sortedVolumes(source);
    for (const MountedVolume& volume : volumes) {
        // Taken from the unfiltered list, so the root stays as the source spells it, with no slash
        // added.
        if (!volume.answered) search.silent.append(volume.rootPath);
    }
    const QVector<MountedVolume> receivers = receiversAmong(volumes);
    search.count = static_cast<int>(receivers.size());
    if (!receivers.isEmpty()) search.root = receivers.front().rootPath;
    return search;
}

bool IsReceiverAbsent(const QString& receiverRoot) {
    // Looks for the placeholder anywhere in the text, so a path made by appending a file name to
    // it still counts as absent.
    return receiverRoot.contains(ReceiverNotFound, Qt::CaseInsensitive);
}
