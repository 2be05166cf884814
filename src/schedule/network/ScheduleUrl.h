#pragma once

#include <QByteArray>
#include <QString>

// The settings file beside the working copies whose first line names the
// schedule's address.
inline const QString ConfigFileName = QStringLiteral("config.ini");

// The address built into the program (a build setting).
QString DefaultScheduleUrl();

// The first line of config.ini when it starts with "http://" (case-sensitive),
// kept exactly as written, trailing spaces included; otherwise the default. The
// line ends at the first carriage return or line feed.
QString ScheduleUrlFromConfig(const QByteArray& configBytes, int codePage);

// The address config.ini at configPath gives, read through the door for
// outside files (links followed, only its head read). refusal says what
// stands there when it is a FIFO, a device or a socket, which is never
// opened for reading; url is then the default, as for a missing or
// unreadable file.
struct ScheduleUrlRead {
    QString url;
    QString refusal;          // empty unless the file is refused by its kind
    bool fromConfig = false;  // the first line gave it
};
ScheduleUrlRead ReadScheduleUrlChecked(const QString& configPath, int codePage);

// The address Sync From Internet downloads: config.ini's when it gives one;
// else the first enabled DRM source of the listener's sources file (when a
// path is given); else the built-in default. refusal as above.
ScheduleUrlRead ReadSyncAddress(const QString& configPath, const QString& sourcesPath,
                                int codePage);
