#include "app/Program.h"

#include <QApplication>
#include <QSessionManager>

#include "app/ProgramFolder.h"
#include "app/ProgramSession.h"
#include "app/SignalWatcher.h"
#include "widgets/MainWindow.h"
#include "widgets/QtMessageResponder.h"

int RunProgram(QApplication& app) {
    QCoreApplication::setApplicationName(QStringLiteral("tunebook"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tunebook.Tunebook"));

    // Watching from the very start, so a signal that comes early still ends
    // through the shutdown (it is read once the event loop runs).
    SignalWatcher watcher;
    ProgramSession session(ResolveProgramFolder());
    if (!session.start()) return 0;

    QtMessageResponder::install(session.window());
    QObject::connect(&watcher, &SignalWatcher::terminationRequested, &app, [&] {
        session.finish();
        QCoreApplication::quit();
    });
    // The desktop session may end without closing the window; keep the lists
    // then, and again if the program is told to quit some other way.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&](QSessionManager&) { session.saveWorkingCopies(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&] { session.finish(); });

    session.window()->show();
    return app.exec();
}
