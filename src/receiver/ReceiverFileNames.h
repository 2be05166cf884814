#pragma once

#include <QString>

// The receiver's two files, in its root folder (and in each backup).
inline const QString ReceiverListFileName = QStringLiteral("List.ini");
inline const QString ReceiverUserFileName = QStringLiteral("User.ini");
