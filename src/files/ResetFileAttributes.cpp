#include "files/ResetFileAttributes.h"

#include <sys/stat.h>

#include <QFile>

void ResetFileAttributes(const QString& path) {
    QFile file(path);
    if (!file.exists()) return;
    // A device or FIFO a link leads to is no copy of ours to change.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 ||
        !(S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)))
        return;
    file.setPermissions(file.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
