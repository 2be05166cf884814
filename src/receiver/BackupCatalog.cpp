/*
 * Turns the backup folders kept under the program folder into a list to choose from, and reads a
 * chosen one back into a station book. Listing works from the entries ReceiverBackup returns and
 * opens no backup file; the time comes from the name alone. Both reading functions first put the
 * entry through the same refusal check, then hand its two paths to LoadReceiverFiles. A refusal
 * comes back inside the result, as the failure of the load.
 */
#include "receiver/BackupCatalog.h"

#include <QDir>
#include <QFileInfo>

#include "receiver/ReceiverBackup.h"
#include "receiver/ReceiverFileNames.h"

QString ReceiverBackupInfo::listFile() const { return QDir(folder).filePath(ReceiverListFileName); }

QString ReceiverBackupInfo::userFile() const { return QDir(folder).filePath(ReceiverUserFileName); }

QDateTime BackupTimeUtc(const QString& name) {
    // ReceiverBackup names its folders yyyyMMdd-HHmmss-zzz, in UTC. Read by
    // hand: the listing reads thousands of them.
    if (name.size() != 19 || name[8] != u'-' || name[15] != u'-') return {};
    // Gives the digits from a position as a number, or -1 at the first character that is no ASCII
    // digit; a real field is never negative, so -1 can mark the failure. In 20240102-030405-006,
    // number(4, 2) gives 1 and number(16, 3) gives 6.
    const auto number = [&name](int from, int digits) {
        int value = 0;
        for (int i = from; i < from + digits; ++i) {
            const QChar c = name[i];
            if (c < u'0' || c > u'9') return -1;
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
    const int hour = number(9, 2), minute = number(11, 2), second = number(13, 2);
    const int msec = number(16, 3);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || msec < 0)
        return {};
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    // Digits in the right places can still spell no time: month 13, 30 February or hour 24 end
    // here.
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time, Qt::UTC);
}

QVector<ReceiverBackupInfo> ListReceiverBackups(const QString& programFolder) {
    const QVector<ReceiverBackup::Entry> entries = ReceiverBackup::entries(programFolder);
    const QDir parent(ReceiverBackup::backupsFolder(programFolder));
    QVector<ReceiverBackupInfo> backups;
    backups.reserve(entries.size());
    // The entries come sorted oldest first, so walking them backwards puts the newest at the
    // front.
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        ReceiverBackupInfo info;
        info.name = entry->name;
        info.folder = parent.filePath(entry->name);
        info.savedUtc = BackupTimeUtc(entry->name);
        info.refusal = entry->refusal;
        backups.append(info);
    }
    return backups;
}

namespace {

// Why the backup cannot be read now: as listed, or as it stands, since the
// entry or the backups folder may have become a link after the listing.
QString refusalNow(const ReceiverBackupInfo& backup) {
    if (!backup.refusal.isEmpty()) return backup.refusal;
    // The path is program folder, backups, name, so taking the parent twice gives the program
    // folder: /p/backups/20240102-030405-006 leads to /p.
    const QString programFolder = QFileInfo(QFileInfo(backup.folder).path()).path();
    if (const std::optional<FileFailure> refused = ReceiverBackup::checkFolder(programFolder))
        return refused->reason;
    // Asked only after the backups folder itself has passed, since lstat leaves just the last part
    // of a path unfollowed and would go through a link higher up.
    return ReceiverBackup::entryRefusal(backup.folder);
}

}  // namespace

ReceiverBackupContents ReadReceiverBackup(const StationBook& current,
                                          const ReceiverBackupInfo& backup, FileStore& files) {
    ReceiverBackupContents contents;
    if (const QString refusal = refusalNow(backup); !refusal.isEmpty()) {
        contents.load.failure = FileFailure{backup.folder, refusal};
        return contents;
    }
    // A link counts as there; reading it refuses it.
    contents.hasListFile = files.exists(backup.listFile()) || files.isLink(backup.listFile());
    contents.hasUserFile = files.exists(backup.userFile()) || files.isLink(backup.userFile());
    contents.load = LoadReceiverFiles(current, backup.listFile(), backup.userFile(), files,
                                      MissingFile::ReadAsEmpty);
    // Without a book the counts stay at zero, which says nothing about what the backup holds.
    if (contents.load.book)
        for (ListKind kind : AllListKinds)
            contents.counts[size_t(kind)] = contents.load.book->list(kind).count();
    return contents;
}

ReceiverFilesLoad LoadReceiverBackup(const StationBook& current, const ReceiverBackupInfo& backup,
                                     FileStore& files) {
    // Checked again here, since the folder may have changed between showing the backup and loading
    // it.
    if (const QString refusal = refusalNow(backup); !refusal.isEmpty()) {
        ReceiverFilesLoad refused;
        refused.failure = FileFailure{backup.folder, refusal};
        return refused;
    }
    return LoadReceiverFiles(current, backup.listFile(), backup.userFile(), files);
}
