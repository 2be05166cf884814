#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. Read before any application object exists,
// so --version, --help and a mistake need no display.
struct CommandLine {
    enum class Action { Run, PrintVersion, PrintHelp, PrintFolder, PrintUserFolder, Refuse };
    Action action = Action::Run;
    QString folder;   // --folder, absolute; empty for the usual program folder
    QString file;     // FILE to open once the window is up, absolute; empty for none
    QString message;  // why the command line was refused
};

// arguments[0] is the program's name. Qt's own options (-platform, -style, ...)
// are let through for the application object to take. One argument besides the
// options is a file to open, which must exist and not be a folder.
CommandLine ParseCommandLine(const QStringList& arguments);

// What --version and --help print, each ending in a line feed.
QString VersionText();
QString HelpText(const QString& programName);

// Exit status of a refused command line.
constexpr int CommandLineRefusedStatus = 2;
