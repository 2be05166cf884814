#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "support/RuleTestPrinting.h"

class StationBook;

// One run of the built tunebook-cli.
struct CliResult {
    bool finished = false;  // false: it did not end within the time allowed
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs tunebook-cli with the arguments, its standard input closed, while this
// process's event loop keeps running (a local server of the test can answer).
CliResult RunCli(const QStringList& arguments, int timeoutMs = 60'000);
// The same with standard output sent to a file (or a device such as /dev/full)
// instead of this process, and run in a folder of the test's (empty: here).
CliResult RunCliInto(const QStringList& arguments, const QString& outputFile,
                     const QString& workingDirectory = {});

// A folder holding a copy of tests/data/<fixture>'s List.ini and User.ini
// (none for an empty fixture name), under parent.
QString FixtureFolder(const QString& parent, const QString& fixture);

// The lists of a folder as the window's start-up loads them, from a copy of
// its working copies, so the folder itself is not touched.
void LoadAsWindow(const QString& folder, StationBook& book);

// The bytes of both working copies, to tell whether a run touched them.
QByteArray WorkingCopyBytes(const QString& folder);
