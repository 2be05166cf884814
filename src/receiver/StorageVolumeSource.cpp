/*
 * Answers the volume questions from the mount table and from bounded probes, keeping no state
 * between calls.
 */
#include "receiver/StorageVolumeSource.h"

#include <QFile>

#include "receiver/MountTable.h"
#include "receiver/VolumeProbe.h"

QVector<MountedVolume> StorageVolumeSource::volumes() const {
    const QVector<QByteArray> points = MountPoints(ReadMountTable());
    const QVector<VolumeSpace> spaces = ProbeVolumes(points);
    QVector<MountedVolume> result;
    result.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        // ProbeVolumes gives one answer per root in the order asked, so the index pairs them.
        const VolumeSpace& space = spaces[i];
        MountedVolume volume;
        volume.rootPath = QFile::decodeName(points[i]);
        volume.valid = true;
        volume.ready = space.state == VolumeSpace::State::Answered;
        // A failed probe still counts as answered, though not ready; a silent one is neither.
        volume.answered = space.state != VolumeSpace::State::Silent;
        volume.bytesTotal = volume.ready ? space.bytesTotal : 0;
        result.append(volume);
    }
    return result;
}

qint64 StorageVolumeSource::bytesAvailable(const QString& rootPath) const {
    const QVector<VolumeSpace> spaces = ProbeVolumes({QFile::encodeName(rootPath)});
    // -1 keeps "cannot be told" apart from a full volume's 0.
    if (spaces.isEmpty() || spaces.front().state != VolumeSpace::State::Answered) return -1;
    return spaces.front().bytesAvailable;
}

QByteArray StorageVolumeSource::mountTable() const { return ReadMountTable(); }

VolumeIdentity StorageVolumeSource::identity(const QString& rootPath) const {
    return ReadVolumeIdentity(rootPath);
}
