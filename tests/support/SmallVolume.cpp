/*
 * Mounts a tmpfs of a chosen size on a temporary folder and fills it on request, so that writes
 * meet a real ENOSPC. The constructor ends with either a mounted volume or a skip reason. Filling
 * and remounting return false when nothing is mounted, since the path then lies on the host's own
 * disk.
 */
#include "support/SmallVolume.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

}  // namespace

SmallVolume::SmallVolume(qint64 bytes) {
    if (::geteuid() != 0) {
        m_skipReason = QStringLiteral("mounting a tmpfs needs root");
        return;
    }
    if (!m_dir.isValid()) {
        m_skipReason = QStringLiteral("no temporary folder for the mount point");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", native(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        m_skipReason = QStringLiteral("mount -t tmpfs failed: ") +
                       QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
}

SmallVolume::~SmallVolume() {
    if (!m_mounted) return;
    // A plain umount fails while a file on the volume is still open. The lazy detach takes the
    // mount out of the tree even then, before the folder member is removed.
    if (::umount(native(m_dir.path()).constData()) != 0)
        ::umount2(native(m_dir.path()).constData(), MNT_DETACH);
}

qint64 SmallVolume::freeBytes() const {
    struct statvfs info {};
    if (::statvfs(native(m_dir.path()).constData(), &info) != 0) return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

bool SmallVolume::fill(qint64 leave) {
    if (!m_mounted) return false;
    const int fd = ::open(native(fillerPath()).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return false;
    const QByteArray block(PageSize, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // Read at once, before lseek, ftruncate or close can change errno.
    const bool full = errno == ENOSPC;
    // Whole pages only, so the filler holds no partly used page.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // With a filler of 1044480 bytes (255 pages) and leave = 5000, pages(leave) is 2, so 253 pages
    // are kept and 8192 bytes become free.
    const off_t kept = std::max<off_t>(0, (size / PageSize - pages(leave)) * PageSize);
    const bool truncated = ::ftruncate(fd, kept) == 0;
    ::close(fd);
    return full && truncated && freeBytes() == pages(leave) * PageSize;
}

void SmallVolume::removeFiller() { QFile::remove(fillerPath()); }

bool SmallVolume::remount(bool readOnly) {
    if (!m_mounted) return false;
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    return ::mount("tmpfs", native(m_dir.path()).constData(), "tmpfs", flags, nullptr) == 0;
}
