#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "files/FileFailure.h"

// The file of the folders the file dialogs remember (folders.ini in the
// per-user configuration), an INI file in QSettings' form. It is read through
// the door for outside files (no link, no FIFO or device, at most
// MaxDialogFoldersBytes) and QSettings only ever sees a private copy of what
// the door passed; a change is written back through the atomic writer, never
// through a link or over anything but a regular file.

inline constexpr qint64 MaxDialogFoldersBytes = 64 * 1024;

// The value of key ("folders/export") in these bytes of the file; empty when
// there is none.
QString DialogFolderValue(const QByteArray& fileBytes, const QString& key);

// The file's bytes with key set to value, the rest as QSettings keeps it;
// empty when QSettings finds the bytes malformed and will not rewrite them.
QByteArray WithDialogFolderValue(const QByteArray& fileBytes, const QString& key,
                                 const QString& value);

// The value of key in the file at path; empty when the file is missing or
// refused.
QString ReadDialogFolder(const QString& path, const QString& key);

// Sets key to value in the file at path, made with its folder when missing.
// A file the door refuses is left as it is, and so is a link.
std::optional<FileFailure> WriteDialogFolder(const QString& path, const QString& key,
                                             const QString& value);
