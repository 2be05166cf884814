#include "receiver/BackupCatalog.h"

#include <QDir>
#include <algorithm>

#include "receiver/ReceiverBackup.h"

namespace {

const QString ListFileName = QStringLiteral("List.ini");
const QString UserFileName = QStringLiteral("User.ini");

}  // namespace

QString ReceiverBackupInfo::listFile() const { return QDir(folder).filePath(ListFileName); }

QString ReceiverBackupInfo::userFile() const { return QDir(folder).filePath(UserFileName); }

QDateTime BackupTimeUtc(const QString& name) {
    // ReceiverBackup names its folders yyyyMMdd-HHmmss-zzz, in UTC.
    if (name.size() != 19) return {};
    return QDateTime(QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")),
                     QTime::fromString(name.mid(9), QStringLiteral("HHmmss-zzz")), Qt::UTC);
}

QVector<ReceiverBackupInfo> ListReceiverBackups(const QString& programFolder, FileStore& files) {
    QStringList names = ReceiverBackup::backupNames(programFolder);
    std::reverse(names.begin(), names.end());
    const QDir parent(ReceiverBackup::backupsFolder(programFolder));
    const StationBook blank(programFolder);
    QVector<ReceiverBackupInfo> backups;
    for (const QString& name : names) {
        ReceiverBackupInfo info;
        info.name = name;
        info.folder = parent.filePath(name);
        info.savedUtc = BackupTimeUtc(name);
        info.hasListFile = files.exists(info.listFile());
        info.hasUserFile = files.exists(info.userFile());
        const ReceiverFilesLoad load = LoadReceiverFiles(blank, info.listFile(), info.userFile(),
                                                         files, MissingFile::ReadAsEmpty);
        if (load.book)
            for (ListKind kind : AllListKinds)
                info.counts[size_t(kind)] = load.book->list(kind).count();
        backups.append(info);
    }
    return backups;
}

ReceiverFilesLoad LoadReceiverBackup(const StationBook& current, const ReceiverBackupInfo& backup,
                                     FileStore& files) {
    return LoadReceiverFiles(current, backup.listFile(), backup.userFile(), files);
}
