#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QTextStream>

// What the command line's exit status means to a script.
enum class CliStatus : int {
    Done = 0,
    Failed = 1,  // the command failed or refused rows; the reason is on standard error
    Usage = 2,
    FolderInUse = 3,  // a running Tunebook holds the folder
};

// One command's run: its parsed options, the program folder, and the two
// streams (results on out, messages and progress on err).
struct CliRun {
    QCommandLineParser& parser;
    QString command;  // empty until one is known
    QString folder;
    QTextStream& out;
    QTextStream& err;

    // A message on standard error, one line (or several, by its own line
    // feeds), its other controls shown rather than sent to the terminal.
    void say(const QString& text) const;
    // A usage error: the message, then where help is.
    CliStatus usage(const QString& text) const;
};
