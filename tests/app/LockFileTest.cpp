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
#include "session/SingleInstance.h"
#include "support/MessageRecorder.h"
#include "support/SmallVolume.h"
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
            ProgramSession session(folder.path(), RecordedMessages());
            ASSERT_TRUE(session.start());
            EXPECT_EQ(session.window()->statusText(), ProgramSession::clearedLockText());
            EXPECT_TRUE(ReadBytes(lock).startsWith(ourPid() + '\n'));
            EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("List.ini")));
            // A second start is now refused: the lock is really held.
            ProgramSession second(folder.path(), RecordedMessages());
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
    ProgramSession session(folder.path(), RecordedMessages());
    ASSERT_TRUE(session.start());
    session.window()->show();
    session.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(session.window()));
    QCoreApplication::processEvents();
    EXPECT_EQ(session.window()->statusText(), ProgramSession::clearedLockText());
}

TEST(LockFile, WithoutALockFileNothingIsSaidAboutOne) {
    QTemporaryDir folder;
    ProgramSession session(folder.path(), RecordedMessages());
    ASSERT_TRUE(session.start());
    EXPECT_EQ(session.window()->statusText(), "Total Number Of DRM List: 0");
}

namespace {

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

// A folder where no lock file can be made (full, read-only): the folder's own
// lock still makes a second start end at once, touching nothing, and is gone
// with the first run.
TEST(LockFile, AFolderWithoutRoomForALockFileStillAdmitsOneInstance) {
    const struct {
        const char* name;
        std::function<bool(SmallVolume&)> block;
    } cases[] = {
        {"full", [](SmallVolume& volume) { return volume.fill(); }},
        {"read-only", [](SmallVolume& volume) { return volume.remount(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallVolume volume(256 * 1024);
        if (!volume.skipReason().isEmpty()) GTEST_SKIP() << volume.skipReason().toStdString();
        MessageRecorder messages;
        WriteBytes(volume.filePath("List.ini"), " \r\n[Total]\r\ndrmnumber=0\r\n");
        ASSERT_TRUE(c.block(volume));
        const QString lock = volume.filePath(SingleInstance::lockFileName());
        ProgramSession first(volume.path(), RecordedMessages());
        ASSERT_TRUE(first.start());
        EXPECT_FALSE(QFileInfo::exists(lock));  // the folder lock guards alone
        const QStringList entries = entriesOf(volume.path());
        const QByteArray list = ReadBytes(volume.filePath("List.ini"));
        {
            ProgramSession second(volume.path(), RecordedMessages());
            EXPECT_FALSE(second.start());
            EXPECT_EQ(second.window(), nullptr);
        }
        EXPECT_EQ(entriesOf(volume.path()), entries);
        EXPECT_EQ(ReadBytes(volume.filePath("List.ini")), list);
        first.finish();
        ProgramSession third(volume.path(), RecordedMessages());
        EXPECT_TRUE(third.start());
        third.finish();
        volume.remount(false);
    }
}

// The same without root: a folder whose mode refuses new files.
TEST(LockFile, AReadOnlyFolderStillAdmitsOneInstance) {
    if (::geteuid() == 0) GTEST_SKIP() << "root creates files in any folder";
    QTemporaryDir folder;
    MessageRecorder messages;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    ProgramSession first(folder.path(), RecordedMessages());
    ASSERT_TRUE(first.start());
    EXPECT_TRUE(entriesOf(folder.path()).isEmpty());
    ProgramSession second(folder.path(), RecordedMessages());
    EXPECT_FALSE(second.start());
    EXPECT_EQ(second.window(), nullptr);
    first.finish();
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
