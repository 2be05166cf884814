#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "cli/CliCommand.h"
#include "cli/StandardOutput.h"
#include "session/ProgramPlaces.h"
#include "session/Translations.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The window's name: its per-user folder, and the name its lock records.
    ProgramPlaces::nameApplication();
    InstallTranslations(app);
    // Results are checked as they are written; messages go out as they can.
    StandardOutput outFile(STDOUT_FILENO);
    QFile errFile;
    errFile.open(stderr, QIODevice::WriteOnly);
    QTextStream out(&outFile);
    QTextStream err(&errFile);
    const int status = RunCommandLine(QCoreApplication::arguments(), out, err);
    err.flush();
    return status;
}
