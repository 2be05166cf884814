#pragma once

#include <QString>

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

ProgramFolderChoice ChooseProgramFolder(const QString& exeFolder, const QString& userFolder);

// ChooseProgramFolder for this executable and this user.
ProgramFolderChoice ResolveProgramFolder();
