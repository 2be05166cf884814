#pragma once

#include <QString>
#include <QStringList>

// The folder of the working copies: the executable's folder, so a copy of the
// program placed anywhere keeps its lists beside itself. When that folder
// cannot be written (an installed program in /usr/bin), the per-user data
// folder is used instead, created if missing, so the lists still persist; if
// it holds no working copy of its own yet, it starts from copies of those in
// the executable's folder, and notice says once where the lists now live.
// Should that copy fail, the executable's folder is kept, its lists read
// where they are, and notice says so.
struct ProgramFolderChoice {
    QString folder;
    QString notice;  // empty unless the lists were moved just now
};

// An installed program, one whose folder lies below one of installPrefixes,
// always uses the per-user folder, writable or not (root may write /usr/bin,
// but lists do not belong there); a copy anywhere else keeps its own folder.
ProgramFolderChoice ChooseProgramFolder(const QString& exeFolder, const QString& userFolder,
                                        const QStringList& installPrefixes = {});

// Whether a program in exeFolder keeps its lists beside itself: not installed
// below one of installPrefixes, and the folder takes new files.
bool KeepsListsBesideProgram(const QString& exeFolder, const QStringList& installPrefixes);

// The prefixes below which a program counts as installed: the build's install
// prefix and the system's /usr.
QStringList InstallPrefixes();
