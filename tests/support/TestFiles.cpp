/*
 * Reads and writes whole files for the tests, finds their data files, and composes a large list
 * file in memory from a temporary station book.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/ListFileWriter.h"
#include "model/StationBook.h"

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // An unreadable file and an empty one give the same result, so a test that must tell them
    // apart has to check that the file exists.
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

QByteArray LargeListFile() {
    QTemporaryDir folder;
    StationBook book(folder.path());
    QVector<StationRecord> drm, am;
    // Names repeat while frequencies do not: i = 100 gives DRM number 3 at 4050 and AM number 7 at
    // 253.
    for (int i = 0; i < 6000; ++i) {
        drm.append({QStringLiteral("Голос %1").arg(i % 97), QString::number(3950 + i),
                    QStringLiteral("06:00-07:30"), QStringLiteral("中国")});
        am.append({QStringLiteral("Rádio %1").arg(i % 31), QString::number(153 + i),
                   QStringLiteral("MW")});
    }
    book.list(ListKind::DRM).appendRecords(drm);
    book.list(ListKind::AM).appendRecords(am);
    return ComposeListFile(book);
}
