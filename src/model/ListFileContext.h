#pragma once

#include <QString>

// The values carried from User.ini back into User.ini, and the working-copy
// paths. The defaults are the first values start-up gives them.
struct ListFileContext {
    QString listFilePath;
    QString userFilePath;
    QString versionMajor = QStringLiteral("1");
    QString lastType = QStringLiteral("DRM");
    QString lastStation = QStringLiteral("21000");
    QString lastName = QStringLiteral("QUELT TEST");
    QString lastIndex = QStringLiteral("1");
};
