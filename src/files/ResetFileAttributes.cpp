#include "files/ResetFileAttributes.h"

#include <QFile>

void ResetFileAttributes(const QString& path) {
    QFile file(path);
    if (!file.exists()) return;
    file.setPermissions(file.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
