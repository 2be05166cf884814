#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "files/FileFailure.h"
#include "model/StationRecord.h"

// Bytes written as hex in tables: "FF FE 41 00".
QByteArray Hex(const char* spaced);
// The UTF-16LE bytes of a text, with the mark first.
QByteArray Utf16File(const QString& text);
// A working copy as the loaders read it (UTF-16LE with its mark).
void WriteUtf16File(const QString& path, const QString& text);
// A readable rendering of bytes for failure messages.
std::string Shown(const QByteArray& bytes);

// Records in failure messages, cell by cell.
void PrintTo(const StationRecord& record, std::ostream* out);
void PrintTo(const FileFailure& failure, std::ostream* out);
