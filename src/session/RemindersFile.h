#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

#include "files/FileFailure.h"
#include "schedule/reminders/Reminder.h"

// The reminders kept between runs: reminders.ini in the per-user state
// folder, one [Reminder] section each, in the program's own INI form (UTF-8,
// CR LF, values with backslash, CR and LF escaped). Read through the door for
// outside files (no link, no FIFO or device, at most MaxRemindersBytes);
// written through the atomic writer.

inline constexpr qint64 MaxRemindersBytes = 256 * 1024;
inline constexpr int MaxReminders = 1000;

QByteArray ComposeRemindersFile(const QVector<Reminder>& reminders);
// The reminders of the file's bytes; nullopt when anything in them is not as
// the program writes it (a line it does not know, a key missing, a number out
// of range): such a file is set aside whole rather than half believed.
std::optional<QVector<Reminder>> ParseRemindersFile(const QByteArray& bytes);

struct RemindersRead {
    QVector<Reminder> reminders;
    // Set when a file was there and could not be read, or was not a reminders
    // file: why, in the door's words or "not a reminders file".
    QString refusal;
};
// No file is no reminders, and no refusal.
RemindersRead ReadRemindersFile(const QString& path);

// Replaces the file, made with its folder when missing.
std::optional<FileFailure> WriteRemindersFile(const QString& path,
                                              const QVector<Reminder>& reminders);
