#include "widgets/DialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace DialogFolders {

namespace {

QString key(Kind kind) {
    switch (kind) {
        case Kind::Export:
            return QStringLiteral("folders/export");
        case Kind::Import:
            return QStringLiteral("folders/import");
        case Kind::Schedule:
            return QStringLiteral("folders/schedule");
    }
    return {};
}

}  // namespace

QString settingsPath() {
    // Formed each time, so a test's XDG_CONFIG_HOME holds from the moment it is set.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("folders.ini"));
}

QString folder(Kind kind) {
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    const QString kept = settings.value(key(kind)).toString();
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
    // A missing Documents folder would reach the dialog's name box as a name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberFolder(Kind kind, const QString& folder) {
    if (folder.isEmpty()) return;
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(key(kind), QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

void rememberFile(Kind kind, const QString& path) {
    if (path.isEmpty()) return;
    rememberFolder(kind, QFileInfo(path).absolutePath());
}

}  // namespace DialogFolders
