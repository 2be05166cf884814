#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

QString TestDataPath(const QString& name) {
    return QDir(QStringLiteral(TUNEBOOK_TEST_DATA)).filePath(name);
}
