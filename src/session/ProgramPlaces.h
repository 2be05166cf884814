#pragma once

#include <QString>

#include "session/ProgramFolder.h"

// Where the program keeps what it keeps, in one place: the program folder
// with the working copies, config.ini, DRMSchedule.ini and backups/; the
// per-user configuration with the remembered dialog folders; the per-user
// cache with the last download; the per-user state with the receivers seen;
// and the name all of them are formed from. The per-user places are formed
// each time they are asked for, so that a test's XDG_* variables hold from
// the moment they are set.
class ProgramPlaces {
public:
    explicit ProgramPlaces(QString programFolder) : m_programFolder(std::move(programFolder)) {}

    // The name of both programs as the per-user folders and the lock know it.
    static QString applicationName();
    // Names the application object by it; before any per-user place is asked for.
    static void nameApplication();

    // The program folder this run uses: folderOption (--folder) when given,
    // else the executable's folder or the per-user data folder
    // (ChooseProgramFolder), with its notice.
    static ProgramFolderChoice chooseProgramFolder(const QString& folderOption = {});

    // The same choice foreseen without making or copying anything, for
    // --print-folder.
    static QString foreseenProgramFolder(const QString& folderOption = {});

    const QString& programFolder() const { return m_programFolder; }
    QString configFile() const;    // config.ini
    QString scheduleFile() const;  // DRMSchedule.ini, while a download is read

    // The per-user data folder, where an installed program keeps its lists.
    static QString userDataFolder();
    // The per-user configuration folder, and the file of the remembered
    // dialog folders in it.
    static QString userConfigFolder();
    static QString dialogFoldersFile();
    // The file of the windows' remembered sizes and places.
    static QString windowPlacesFile();
    // The file of the listener's schedule sources.
    static QString sourcesFile();
    // The per-user cache, which keeps the last download.
    static QString cacheFolder();
    // The per-user state folder ($XDG_STATE_HOME/tunebook, else
    // ~/.local/state/tunebook): what the program keeps of the listener's own
    // doing between runs; the reminders file in it, and the file of what was
    // last read from and written to each receiver.
    static QString userStateFolder();
    static QString remindersFile();
    static QString receiverMemoryFile();

private:
    QString m_programFolder;
};
