#pragma once

#include <QString>
#include <QStringList>

// Temporary files that a killed run's replacements left in a folder: for each
// of targets (file names such as "List.ini"), the regular files whose names
// ReplaceFileContents makes for it. Anything else of such a name (a link, a
// folder, a FIFO, a device) is not ours and is left alone; a link is never
// followed. Returns the paths removed; a folder that cannot be read removes
// nothing.
QStringList RemoveLeftoverTemporaries(const QString& folder, const QStringList& targets);
