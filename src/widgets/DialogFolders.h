#pragma once

#include <QString>

// Where the file dialogs start: the user's documents folder at first, then
// the folder last chosen for that kind of file, kept in the per-user
// configuration between runs. A kept folder that is gone counts as none.
namespace DialogFolders {

enum class Kind { Export, Import, Schedule };

QString folder(Kind kind);
// Keeps the folder of a chosen file, or a chosen folder itself; an empty
// path (a cancelled dialog) keeps nothing.
void rememberFile(Kind kind, const QString& path);
void rememberFolder(Kind kind, const QString& folder);

// The settings file they are kept in.
QString settingsPath();

}  // namespace DialogFolders
