/*
 * Answers where the program's files live, in three groups. The configuration and schedule files
 * sit in the program folder chosen at start, while dialog folders, window places and sources go to
 * the per-user configuration folder. Reminders and the receiver memory go to the state folder. The
 * functions for per-user paths just build names and create nothing.
 */
#include "session/ProgramPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "schedule/network/ScheduleUrl.h"
#include "schedule/network/SyncFromInternet.h"

QString ProgramPlaces::applicationName() { return QStringLiteral("tunebook"); }

// Has to run before the data, configuration and cache folders are asked for, because
// QStandardPaths builds the application's name into those paths.
void ProgramPlaces::nameApplication() { QCoreApplication::setApplicationName(applicationName()); }

// A folder given as an option is taken as it stands, with no probing and no copying. Otherwise
// this call may create the user's folder and copy lists into it.
ProgramFolderChoice ProgramPlaces::chooseProgramFolder(const QString& folderOption) {
    if (!folderOption.isEmpty()) return {folderOption, {}};
    return ChooseProgramFolder(QCoreApplication::applicationDirPath(), userDataFolder(),
                               InstallPrefixes());
}

// Foretells the choice without creating the user's folder or copying lists. The answer can differ
// from chooseProgramFolder() when the copying fails, since that call then stays with the
// executable's folder.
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

QString ProgramPlaces::sourcesFile() {
    return QDir(userConfigFolder()).filePath(QStringLiteral("sources.ini"));
}

QString ProgramPlaces::cacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString ProgramPlaces::userStateFolder() {
    // Qt 6.4 knows no state location; the base directory spec's rule: an
    // absolute XDG_STATE_HOME, else ~/.local/state.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir(QDir::homePath()).filePath(QStringLiteral(".local/state"));
    // The name is added by hand, as this path does not come from QStandardPaths: "/srv/state"
    // gives "/srv/state/tunebook", while a relative "state" is ignored and gives
    // ".local/state/tunebook" in the home folder.
    return QDir(base).filePath(applicationName());
}

QString ProgramPlaces::remindersFile() {
    return QDir(userStateFolder()).filePath(QStringLiteral("reminders.ini"));
}

QString ProgramPlaces::receiverMemoryFile() {
    return QDir(userStateFolder()).filePath(QStringLiteral("receivers.json"));
}
