/*
 * Gives fuzz targets a scratch folder made on first use and kept for the run, cuts one input into
 * two list files, and aborts the process when a file cannot be written.
 */
#include "FuzzScratch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

void FuzzFail(const char* target, const QString& why) {
    std::fprintf(stderr, "%s: %s\n", target, why.toUtf8().constData());
    std::abort();
}

const QString& FuzzScratchFolder() {
    // Static, because the folder is deleted with this object: a local one would be gone before the
    // caller used the path.
    static QTemporaryDir dir = [] {
        const QString memory = QStringLiteral("/dev/shm");
        return QTemporaryDir(QFileInfo(memory).isWritable()
                                 ? memory + QStringLiteral("/tunebook-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/tunebook-fuzz-XXXXXX"));
    }();
    static const QString path = dir.path();
    return path;
}

void WriteFuzzFile(const char* target, const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzFail(target, QStringLiteral("cannot prepare ") + path);
}

bool WriteFuzzListFiles(const char* target, const QString& listPath, const QString& userPath,
                        const QByteArray& input) {
    // Only the first separator splits: a second one stays in the bytes of User.ini.
    const qsizetype split = input.indexOf(UserFileSeparator);
    QFile::remove(userPath);
    WriteFuzzFile(target, listPath, split < 0 ? input : input.left(split));
    if (split >= 0) WriteFuzzFile(target, userPath, input.mid(split + UserFileSeparator.size()));
    return split >= 0;
}
