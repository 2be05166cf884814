/*
 * Parses the command line before any Qt application object exists and, for a normal run, makes the
 * named folder and hands over to RunProgram. The rest, a folder that cannot be made included, goes
 * to answerWithoutWindow, which needs only a QCoreApplication, prints its answer and returns the
 * exit status.
 */
#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "session/ProgramPlaces.h"
#include "session/Translations.h"

namespace {

// Read straight from argv, because QCoreApplication::arguments() needs an application object and
// main decides from this list which kind to create.
QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// --version, --help or a mistake: answered without a window, so without a display.
int answerWithoutWindow(int argc, char** argv, const QStringList& arguments) {
    QCoreApplication core(argc, argv);
    InstallTranslations(core);
    // Again, now in the user's language.
    CommandLine line = ParseCommandLine(arguments);
    // Run arrives here only when main could not make the folder. The parser found no mistake in
    // that case, so the message has to be written here.
    if (line.action == CommandLine::Action::Run)
        line.message = QCoreApplication::translate("CommandLine", "Cannot create the folder %1")
                           .arg(QDir::toNativeSeparators(line.folder));
    switch (line.action) {
        case CommandLine::Action::PrintVersion:
            QTextStream(stdout) << VersionText();
            return 0;
        case CommandLine::Action::PrintFolder:
            ProgramPlaces::nameApplication();
            QTextStream(stdout) << QDir::toNativeSeparators(
                                       ProgramPlaces::foreseenProgramFolder(line.folder))
                                << '\n';
            return 0;
        case CommandLine::Action::PrintUserFolder:
            ProgramPlaces::nameApplication();
            QTextStream(stdout) << QDir::toNativeSeparators(ProgramPlaces::userDataFolder())
                                << '\n';
            return 0;
        case CommandLine::Action::PrintHelp:
            QTextStream(stdout) << HelpText(arguments.value(0, QStringLiteral("tunebook")));
            return 0;
        // Both are failures by now and go on to the message on standard error; the answers above
        // use standard output and return 0.
        case CommandLine::Action::Refuse:
        case CommandLine::Action::Run:
            break;
    }
    QTextStream(stderr) << QStringLiteral("tunebook: %1\n").arg(line.message)
                        << QCoreApplication::translate("CommandLine",
                                                       "Try '%1 --help' for the options.\n")
                               .arg(arguments.value(0, QStringLiteral("tunebook")));
    return CommandLineRefusedStatus;
}

}  // namespace

int main(int argc, char** argv) {
    const QStringList arguments = argumentsOf(argc, argv);
    const CommandLine line = ParseCommandLine(arguments);
    // The order of the tests matters: mkpath is tried only for a Run that names a folder, so a
    // line that merely asks for something creates nothing on disk. A folder already there counts
    // as made.
    if (line.action != CommandLine::Action::Run ||
        (!line.folder.isEmpty() && !QDir().mkpath(line.folder)))
        return answerWithoutWindow(argc, argv, arguments);
    QApplication app(argc, argv);
    return RunProgram(app, line.folder, line.file);
}
