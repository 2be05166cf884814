#pragma once

#include <QByteArray>
#include <QString>

// The address built into the program (a build setting).
QString DefaultScheduleUrl();

// The first line of config.ini when it starts with "http://" (case-sensitive),
// kept exactly as written, trailing spaces included; otherwise the default. The
// line ends at the first carriage return or line feed.
QString ScheduleUrlFromConfig(const QByteArray& configBytes, int codePage);

// The same for the file at configPath; a missing or unreadable file gives the
// default.
QString ReadScheduleUrl(const QString& configPath, int codePage);
