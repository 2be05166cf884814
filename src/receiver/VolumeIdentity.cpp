/*
 * Reads a volume's UUID and label through ioctls on its root folder and turns them into a lasting
 * key. The FAT serial number is tried first, the general UUID call only if that fails. Whatever
 * cannot be read stays empty, and ReceiverKey() falls back accordingly.
 */
#include "receiver/VolumeIdentity.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdint>

namespace {

// FS_IOC_GETFSUUID came with Linux 6.5; older headers lack it.
struct FsUuid {
    std::uint8_t length;
    std::uint8_t uuid[16];
};
#ifndef FS_IOC_GETFSUUID
#define FS_IOC_GETFSUUID _IOR(0x15, 0, FsUuid)
#endif

QString hex(const std::uint8_t* bytes, int count) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), count).toHex());
}

// A 16-byte UUID as blkid spells it: 8-4-4-4-12.
QString dashed(const QString& digits) {
    // Shorter identifiers have no such grouping and are passed on as plain digits.
    if (digits.size() != 32) return digits;
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(digits.mid(0, 8), digits.mid(8, 4), digits.mid(12, 4), digits.mid(16, 4),
             digits.mid(20));
}

}  // namespace

VolumeIdentity ReadVolumeIdentity(const QString& rootPath) {
    VolumeIdentity identity;
    const int fd = ::open(QFile::encodeName(rootPath).constData(),
                          O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return identity;
    // A FAT disk, as the receiver's is: its serial number, high word first.
    std::uint32_t serial = 0;
    if (::ioctl(fd, FAT_IOCTL_GET_VOLUME_ID, &serial) == 0) {
        // Each half is padded to four digits: 0x00120ABC splits into 0x0012 and 0x0ABC and gives
        // "0012-0ABC".
        identity.uuid = QStringLiteral("%1-%2")
                            .arg(serial >> 16, 4, 16, QLatin1Char('0'))
                            .arg(serial & 0xffff, 4, 16, QLatin1Char('0'))
                            .toUpper();
    } else {
        FsUuid uuid{};
        uuid.length = sizeof uuid.uuid;
        if (::ioctl(fd, FS_IOC_GETFSUUID, &uuid) == 0 && uuid.length > 0 &&
            uuid.length <= sizeof uuid.uuid)
            identity.uuid = dashed(hex(uuid.uuid, uuid.length));
        // A file system without one (tmpfs, overlay) answers with zeros.
        if (identity.uuid.count(QLatin1Char('0')) + identity.uuid.count(QLatin1Char('-')) ==
            identity.uuid.size())
            identity.uuid.clear();
    }
    // The label is read whichever way the UUID went; qstrnlen bounds its length even if no zero
    // byte ends it.
    char label[FSLABEL_MAX + 1] = {};
    if (::ioctl(fd, FS_IOC_GETFSLABEL, label) == 0)
        identity.label =
            QString::fromUtf8(label, static_cast<qsizetype>(qstrnlen(label, FSLABEL_MAX)));
    ::close(fd);
    return identity;
}

// The size separates volumes that share a label or UUID. cleanPath makes "/media/rx/" and
// "/media/rx" the same key.
QString ReceiverKey(const VolumeIdentity& identity, qint64 bytesTotal, const QString& rootPath) {
    if (!identity.uuid.isEmpty())
        return QStringLiteral("uuid:%1/%2").arg(identity.uuid).arg(bytesTotal);
    if (!identity.label.isEmpty())
        return QStringLiteral("label:%1/%2").arg(identity.label).arg(bytesTotal);
    return QStringLiteral("path:%1").arg(QDir::cleanPath(rootPath));
}
