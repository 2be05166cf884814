#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "cli/CliCommand.h"
#include "session/Translations.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The window's name: its per-user folder, and the name its lock records.
    QCoreApplication::setApplicationName(QStringLiteral("tunebook"));
    InstallTranslations(app);
    QFile outFile;
    QFile errFile;
    outFile.open(stdout, QIODevice::WriteOnly);
    errFile.open(stderr, QIODevice::WriteOnly);
    QTextStream out(&outFile);
    QTextStream err(&errFile);
    const int status = RunCommandLine(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return status;
}
