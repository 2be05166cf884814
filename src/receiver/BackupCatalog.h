#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>
#include <array>

#include "model/ListKind.h"
#include "receiver/FileStore.h"
#include "receiver/ReceiverFilesLoad.h"

// One backup that Save To Receiver kept of the receiver's files (ReceiverBackup),
// with what its files hold.
struct ReceiverBackupInfo {
    QString name;        // the folder's name, the UTC time of the save
    QString folder;      // its full path
    QDateTime savedUtc;  // in UTC; toLocalTime() for the local time
    // Records in the DRM, AM and FM lists and favourites, as they load.
    std::array<int, ListKindCount> counts{};
    bool hasListFile = false;
    bool hasUserFile = false;

    QString listFile() const;
    QString userFile() const;
    // Both files are there, as Load From Receiver needs them.
    bool restorable() const { return hasListFile && hasUserFile; }
};

// The backups under the program folder's backups/, newest first. Each one's
// files are read by the loaders of Load From Receiver to count its records (a
// missing file counts as empty lists). Folders of another name are left out.
QVector<ReceiverBackupInfo> ListReceiverBackups(const QString& programFolder, FileStore& files);

// The lists of one backup, as Load From Receiver would load them had the
// receiver held its two files (see LoadReceiverFiles).
ReceiverFilesLoad LoadReceiverBackup(const StationBook& current, const ReceiverBackupInfo& backup,
                                     FileStore& files);

// The UTC time a backup folder is named after, or an invalid time.
QDateTime BackupTimeUtc(const QString& name);
