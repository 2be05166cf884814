/*
 * Runs the built program as separate processes and judges it from outside: by its exit code, its
 * output and the files in its folder. Tests that need a running program launch it, wait until its
 * files or its lock show that it is up, take copies of what must not change, do the thing under
 * test and end it with SIGTERM, on which it saves and gives up its lock. In some tests a
 * ProgramSession inside the test process contends for the same folder. The command line tests
 * start the program with an environment of their own and wait for it to end by itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "app/ProgramSession.h"
#include "session/SingleInstance.h"
#include "support/MessageRecorder.h"
#include "support/SmallVolume.h"
#include "support/TestFiles.h"
#include "support/TestText.h"

// The real executable, copied into a folder of its own (its program folder),
// on the offscreen platform.
namespace {

// Each test gets a new fixture and so a new folder: no lock or list carries over from one to the
// next. The QProcess objects are locals of the tests and go before the fixture, so after a failed
// ASSERT their destructors kill what still runs before the folder is removed.
class ProcessTest : public testing::Test {
protected:
    void SetUp() override {
        exe = QDir(folder.path()).filePath(QStringLiteral("tunebook"));
        // A failure here keeps the test body from running, as there would be no program to start.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TUNEBOOK_EXECUTABLE), exe));
        // Adds the owner's right to execute to whatever rights the copy has; without it the
        // program could not be started.
        QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // An ASSERT that fails in here leaves only this helper, not the test that called it; the test
    // goes on to its own waits and checks.
    void launch(QProcess& process) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProgram(exe);
        process.start();
        // Says only that the process exists. The program may not have taken its lock yet, so tests
        // wait for startedUp or a like sign before they rely on it.
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    // Running and past start-up: it holds the lock and has converted its copies.
    static bool waitUntil(const std::function<bool()>& ready) {
        // A limit for a slow machine, not a fixed delay: the first true answer ends the wait, and
        // between two questions lie 20 milliseconds. False means the condition did not come true
        // in time.
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (ready()) return true;
            QThread::msleep(20);
        }
        return false;
    }
    // The lock must begin with this very process's id, so a lock left by another run does not
    // count, and the line end keeps 12 from matching 123. The bytes FF FE are the byte order mark
    // of little-endian UTF-16, which User.ini has once it is converted.
    bool startedUp(const QProcess& process) const {
        const QByteArray lock = ReadBytes(path(SingleInstance::lockFileName()));
        return lock.startsWith(QByteArray::number(process.processId()) + '\n') &&
               ReadBytes(path(QStringLiteral("User.ini"))).startsWith("\xFF\xFE");
    }

    // Waits for the end as well, so the caller can read the files the shutdown wrote. How the
    // process ended is left for the caller to check.
    static void terminate(QProcess& process) {
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        ASSERT_TRUE(process.waitForFinished(20000));
    }

    QTemporaryDir folder;
    // What launch starts. A test may point it at another copy, as the one on a full disk does, and
    // the program folder moves along with it.
    QString exe;
};

}  // namespace

TEST_F(ProcessTest, SecondInstanceEndsAtOnceAndSigtermSavesTheFirst) {
    QProcess first;
    launch(first);
    ASSERT_TRUE(waitUntil([&] { return startedUp(first); }));
    // Taken once the first program is up, since its start writes files too; from here on a change
    // could only come from the second start or a later save.
    const QByteArray list = ReadBytes(path(QStringLiteral("List.ini")));
    const QByteArray lock = ReadBytes(path(SingleInstance::lockFileName()));

    QProcess second;
    launch(second);
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    // Being refused is not an error: the second start ends with 0, like a normal run.
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(ReadBytes(path(QStringLiteral("List.ini"))), list);
    EXPECT_EQ(ReadBytes(path(SingleInstance::lockFileName())), lock);
    EXPECT_EQ(first.state(), QProcess::Running);

    terminate(first);
    // A process that SIGTERM itself ends is reported as CrashExit, so NormalExit shows that the
    // program caught the signal and left by its own way out.
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ReadBytes(path(QStringLiteral("List.ini"))), EmptyListFile);
    EXPECT_FALSE(QFile::exists(path(SingleInstance::lockFileName())));
}

TEST_F(ProcessTest, LockOfAKilledRunDoesNotBlockTheNextStart) {
    QProcess killed;
    launch(killed);
    ASSERT_TRUE(waitUntil([&] { return startedUp(killed); }));
    // SIGKILL cannot be caught, so no shutdown code runs and the lock file stays behind. The check
    // for the file below makes sure that the next start really meets one.
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(20000));
    ASSERT_TRUE(QFile::exists(path(SingleInstance::lockFileName())));

    QProcess next;
    launch(next);
    // startedUp asks for the new process's id in the lock, so the file left by the killed run
    // cannot pass for success.
    ASSERT_TRUE(waitUntil([&] { return startedUp(next); }));
    terminate(next);
    EXPECT_EQ(ReadBytes(path(QStringLiteral("List.ini"))), EmptyListFile);
}

// The table's last row: a live Tunebook on this computer keeps the folder,
// against the program started again and against a session started here.
TEST_F(ProcessTest, ALiveProgramKeepsItsLockAgainstEveryLaterStart) {
    // The first program has to take over a leftover before it holds the folder, so the lock tried
    // below is one won that way and not one made in an empty folder.
    WriteBytes(path(SingleInstance::lockFileName()), "garbage left by someone");
    QProcess first;
    launch(first);
    ASSERT_TRUE(waitUntil([&] { return startedUp(first); }));
    const QByteArray list = ReadBytes(path(QStringLiteral("List.ini")));
    const QByteArray lock = ReadBytes(path(SingleInstance::lockFileName()));

    {
        // This session runs in the test's own process, so it meets the lock as a stranger, just as
        // the second program does. It is refused before it has made a window.
        ProgramSession here(folder.path(), RecordedMessages());
        EXPECT_FALSE(here.start());
        EXPECT_EQ(here.window(), nullptr);
    }
    QProcess second;
    launch(second);
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(ReadBytes(path(QStringLiteral("List.ini"))), list);
    EXPECT_EQ(ReadBytes(path(SingleInstance::lockFileName())), lock);
    EXPECT_EQ(first.state(), QProcess::Running);
    terminate(first);
}

namespace {

// Whether /proc/locks shows pid holding an flock on the file or folder at path.
bool flockedBy(const QString& path, qint64 pid) {
    struct stat info {};
    // The kernel lists locks by inode, not by path, so the path is looked up first. A path that
    // cannot be looked up counts as not locked.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return false;
    // The colon in front makes the whole number match: without it, inode 42 would also be found at
    // the end of 8:1:142.
    const QByteArray inode = ':' + QByteArray::number(quint64(info.st_ino));
    for (const QByteArray& line : ReadBytes(QStringLiteral("/proc/locks")).split('\n')) {
        // The columns are padded with blanks, and simplified() brings each run down to one so that
        // the split gives steady places. The size check below passes over the empty piece after
        // the last line end. A lock still waited for has an arrow as its second field and so does
        // not match.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // "1: FLOCK ADVISORY WRITE <pid> <major>:<minor>:<inode> 0 EOF"
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[4].toLongLong() == pid &&
            fields[5].endsWith(inode))
            return true;
    }
    return false;
}

}  // namespace

// The program folder on a full disk: no lock file can be made, yet a second
// start of the real program ends at once, touching nothing, whether the first
// is the real program too or a session here.
TEST_F(ProcessTest, ASecondStartOnAFullDiskEndsAtOnce) {
    // Room for the program and a mebibyte more, which the list file and the volume's own needs
    // share before fill() takes the rest.
    SmallVolume volume(QFileInfo(exe).size() + 1024 * 1024);
    if (!volume.skipReason().isEmpty()) GTEST_SKIP() << volume.skipReason().toStdString();
    const QString program = volume.filePath(QStringLiteral("tunebook"));
    ASSERT_TRUE(QFile::copy(exe, program));
    // launch now starts the copy on the volume, whose folder thereby becomes the program folder.
    exe = program;
    WriteBytes(volume.filePath(QStringLiteral("List.ini")), " \r\n[Total]\r\ndrmnumber=0\r\n");
    ASSERT_TRUE(volume.fill());
    // Taken after the filling, so that whatever fill() left in the folder is part of the expected
    // entries.
    const QStringList entries = QDir(volume.path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QByteArray list = ReadBytes(volume.filePath(QStringLiteral("List.ini")));
    // Used with both kinds of first holder. An ASSERT that fails in here ends only the lambda.
    const auto secondEndsAtOnce = [&] {
        QProcess second;
        launch(second);
        ASSERT_TRUE(second.waitForFinished(20000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_EQ(QDir(volume.path()).entryList(QDir::AllEntries | QDir::Hidden), entries);
        EXPECT_EQ(ReadBytes(volume.filePath(QStringLiteral("List.ini"))), list);
    };

    {
        SCOPED_TRACE("the first a session here");
        // Must be finished and gone at the end of this block, or the program started in the next
        // one would be the one refused.
        ProgramSession here(volume.path(), RecordedMessages());
        ASSERT_TRUE(here.start());
        secondEndsAtOnce();
        MessageRecorder messages;  // the shutdown's failed write
        here.finish();
    }
    {
        SCOPED_TRACE("the first the real program");
        QProcess first;
        launch(first);
        // startedUp would wait in vain here, as it reads a lock file that a full disk has no room
        // for. The lock on the folder itself is the sign that the first program is up.
        ASSERT_TRUE(waitUntil([&] { return flockedBy(volume.path(), first.processId()); }));
        secondEndsAtOnce();
        EXPECT_EQ(first.state(), QProcess::Running);
        // Room again, so the first's shutdown writes instead of asking.
        volume.removeFiller();
        terminate(first);
        EXPECT_EQ(ReadBytes(volume.filePath(QStringLiteral("List.ini"))), EmptyListFile);
    }
}

namespace {

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* stdoutHolds;  // empty: nothing on standard output
    const char* stderrHolds;  // empty: nothing on standard error
};

}  // namespace

// Answered without a display and without touching the program folder.
TEST_F(ProcessTest, CommandLineIsAnsweredWithoutAWindow) {
    // Serves three ways: as a file to open, as a folder that is none, and as a parent under which
    // no folder can be made. It is written before the entries are listed below, so it does not
    // count as a change.
    WriteBytes(path(QStringLiteral("plain-file")), "x");
    // There are two outcomes: an answer on standard output with code 0, or a complaint on standard
    // error with code 2. In both the other stream must stay empty.
    const CommandLineCase cases[] = {
        {"version", {QStringLiteral("--version")}, 0, "tunebook " TUNEBOOK_VERSION "\n", ""},
        {"short version", {QStringLiteral("-v")}, 0, "tunebook " TUNEBOOK_VERSION "\n", ""},
        {"help", {QStringLiteral("--help")}, 0, "--folder <DIR>", ""},
        {"short help", {QStringLiteral("-h")}, 0, "--version", ""},
        {"unknown option", {QStringLiteral("--bogus")}, 2, "", "Unknown option 'bogus'"},
        {"unknown short option", {QStringLiteral("-x")}, 2, "", "Unknown option 'x'"},
        {"stray argument", {QStringLiteral("List.ini")}, 2, "", "Unexpected argument: List.ini"},
        {"file and a second argument",
         {path(QStringLiteral("plain-file")), QStringLiteral("more.csv")},
         2,
         "",
         "Unexpected argument: more.csv"},
        {"file that is a folder", {folder.path()}, 2, "", "(not a file to open)"},
        {"folder without value",
         {QStringLiteral("--folder")},
         2,
         "",
         "Missing value after '--folder'"},
        {"folder is a file",
         {QStringLiteral("--folder"), path(QStringLiteral("plain-file"))},
         2,
         "",
         "Not a folder: "},
        {"folder below a file",
         {QStringLiteral("--folder"), path(QStringLiteral("plain-file/lists"))},
         2,
         "",
         "Cannot create the folder "},
    };
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // launch is not used, as it would set the offscreen platform; with all three gone, the
        // program has to answer without any display to fall back on.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        // Fixes the language of the messages, so the English texts in the table hold whatever
        // locale the tests run in.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(env);
        process.start(exe, c.arguments);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.exitCode);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // The version is the whole line; the rest need only hold their text.
        if (c.arguments.constFirst().startsWith(QStringLiteral("-v")) ||
            c.arguments.constFirst() == QStringLiteral("--version")) {
            // Both spellings come here: -v by its start, and --version by its full name, as it
            // begins with two dashes.
            EXPECT_EQ(out, QString::fromUtf8(c.stdoutHolds));
        } else if (*c.stdoutHolds) {
            EXPECT_TRUE(out.contains(QString::fromUtf8(c.stdoutHolds))) << out.toStdString();
        } else {
            EXPECT_EQ(out, QString());
        }
        if (*c.stderrHolds) {
            EXPECT_TRUE(err.contains(QString::fromUtf8(c.stderrHolds))) << err.toStdString();
        } else {
            EXPECT_EQ(err, QString());
        }
        // Compares names only: a lock or list made by the way would show up as a new entry.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }
}

// Where the lists are kept, asked of the program itself (as scripts/run.sh
// asks it): printed, one line, without making or touching anything.
TEST_F(ProcessTest, PrintsItsFoldersWithoutTouchingThem) {
    QTemporaryDir home;
    // Not made beforehand. It lies below the program folder, so if the program created it, the
    // listing compared below would have a new entry.
    const QString given = path(QStringLiteral("given/lists"));
    const struct {
        const char* name;
        QStringList arguments;
        QString printed;
    } cases[] = {
        {"program folder beside the program", {QStringLiteral("--print-folder")}, folder.path()},
        {"program folder given",
         {QStringLiteral("--folder"), given, QStringLiteral("--print-folder")},
         given},
        {"per-user folder",
         {QStringLiteral("--print-user-folder")},
         home.path() + "/data/tunebook"},
    };
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        // Points the per-user folder into a temporary home, which makes the expected path known
        // and keeps the user's real data out of the test.
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + "/data");
        process.setProcessEnvironment(env);
        process.start(exe, c.arguments);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 0);
        // Compared whole, line end included, so a script can take the output as the path with
        // nothing to strip but the line end.
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), c.printed + "\n");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        EXPECT_FALSE(QFileInfo::exists(home.path() + "/data"));
    }
}

// A file handed to a second start is not opened: it ends at once, says
// nothing and leaves the running program and its lists alone.
TEST_F(ProcessTest, ASecondStartWithAFileEndsAtOnceShowingNothing) {
    QProcess first;
    launch(first);
    ASSERT_TRUE(waitUntil([&] { return startedUp(first); }));
    const QByteArray lists = ReadBytes(path(QStringLiteral("List.ini")));
    QTemporaryDir elsewhere;
    // Kept outside the program folder, so that only the program could bring a change there.
    const QString csv = QDir(elsewhere.path()).filePath(QStringLiteral("AM.csv"));
    WriteBytes(csv, "Programme,Frequency(kHz),Band\r\nOne,6000,\r\n");
    QProcess second;
    // The environment is set up here because launch passes no arguments to the program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Else Qt itself warns on standard error of a missing runtime folder.
    QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    second.setProcessEnvironment(env);
    second.start(exe, {csv});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(second.readAllStandardError(), QByteArray());
    EXPECT_EQ(ReadBytes(path(QStringLiteral("List.ini"))), lists);
    EXPECT_EQ(first.state(), QProcess::Running);
    terminate(first);
}

// The help in the locale's language: LANG alone is enough, LC_ALL outranks it.
TEST_F(ProcessTest, HelpFollowsTheLocale) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* firstWord;
    };
    // The first pair shows LANG alone choosing German and the second LC_ALL overriding it; the
    // last two are locales whose help is in English.
    for (const Case& c :
         {Case{"", "de_DE.UTF-8", "Aufruf:"}, Case{"C.UTF-8", "de_DE.UTF-8", "Usage:"},
          Case{"", "C", "Usage:"}, Case{"", "en_GB.UTF-8", "Usage:"}}) {
        SCOPED_TRACE(std::string(c.lcAll) + " " + c.lang);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These come before LANG when the language of messages is chosen, so one inherited from
        // the tester's shell would decide the result.
        for (const char* name : {"LANGUAGE", "LC_MESSAGES", "LC_ALL"})
            env.remove(QString::fromLatin1(name));
        // An empty lcAll leaves the variable unset.
        if (*c.lcAll) env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.lcAll));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        process.setProcessEnvironment(env);
        process.start(exe, {QStringLiteral("--help")});
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(process.readAllStandardOutput().startsWith(c.firstWord));
    }
}

// --folder: the lists live in the folder named, made if missing; the
// executable's own folder is left alone.
TEST_F(ProcessTest, FolderOptionChoosesTheProgramFolder) {
    const QString chosen = path(QStringLiteral("chosen/lists"));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(exe, {QStringLiteral("--folder"), chosen});
    ASSERT_TRUE(process.waitForStarted(10000));
    const auto inChosen = [&](const char* name) {
        return QDir(chosen).filePath(QString::fromLatin1(name));
    };
    // startedUp looks beside the executable, so the same two signs, the converted User.ini and the
    // lock with this process's id, are looked for in the chosen folder instead.
    ASSERT_TRUE(waitUntil([&] {
        return ReadBytes(inChosen("User.ini")).startsWith("\xFF\xFE") &&
               ReadBytes(QDir(chosen).filePath(SingleInstance::lockFileName()))
                   .startsWith(QByteArray::number(process.processId()) + '\n');
    }));
    terminate(process);
    EXPECT_EQ(ReadBytes(inChosen("List.ini")), EmptyListFile);
    // Checked after the shutdown, so neither the start nor the final save has written beside the
    // executable.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("List.ini"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("User.ini"))));
}
