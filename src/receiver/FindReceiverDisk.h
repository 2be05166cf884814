#pragma once

#include <QString>
#include <QStringList>

#include "receiver/VolumeSource.h"

// The receiver shows itself as a disk of exactly this capacity (999 KiB);
// nothing else identifies it.
inline constexpr qint64 ReceiverDiskSize = 1022976;

// Returned when no volume has the receiver's capacity (spelled so).
inline const QString ReceiverNotFound = QStringLiteral("Unkonwn Driver");

// The root of the first ready, valid volume of the receiver's capacity in the
// order of the root paths, ending with "/" so that a file name can be appended
// directly; ReceiverNotFound otherwise. Never fails and shows nothing.
QString FindReceiverDisk(const VolumeSource& source);

// One search as FindReceiverDisk makes it, with the roots of the volumes that
// did not answer in time and were left out, in root order.
struct ReceiverSearch {
    QString root;        // as FindReceiverDisk returns it
    QStringList silent;  // as the volume source names them
    int count = 0;       // volumes of the receiver's capacity; root is the first
};
ReceiverSearch SearchReceiverDisk(const VolumeSource& source);

// Every ready, valid volume of the receiver's capacity, in the order of the
// root paths, each root ending with "/" as FindReceiverDisk gives it.
QVector<MountedVolume> ReceiverVolumes(const VolumeSource& source);

// How callers tell the not-found result (letter case ignored).
bool IsReceiverAbsent(const QString& receiverRoot);
