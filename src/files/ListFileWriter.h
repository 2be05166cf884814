#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "files/FileFailure.h"
#include "model/StationBook.h"

inline const QString UpdateEndMarker = QStringLiteral("[qlt update end]");

// The finished bytes of each file, as WriteListFiles writes them: one line per
// section header and per key, whatever the lists hold. A value's CR, LF and NUL
// are written as spaces (one for one), so no value can end its line early, start
// a section of its own or put a NUL into the file; every other character is
// written as it is (UTF-8). Loading such a file back gives the value with those
// spaces, then trimmed, unquoted and cut as the profile rules read every value.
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
// Each file is replaced atomically: on failure the previous file stays whole.
// Returns the files that could not be written, in order; none when both were.
QVector<FileFailure> WriteListFiles(const StationBook& book);
// The same with bytes composed already.
QVector<FileFailure> WriteListFiles(const StationBook& book, const ComposedListFiles& files);
