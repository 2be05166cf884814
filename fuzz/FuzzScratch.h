#pragma once

#include <QByteArray>
#include <QString>

// What the targets that work on real files share: a scratch folder for the
// whole run and a way to fail that names the target.

// The separator line between List.ini and User.ini in a target's input.
inline const QByteArray UserFileSeparator = QByteArrayLiteral("\n=====User.ini=====\n");

// Writes why to standard error after the target's name and aborts, so that
// libFuzzer keeps the input.
[[noreturn]] void FuzzFail(const char* target, const QString& why);

// One folder for the run, in memory where /dev/shm can be written: atomic
// replacement syncs to disk, which costs nothing there, and the fuzzer runs
// hundreds of times faster.
const QString& FuzzScratchFolder();

// Creates or empties the file and writes the bytes, or fails.
void WriteFuzzFile(const char* target, const QString& path, const QByteArray& bytes);

// Writes a target's input as the two list files at their paths: the bytes of
// List.ini, then, after the separator line, those of User.ini. Without the
// separator no User.ini is left at all. Returns whether there is a User.ini.
bool WriteFuzzListFiles(const char* target, const QString& listPath, const QString& userPath,
                        const QByteArray& input);
