// Lock files no running Tunebook holds never stop a start: they are cleared,
// the lock taken over, and the status bar says so. A held one still ends a
// second start at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/ProgramSession.h"
#include "app/SingleInstance.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "widgets/MainWindow.h"

namespace {

QByteArray ourPid() { return QByteArray::number(QCoreApplication::applicationPid()); }

QByteArray lockText(const QByteArray& pid, const QByteArray& name, const QString& host) {
    return pid + '\n' + name + '\n' + host.toUtf8() + '\n';
}

// The pid of a process that has ended.
QByteArray deadPid() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    return QByteArray::number(process.processId());
}

struct LockCase {
    const char* name;
    std::function<void(const QString& lock)> make;
    bool movedAside = false;  // a folder holding something is moved, not removed
};

}  // namespace

TEST(LockFile, AnyLockNoRunningProgramHoldsIsClearedAndTheProgramStarts) {
    const QString host = QSysInfo::machineHostName();
    const QByteArray program =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    const LockCase cases[] = {
        {"empty", [](const QString& lock) { WriteBytes(lock, ""); }},
        {"garbage",
         [](const QString& lock) { WriteBytes(lock, QByteArray("\x00\xFF\x13 lock?", 9)); }},
        {"another computer's",
         [&](const QString& lock) { WriteBytes(lock, lockText(ourPid(), program, "elsewhere")); }},
        {"a dead process's",
         [&](const QString& lock) { WriteBytes(lock, lockText(deadPid(), "tunebook", host)); }},
        // pid 1 lives, but is no Tunebook.
        {"a reused pid's",
         [&](const QString& lock) { WriteBytes(lock, lockText("1", "tunebook", host)); }},
        // Everything it says is true of this very process, yet nothing holds it.
        {"a run's whose pid came back",
         [&](const QString& lock) { WriteBytes(lock, lockText(ourPid(), program, host)); }},
        {"unreadable",
         [](const QString& lock) {
             WriteBytes(lock, "123\ntunebook\nhost\n");
             QFile::setPermissions(lock, {});
         }},
        {"an empty folder", [](const QString& lock) { QDir().mkdir(lock); }},
        {"a folder holding a file",
         [](const QString& lock) {
             QDir().mkdir(lock);
             WriteBytes(lock + "/kept", "mine");
         },
         true},
        {"a link to nowhere", [](const QString& lock) { QFile::link("/nonexistent/x", lock); }},
        {"a named pipe",
         [](const QString& lock) { ::mkfifo(QFile::encodeName(lock).constData(), 0644); }},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        MessageRecorder messages;
        const QString lock = QDir(folder.path()).filePath(SingleInstance::lockFileName());
        c.make(lock);
        {
            ProgramSession session(folder.path());
            ASSERT_TRUE(session.start());
            EXPECT_EQ(session.window()->statusText(), ProgramSession::clearedLockText());
            EXPECT_TRUE(ReadBytes(lock).startsWith(ourPid() + '\n'));
            EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("List.ini")));
            // A second start is now refused: the lock is really held.
            ProgramSession second(folder.path());
            EXPECT_FALSE(second.start());
            session.finish();
        }
        EXPECT_FALSE(QFileInfo::exists(lock));
        const QStringList aside =
            QDir(folder.path()).entryList({SingleInstance::lockFileName() + ".old-*"}, QDir::Dirs);
        if (c.movedAside) {
            ASSERT_EQ(aside.size(), 1);
            EXPECT_EQ(ReadBytes(QDir(folder.path()).filePath(aside[0] + "/kept")), "mine");
        } else {
            EXPECT_TRUE(aside.isEmpty());
        }
        EXPECT_EQ(messages.count(), 0);
    }
}

// The text stays once the window is up and active, until the user does something.
TEST(LockFile, TheClearedLockIsStillSaidOnceTheWindowIsShown) {
    QTemporaryDir folder;
    WriteBytes(QDir(folder.path()).filePath(SingleInstance::lockFileName()), "");
    ProgramSession session(folder.path());
    ASSERT_TRUE(session.start());
    session.window()->show();
    session.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(session.window()));
    QCoreApplication::processEvents();
    EXPECT_EQ(session.window()->statusText(), ProgramSession::clearedLockText());
}

TEST(LockFile, WithoutALockFileNothingIsSaidAboutOne) {
    QTemporaryDir folder;
    ProgramSession session(folder.path());
    ASSERT_TRUE(session.start());
    EXPECT_EQ(session.window()->statusText(), "Total Number Of DRM List: 0");
}
