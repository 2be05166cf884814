#include "files/AtomicFile.h"

#include <QSaveFile>

namespace {
qint64 g_writeLimit = -1;
}

void SetReplaceWriteLimitForTesting(qint64 bytes) { g_writeLimit = bytes; }

FileWriteOutcome ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    qint64 toWrite = bytes.size();
    const bool limited = g_writeLimit >= 0 && g_writeLimit < toWrite;
    if (limited) toWrite = g_writeLimit;
    if (toWrite > 0 && file.write(bytes.constData(), toWrite) != toWrite) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (limited) {
        file.cancelWriting();
        return {false, QStringLiteral("No space left on device")};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}
