#include "session/ProgramPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "schedule/network/ScheduleUrl.h"
#include "schedule/network/SyncFromInternet.h"

QString ProgramPlaces::applicationName() { return QStringLiteral("tunebook"); }

void ProgramPlaces::nameApplication() { QCoreApplication::setApplicationName(applicationName()); }

ProgramFolderChoice ProgramPlaces::chooseProgramFolder(const QString& folderOption) {
    if (!folderOption.isEmpty()) return {folderOption, {}};
    return ChooseProgramFolder(QCoreApplication::applicationDirPath(), userDataFolder(),
                               InstallPrefixes());
}

QString ProgramPlaces::foreseenProgramFolder(const QString& folderOption) {
    if (!folderOption.isEmpty()) return folderOption;
    const QString exeFolder = QCoreApplication::applicationDirPath();
    return KeepsListsBesideProgram(exeFolder, InstallPrefixes()) ? exeFolder : userDataFolder();
}

QString ProgramPlaces::configFile() const { return QDir(m_programFolder).filePath(ConfigFileName); }

QString ProgramPlaces::scheduleFile() const {
    return QDir(m_programFolder).filePath(ScheduleFileName);
}

QString ProgramPlaces::userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString ProgramPlaces::userConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString ProgramPlaces::dialogFoldersFile() {
    return QDir(userConfigFolder()).filePath(QStringLiteral("folders.ini"));
}

QString ProgramPlaces::windowPlacesFile() {
    return QDir(userConfigFolder()).filePath(QStringLiteral("windows.ini"));
}

QString ProgramPlaces::cacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString ProgramPlaces::userStateFolder() {
    // QStandardPaths knows no state folder before Qt 6.7.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base)) base = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(base).filePath(applicationName());
}

QString ProgramPlaces::receiverMemoryFile() {
    return QDir(userStateFolder()).filePath(QStringLiteral("receivers.json"));
}
