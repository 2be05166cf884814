#include "widgets/DialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "session/DialogFoldersFile.h"
#include "session/ProgramPlaces.h"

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

QString settingsPath() { return ProgramPlaces::dialogFoldersFile(); }

QString folder(Kind kind) {
    const QString kept = ReadDialogFolder(settingsPath(), key(kind));
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
    // A missing Documents folder would reach the dialog's name box as a name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberFolder(Kind kind, const QString& folder) {
    if (folder.isEmpty()) return;
    // Remembering is a courtesy: a file that cannot take it costs only that.
    (void)WriteDialogFolder(settingsPath(), key(kind),
                            QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

void rememberFile(Kind kind, const QString& path) {
    if (path.isEmpty()) return;
    rememberFolder(kind, QFileInfo(path).absolutePath());
}

}  // namespace DialogFolders
