#include "app/Program.h"

#include <QApplication>
#include <QSessionManager>
#include <QTextStream>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/ProgramSession.h"
#include "app/SignalWatcher.h"
#include "app/TestUtcClock.h"
#include "session/ProgramFolder.h"
#include "session/ProgramPlaces.h"
#include "session/Translations.h"
#include "session/WorkingCopies.h"
#include "widgets/MainWindow.h"
#include "widgets/QtMessageResponder.h"

namespace {

// Start-up fills tens of megabytes of a large folder's lists from several
// threads at once; heaps grown in large steps spare those threads waiting on
// one another's growth. Untouched room costs no memory.
void GrowHeapsInLargeSteps() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, 32 * 1024 * 1024);
#endif
}

}  // namespace

int RunProgram(QApplication& app) { return RunProgram(app, QString()); }

int RunProgram(QApplication& app, const QString& folderOption, const QString& fileToOpen) {
    GrowHeapsInLargeSteps();
    ProgramPlaces::nameApplication();
    QCoreApplication::setApplicationVersion(QStringLiteral(TUNEBOOK_VERSION));
    InstallTranslations(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tunebook.Tunebook"));

    // Watching from the very start, so a signal that comes early still ends
    // through the shutdown (it is read once the event loop runs).
    SignalWatcher watcher;
    const ProgramFolderChoice folder = ProgramPlaces::chooseProgramFolder(folderOption);
    // Made before the window; its boxes stand over the window once there is one.
    QtMessageResponder messages;
    ProgramSession session(folder.folder, messages);
    session.addStartupNotice(folder.notice);
    if (!session.start()) return 0;
    // Read once: a test's fixed time holds for the whole run.
    session.window()->setScheduleClock(ProgramUtcClock());
    session.window()->startReminders(ProgramPlaces::remindersFile(), ProgramUtcClock());

    messages.setOwner(session.window());
    // Whoever sent the signal may not be there to answer a box: a failed
    // write is said on standard error and the exit status tells it.
    QObject::connect(&watcher, &SignalWatcher::terminationRequested, &app, [&] {
        const QVector<FileFailure> failures = session.finishForSignal();
        if (failures.isEmpty()) {
            QCoreApplication::quit();
            return;
        }
        QTextStream(stderr) << QStringLiteral("tunebook: %1\n").arg(SaveFailureText(failures))
                            << Qt::flush;
        QCoreApplication::exit(1);
    });
    // The desktop session may end without closing the window; keep the lists
    // then, and again if the program is told to quit some other way.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&](QSessionManager&) { session.saveWorkingCopies(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&] { session.finish(); });

    session.window()->show();
    // From inside the event loop, so that a signal during a box still ends the
    // program through its shutdown.
    QTimer::singleShot(0, &app, [&] {
        session.showStartupNotices();
        if (!fileToOpen.isEmpty() && !session.finished()) session.window()->openFile(fileToOpen);
    });
    return app.exec();
}
