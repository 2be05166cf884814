#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include "cli/CliRun.h"

// One command of tunebook-cli: its name, what it does, its options and
// positional arguments, and its run.
struct CliCommand {
    const char* name;
    const char* summary;  // one line for the whole program's help
    void (*declare)(QCommandLineParser& parser);
    bool takesArguments;  // positional arguments besides the options
    CliStatus (*run)(CliRun& run);
};

// Every command, in the order the help lists them.
const QVector<CliCommand>& CliCommands();

// The whole command line (argv as QCoreApplication gives it): the command's
// parser built, --help and --version answered, the command run.
int RunCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);
