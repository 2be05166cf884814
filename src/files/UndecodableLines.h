#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The lines of a list file whose bytes are no text in the file's encoding
// (UTF-8 unless it begins with a UTF-16 mark): Latin-1 or cut UTF-8 sequences,
// lone UTF-16 surrogates. Reading replaces them by U+FFFD, so the next write
// of the file changes those bytes.
struct UndecodableLine {
    int line = 0;      // from 1
    QString section;   // the section the line stands in; empty before the first
    QString key;       // the line's key, empty for a line without "="
    QString value;     // the text after "=" as read, U+FFFD in the bytes' place
    QByteArray bytes;  // the bytes that are no text, in the order they stand
};
QVector<UndecodableLine> UndecodableLines(const QByteArray& file);

// The bytes as a reader sees them in a message: "fc 80".
QString HexBytes(const QByteArray& bytes);
