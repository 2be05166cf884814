#include "receiver/ReceiverBackup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

const QString NameFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");

bool isBackupName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^\\d{8}-\\d{6}-\\d{3}$"));
    return pattern.match(name).hasMatch();
}

bool holdsExactly(const QString& folder, const QVector<ReceiverBackup::File>& files) {
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (names.size() != files.size()) return false;
    for (const ReceiverBackup::File& file : files) {
        QFile kept(QDir(folder).filePath(file.name));
        if (!kept.open(QIODevice::ReadOnly) || kept.readAll() != file.bytes) return false;
    }
    return true;
}

}  // namespace

QString ReceiverBackup::backupsFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("backups"));
}

QStringList ReceiverBackup::backupNames(const QString& programFolder) {
    QStringList names =
        QDir(backupsFolder(programFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& name) { return !isBackupName(name); });
    // Fixed-width timestamps: text order is time order.
    names.sort();
    return names;
}

std::optional<TransferFailure> ReceiverBackup::store(const QString& programFolder,
                                                     const QVector<File>& files,
                                                     const QDateTime& nowUtc) {
    if (files.isEmpty()) return std::nullopt;
    const QString parent = backupsFolder(programFolder);
    const QStringList existing = backupNames(programFolder);

    // Names must keep rising even when the clock goes back or two saves fall in
    // one millisecond, or pruning would remove the newest.
    if (!existing.isEmpty() && holdsExactly(QDir(parent).filePath(existing.last()), files))
        return std::nullopt;  // a failed save again: nothing new to keep

    QDateTime stamp = nowUtc.toUTC();
    if (!existing.isEmpty()) {
        const QString& name = existing.last();
        const QDateTime newest(QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")),
                               QTime::fromString(name.mid(9), QStringLiteral("HHmmss-zzz")),
                               Qt::UTC);
        if (newest.isValid() && stamp <= newest) stamp = newest.addMSecs(1);
    }
    const QString folder = QDir(parent).filePath(stamp.toString(NameFormat));
    if (!QDir().mkpath(folder))
        return TransferFailure{folder, QStringLiteral("The backup folder could not be created")};

    for (const File& file : files) {
        const QString path = QDir(folder).filePath(file.name);
        QString reason;
        if (!m_files.writeDurably(path, file.bytes, reason)) {
            // A half-written backup would pass for a whole one later.
            QDir(folder).removeRecursively();
            return TransferFailure{path, reason};
        }
    }

    QStringList names = backupNames(programFolder);
    while (names.size() > KeptBackups)
        QDir(QDir(parent).filePath(names.takeFirst())).removeRecursively();
    return std::nullopt;
}
