#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>
#include <array>

#include "model/ListKind.h"
#include "receiver/FileStore.h"
#include "receiver/ReceiverFilesLoad.h"

// One backup that Save To Receiver kept of the receiver's files (ReceiverBackup),
// as the backups folder lists it: nothing of it has been read.
struct ReceiverBackupInfo {
    QString name;        // the folder's name, the UTC time of the save
    QString folder;      // its full path
    QDateTime savedUtc;  // in UTC; toLocalTime() for the local time
    // Why an entry named like a backup is none (a link, a FIFO, a file); it
    // is never opened. Empty for a real backup folder.
    QString refusal;

    QString listFile() const;
    QString userFile() const;
};

// What one backup holds, read when it is chosen.
struct ReceiverBackupContents {
    bool hasListFile = false;
    bool hasUserFile = false;
    // Records in the DRM, AM and FM lists and favourites, as they load (a
    // missing file as empty lists); valid when load.book is set.
    std::array<int, ListKindCount> counts{};
    // The lists, or why they could not be read.
    ReceiverFilesLoad load;

    bool read() const { return load.book != nullptr; }
    // Both files are there and read, as Load From Receiver needs them.
    bool restorable() const { return hasListFile && hasUserFile && read(); }
};

// The backups under the program folder's backups/, newest first, from the
// names and lstat of its entries alone, so that a folder of thousands opens at
// once. Entries of another name are left out; one with a backup's name that is
// no real folder is listed with its refusal.
QVector<ReceiverBackupInfo> ListReceiverBackups(const QString& programFolder);

// Reads one backup's files as the receiver's files are read (no links, no
// more than the receiver's disk holds) and counts its records. A refused
// entry, or one that became something else since it was listed, is not read.
ReceiverBackupContents ReadReceiverBackup(const StationBook& current,
                                          const ReceiverBackupInfo& backup, FileStore& files);

// The lists of one backup, as Load From Receiver would load them had the
// receiver held its two files (see LoadReceiverFiles).
ReceiverFilesLoad LoadReceiverBackup(const StationBook& current, const ReceiverBackupInfo& backup,
                                     FileStore& files);

// The UTC time a backup folder is named after, or an invalid time.
QDateTime BackupTimeUtc(const QString& name);
