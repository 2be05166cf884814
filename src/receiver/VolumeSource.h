#pragma once

#include <QString>
#include <QVector>

// One mounted file system as the receiver search sees it.
struct MountedVolume {
    QString rootPath;       // without a trailing "/" except for "/" itself
    qint64 bytesTotal = 0;  // blocks times block size
    bool ready = false;
    bool valid = false;
};

// The computer's volumes, behind an interface so tests can present any set of
// them. StorageVolumeSource is the real one.
class VolumeSource {
public:
    virtual ~VolumeSource() = default;

    // Every mounted volume, in no particular order.
    virtual QVector<MountedVolume> volumes() const = 0;
    // Bytes a new file may still take on the volume holding rootPath, or -1
    // when that cannot be told.
    virtual qint64 bytesAvailable(const QString& rootPath) const = 0;
};
