#pragma once

#include <QByteArray>
#include <QString>

#include "model/StationBook.h"

inline const QString UpdateEndMarker = QStringLiteral("[qlt update end]");

struct ListWriteResult {
    bool ok = true;
    QString failedPath;  // the working copy that could not be written
    QString reason;      // why, in words for a message box
};

// The finished bytes of each file, as WriteListFiles writes them.
QByteArray ComposeListFile(const StationBook& book);
QByteArray ComposeUserFile(const StationBook& book);

// Regenerates both working copies (UTF-8, no mark, end marker) from the lists.
// Each file is replaced atomically: on failure the previous file stays whole,
// and the result names the first file that could not be written.
ListWriteResult WriteListFiles(const StationBook& book);
