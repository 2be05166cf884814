#pragma once

#include <QString>

// Message texts that more than one command shows.
inline const QString ListFullMessage = QStringLiteral("Max number of each list is 256!");
inline const QString EmptyInputMessage = QStringLiteral("Input can't be empty");

// A file the program could not write, and the system's reason.
inline QString CantWriteFileText(const QString& path, const QString& reason) {
    return QStringLiteral("Can't write file: ") + path + QLatin1Char('!') + reason;
}
