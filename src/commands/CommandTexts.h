#pragma once

#include <QString>

// Message texts that more than one command shows.
inline const QString ListFullMessage = QStringLiteral("Max number of each list is 256!");
inline const QString EmptyInputMessage = QStringLiteral("Input can't be empty");
