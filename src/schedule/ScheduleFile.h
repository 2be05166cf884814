#pragma once

#include <QByteArray>
#include <QString>

// The text of schedule bytes from a local file: a UTF-8 or UTF-16 byte-order
// mark is read by its mark (and dropped); bytes without one are decoded from
// the code page, as Sync From Internet decodes a download.
QString DecodeScheduleFile(const QByteArray& bytes, int codePage);

struct ScheduleFileText {
    bool ok = false;
    QString reason;  // why not, as a sentence: "The file is a FIFO"
    QString text;    // when ok
};

// Local schedules larger than this are refused unread; the download stops at a
// quarter of it.
inline constexpr qint64 MaxScheduleFileBytes = 16 * 1024 * 1024;

// Reads a whole local schedule file (a path the listener chose, through the
// door for outside files: links followed, a regular file at their end, at most
// MaxScheduleFileBytes) and decodes it as DecodeScheduleFile does; a shortwave
// schedule (its header first) as DecodeShortwaveBytes does.
ScheduleFileText ReadScheduleFile(const QString& path, int codePage);
