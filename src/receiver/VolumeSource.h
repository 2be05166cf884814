#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "receiver/VolumeIdentity.h"

// One mounted file system as the receiver search sees it.
struct MountedVolume {
    QString rootPath;       // without a trailing "/" except for "/" itself
    qint64 bytesTotal = 0;  // blocks times block size
    bool ready = false;
    bool valid = false;
    bool answered = true;  // false: asked for its size, it did not answer in time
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
    // The text the volumes are listed from, for telling cheaply whether they
    // may have changed: the same non-empty text means the same volumes. Empty
    // when there is no such text, and the volumes must be asked each time.
    virtual QByteArray mountTable() const { return {}; }
    // The UUID and label of the volume at rootPath, as far as they can be
    // told; none by default.
    virtual VolumeIdentity identity(const QString& rootPath) const {
        (void)rootPath;
        return {};
    }
};
