#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "files/FileFailure.h"
#include "schedule/network/ScheduleSource.h"

// The listener's schedule sources, one INI file in the per-user
// configuration: a section a source, named by it, with its keys (Kind,
// Address, Enabled, and what the last fetch left). It is read through the door
// for outside files and written through the atomic writer, never through a
// link; a file that cannot be read is set aside, as the working copies are,
// and the sources start empty.

inline constexpr qint64 MaxSourcesFileBytes = 256 * 1024;
// More would be no list a listener keeps by hand.
inline constexpr int MaxSources = 200;

// The sources these bytes hold; none when they are no sources file (not
// UTF-8, a line that is neither a section, a key, a comment nor blank, a key
// before the first section). A section whose source cannot be kept (an
// address that is not http:// or https://, a name taken already, an unknown
// kind) is left out.
std::optional<ScheduleSources> ParseSourcesFile(const QByteArray& bytes);

// The file's bytes for these sources, UTF-8, LF line ends.
QByteArray SourcesFileBytes(const ScheduleSources& sources);

struct SourcesFileRead {
    ScheduleSources sources;
    // One text for a message box when the file was unreadable and was set
    // aside (or could not be); empty otherwise.
    QString note;
    // False while an unreadable file could not be set aside: it is not
    // written over.
    bool writable = true;
};

// Reads the sources file; a missing file gives no sources and no note. An
// unreadable one is renamed to "<name>.unreadable-<UTC time>" (a link as the
// link itself, never what it names).
SourcesFileRead ReadSourcesFile(const QString& path,
                                const QDateTime& nowUtc = QDateTime::currentDateTimeUtc());

// The sources as they are now, read without setting anything aside (for a
// reader that only needs the address); none for an unreadable file.
ScheduleSources PeekSourcesFile(const QString& path);

// Replaces the file with these sources atomically, its folder made when
// missing; a link, FIFO or device in its place is refused.
std::optional<FileFailure> WriteSourcesFile(const QString& path, const ScheduleSources& sources);
