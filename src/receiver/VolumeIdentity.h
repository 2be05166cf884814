#pragma once

#include <QString>

// What tells one volume from another across runs and mount paths: the UUID
// (for a FAT disk its serial number, XXXX-XXXX) and the label, as far as the
// system tells them to a user without special rights; empty when it does not.
struct VolumeIdentity {
    QString uuid;
    QString label;

    bool operator==(const VolumeIdentity&) const = default;
};

// Asks the file system mounted at rootPath for its identity. Opens the root
// folder only (without blocking), reads no file on it.
VolumeIdentity ReadVolumeIdentity(const QString& rootPath);

// The key a receiver is remembered by: its UUID, else its label, with its
// size ("uuid:1A2B-3C4D/1022976"), else its mount path ("path:/media/rx").
QString ReceiverKey(const VolumeIdentity& identity, qint64 bytesTotal, const QString& rootPath);
