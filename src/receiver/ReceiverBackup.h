#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

#include "receiver/FileStore.h"
#include "receiver/TransferFailure.h"

// Copies of the receiver's files from before each save, so that a bad save can
// be undone by hand: <programFolder>/backups/<UTC time of the save>/List.ini
// and User.ini. Only the newest KeptBackups folders are kept.
class ReceiverBackup {
public:
    static constexpr int KeptBackups = 20;

    struct File {
        QString name;  // "List.ini" or "User.ini"
        QByteArray bytes;
    };

    explicit ReceiverBackup(FileStore& files) : m_files(files) {}

    // Writes one backup folder holding the given files and removes the oldest
    // folders beyond KeptBackups; nothing is written when the newest backup
    // holds the same files already (a save that failed before). Returns the
    // failure when a file could not be written; older backups are then left
    // alone.
    std::optional<TransferFailure> store(const QString& programFolder, const QVector<File>& files,
                                         const QDateTime& nowUtc);

    static QString backupsFolder(const QString& programFolder);
    // The backup folder names, oldest first.
    static QStringList backupNames(const QString& programFolder);

private:
    FileStore& m_files;
};
