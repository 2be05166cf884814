#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "model/StationBook.h"

inline const QString UpdateEndMarker = QStringLiteral("[qlt update end]");

struct ListWriteFailure {
    QString path;
    QString reason;  // in words for a message box
};

struct ListWriteResult {
    bool ok = true;
    QString failedPath;                  // the first working copy that could not be written
    QString reason;                      // why, in words for a message box
    QVector<ListWriteFailure> failures;  // every file that could not be written, in order
};

// The finished bytes of each file, as WriteListFiles writes them.
QByteArray ComposeListFile(const StationBook& book);
QByteArray ComposeUserFile(const StationBook& book);

// Both files composed at one moment, so that what is written to the working
// copies and what goes on to the receiver are the very same bytes.
struct ComposedListFiles {
    QByteArray list;
    QByteArray user;
};
ComposedListFiles ComposeListFiles(const StationBook& book);

// Regenerates both working copies (UTF-8, no mark, end marker) from the lists.
// Each file is replaced atomically: on failure the previous file stays whole,
// and the result names the files that could not be written.
ListWriteResult WriteListFiles(const StationBook& book);
// The same with bytes composed already.
ListWriteResult WriteListFiles(const StationBook& book, const ComposedListFiles& files);
