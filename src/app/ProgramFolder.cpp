/*
 * Tries to create a file beside the executable, and falls back to the per-user data folder when
 * that fails.
 */
#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

bool canCreateFilesIn(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tunebook-probe-XXXXXX")));
    // The probe is really created, then removed by its destructor on return.
    return probe.open();
}

}  // namespace

QString ResolveProgramFolder() {
    const QString exeFolder = QCoreApplication::applicationDirPath();
    if (canCreateFilesIn(exeFolder)) return exeFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(data);
    return data;
}
