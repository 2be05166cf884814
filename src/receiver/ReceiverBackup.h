#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

#include "files/FileFailure.h"
#include "receiver/FileStore.h"

// Copies of the receiver's files from before each save, so that a bad save can
// be undone by hand: <programFolder>/backups/<UTC time of the save>/List.ini
// and User.ini. Only the newest KeptBackups folders are kept.
//
// The backups folder is ours alone: a backup is a real folder (never a link)
// with a backup's name, and pruning removes only the files a backup holds,
// unlinked and never followed, then the folder if nothing else is left in it.
class ReceiverBackup {
public:
    static constexpr int KeptBackups = 20;

    struct File {
        QString name;  // "List.ini" or "User.ini"
        QByteArray bytes;
    };

    // An entry of the backups folder with a backup's name.
    struct Entry {
        QString name;
        // Empty for a real folder; else why it is no backup ("The backup is a
        // symbolic link"). Such an entry is never opened nor removed.
        QString refusal;
    };

    explicit ReceiverBackup(FileStore& files) : m_files(files) {}

    // Writes one backup folder holding the given files and removes the oldest
    // folders beyond KeptBackups; nothing is written when the newest backup
    // holds the same files already (a save that failed before). Returns the
    // failure when the backups folder is no folder of ours or a file could not
    // be written; older backups are then left alone.
    std::optional<FileFailure> store(const QString& programFolder, const QVector<File>& files,
                                     const QDateTime& nowUtc);

    // Why the backups folder cannot take a backup (a symbolic link, not a
    // folder); nullopt when it is a real folder or not there yet.
    static std::optional<FileFailure> checkFolder(const QString& programFolder);

    static QString backupsFolder(const QString& programFolder);
    // Every entry with a backup's name, oldest first, from the folder's names
    // and lstat alone; empty when the backups folder is not a real folder.
    static QVector<Entry> entries(const QString& programFolder);
    // The real backup folders' names, oldest first.
    static QStringList backupNames(const QString& programFolder);
    // Why the entry at path is no backup folder (lstat, a link named as a
    // link); empty for a real folder.
    static QString entryRefusal(const QString& path);

private:
    FileStore& m_files;
};
