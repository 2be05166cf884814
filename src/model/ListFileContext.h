#pragma once

#include <QString>

// The values carried from User.ini back into User.ini, and the working-copy
// paths. The defaults are the first values start-up gives them.
struct ListFileContext {
    QString ListFilePath;
    QString UserFilePath;
    QString VersionMajor = QStringLiteral("1");
    QString LastType = QStringLiteral("DRM");
    QString LastStation = QStringLiteral("21000");
    QString LastName = QStringLiteral("QUELT TEST");
    QString LastIndex = QStringLiteral("1");
};
