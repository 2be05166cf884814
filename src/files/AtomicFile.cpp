#include "files/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
qint64 g_writeLimit = -1;

const QString DiskFull = QStringLiteral("No space left on device");

// How much of bytes to write, and whether the injected limit cuts it short.
qint64 writableLength(const QByteArray& bytes, bool& limited) {
    limited = g_writeLimit >= 0 && g_writeLimit < bytes.size();
    return limited ? g_writeLimit : bytes.size();
}
}  // namespace

void SetReplaceWriteLimitForTesting(qint64 bytes) { g_writeLimit = bytes; }

FileWriteOutcome ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    bool limited = false;
    const qint64 toWrite = writableLength(bytes, limited);
    if (toWrite > 0 && file.write(bytes.constData(), toWrite) != toWrite) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (limited) {
        file.cancelWriting();
        return {false, DiskFull};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

FileWriteOutcome ReplaceFileContentsUnsynced(const QString& linkOrPath, const QByteArray& bytes) {
    // Like QSaveFile, replace what a symbolic link points to, not the link.
    const QFileInfo given(linkOrPath);
    const QString path = given.isSymLink() ? given.symLinkTarget() : linkOrPath;
    const QFileInfo target(path);
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!file.open()) return {false, file.errorString()};
    bool limited = false;
    const qint64 toWrite = writableLength(bytes, limited);
    if (toWrite > 0 && file.write(bytes.constData(), toWrite) != toWrite)
        return {false, file.errorString()};
    if (limited) return {false, DiskFull};
    if (!file.flush()) return {false, file.errorString()};
    if (target.exists()) file.setPermissions(QFile::permissions(path));
    file.close();
    // rename(2) replaces the target in one step, which QFile::rename does not.
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return {false, QString::fromLocal8Bit(std::strerror(errno))};
    file.setAutoRemove(false);
    return {true, {}};
}
