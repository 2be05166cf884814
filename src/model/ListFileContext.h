#pragma once

#include <QString>
#include <optional>

// The values carried from User.ini back into User.ini, the working-copy paths
// and how the copies are written. The defaults are the first values start-up
// gives them.
struct ListFileContext {
    QString listFilePath;
    QString userFilePath;
    QString versionMajor = QStringLiteral("1");
    QString lastType = QStringLiteral("DRM");
    QString lastStation = QStringLiteral("21000");
    QString lastName = QStringLiteral("QUELT TEST");
    QString lastIndex = QStringLiteral("1");
    // Tests make the writes of the working copies fail after this many bytes,
    // as on a full disk; none otherwise.
    std::optional<qint64> writeLimit;
};
