/*
 * Starts the built command-line program in a child process for the tests and prepares the station
 * folders it works on. Both public run functions pass through run(), which waits in a local event
 * loop and collects exit status and output. The folder helpers copy List.ini and User.ini into
 * numbered folders, so tests can change or load one set without touching another.
 */
#include "CliProcess.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "model/StationBook.h"
#include "session/WorkingCopies.h"
#include "support/TestFiles.h"

namespace {

CliResult run(QProcess& process, const QStringList& arguments, int timeoutMs) {
    CliResult result;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(TUNEBOOK_CLI_EXECUTABLE), arguments);
    process.closeWriteChannel();
    // A start that fails at once has already sent its signal, and a quit before exec() is lost, so
    // entering the loop then would wait out the whole timeout.
    if (process.state() != QProcess::NotRunning) loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        // A killed run keeps the defaults: finished false, status -1, and no output even if some
        // was written.
        return result;
    }
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

}  // namespace

CliResult RunCli(const QStringList& arguments, int timeoutMs) {
    QProcess process;
    return run(process, arguments, timeoutMs);
}

CliResult RunCliInto(const QStringList& arguments, const QString& outputFile,
                     const QString& workingDirectory) {
    QProcess process;
    process.setStandardOutputFile(outputFile, QIODevice::Truncate);
    if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
    return run(process, arguments, 60'000);
}

QString FixtureFolder(const QString& parent, const QString& fixture) {
    // The number keeps growing across calls, so two fixtures under one parent never share a
    // folder.
    static int made = 0;
    const QString folder = QDir(parent).filePath(QStringLiteral("folder%1").arg(++made));
    QDir().mkpath(folder);
    if (!fixture.isEmpty())
        for (const char* name : {"List.ini", "User.ini"})
            QFile::copy(TestDataPath(fixture + u'/' + QLatin1StringView(name)),
                        QDir(folder).filePath(QLatin1StringView(name)));
    return folder;
}

void LoadAsWindow(const QString& folder, StationBook& book) {
    // Static, so a copy outlives this call and the book's program folder stays valid until the
    // tests end.
    static QTemporaryDir copies;
    static int made = 0;
    const QString copy = QDir(copies.path()).filePath(QString::number(++made));
    QDir().mkpath(copy);
    for (const char* name : {"List.ini", "User.ini"})
        QFile::copy(QDir(folder).filePath(QLatin1StringView(name)),
                    QDir(copy).filePath(QLatin1StringView(name)));
    book.setProgramFolder(copy);
    LoadWorkingCopies(book, PrepareWorkingCopies(book));
}

QByteArray WorkingCopyBytes(const QString& folder) {
    // The zero byte marks the border: "ab" with "c" differs from "a" with "bc".
    return ReadBytes(QDir(folder).filePath(QStringLiteral("List.ini"))) + '\0' +
           ReadBytes(QDir(folder).filePath(QStringLiteral("User.ini")));
}
