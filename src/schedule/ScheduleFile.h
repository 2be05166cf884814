#pragma once

#include <QByteArray>
#include <QString>

// The text of schedule bytes from a local file: a UTF-8 or UTF-16 byte-order
// mark is read by its mark (and dropped); bytes without one are decoded from
// the code page, as Sync From Internet decodes a download.
QString DecodeScheduleFile(const QByteArray& bytes, int codePage);

struct ScheduleFileText {
    enum class Failure { None, CannotOpen, TooLarge };
    Failure failure = Failure::None;
    QString text;
};

// Local schedules larger than this are refused unread; the download stops at a
// quarter of it.
inline constexpr qint64 MaxScheduleFileBytes = 16 * 1024 * 1024;

// Reads a whole local schedule file and decodes it as DecodeScheduleFile does.
ScheduleFileText ReadScheduleFile(const QString& path, int codePage);
