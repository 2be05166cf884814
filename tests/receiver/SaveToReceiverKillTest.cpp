// Kills a process at random moments while it runs Save To Receiver (which
// rewrites the working copies first) into a folder standing in for the
// receiver; each file, working copy or on the receiver, must then hold one
// version or the other, whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "support/ResourceBounds.h"
#include "support/TestFiles.h"

using namespace std::chrono_literals;

namespace {

const QString ChildProgram = QStringLiteral(TUNEBOOK_BINARY_DIR "/tests/ListWriterChild");
constexpr int Kills = 200;

bool runChild(const QStringList& arguments) {
    QProcess child;
    child.start(ChildProgram, arguments);
    const bool ok = child.waitForFinished(30000) && child.exitStatus() == QProcess::NormalExit &&
                    child.exitCode() == 0;
    if (!ok) ADD_FAILURE() << child.readAllStandardError().toStdString();
    return ok;
}

struct Version {
    QByteArray list;
    QByteArray user;
};

Version referenceVersion(const QString& name) {
    QTemporaryDir dir;
    EXPECT_TRUE(runChild({QStringLiteral("once"), name, dir.path()}));
    return {ReadBytes(dir.filePath(QStringLiteral("List.ini"))),
            ReadBytes(dir.filePath(QStringLiteral("User.ini")))};
}

// "A", "B", or what the file holds when it is neither.
QString versionOf(const QString& path, const QByteArray& a, const QByteArray& b) {
    const QByteArray bytes = ReadBytes(path);
    if (bytes == a) return QStringLiteral("A");
    if (bytes == b) return QStringLiteral("B");
    return QStringLiteral("torn (%1 bytes)").arg(bytes.size());
}

TEST(KilledWhileSaving, WorkingCopiesAndReceiverFilesAreAlwaysOneWholeVersion) {
    const Deadline deadline(240s, "the kill test");
    const Version a = referenceVersion(QStringLiteral("A"));
    const Version b = referenceVersion(QStringLiteral("B"));
    ASSERT_FALSE(a.list.isEmpty());
    ASSERT_NE(a.list, b.list);
    ASSERT_NE(a.user, b.user);

    QTemporaryDir program;
    QTemporaryDir receiver;
    const QStringList folders{program.path(), receiver.path()};
    ASSERT_TRUE(runChild(QStringList{QStringLiteral("once"), QStringLiteral("A")} + folders));
    const struct {
        const char* name;
        QString path;
        const QByteArray& a;
        const QByteArray& b;
    } files[] = {
        {"working List.ini", program.filePath(QStringLiteral("List.ini")), a.list, b.list},
        {"working User.ini", program.filePath(QStringLiteral("User.ini")), a.user, b.user},
        {"receiver List.ini", receiver.filePath(QStringLiteral("List.ini")), a.list, b.list},
        {"receiver User.ini", receiver.filePath(QStringLiteral("User.ini")), a.user, b.user},
    };

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    std::map<QString, int> seen;
    long cyclesInTotal = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess child;
        child.start(ChildProgram, QStringList{QStringLiteral("loop")} + folders);
        ASSERT_TRUE(child.waitForStarted(10000));
        // The first version saved in full: from here on every moment lies
        // somewhere inside a save.
        while (!child.canReadLine())
            ASSERT_TRUE(child.waitForReadyRead(10000))
                << "kill " << kill << ": " << child.readAllStandardError().toStdString();
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << "the child ended on its own: " << child.readAllStandardError().toStdString();
        cyclesInTotal += child.readAllStandardOutput().count("cycle");

        QString state;
        for (const auto& file : files) {
            const QString version = versionOf(file.path, file.a, file.b);
            ASSERT_TRUE(version == u"A" || version == u"B")
                << "after kill " << kill << " (seed " << seed << "): " << file.name << " is "
                << version.toStdString();
            state += version;
        }
        ++seen[state];
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "%d kills in %.1f s, %ld saves completed between them; states (working "
        "List/User, receiver List/User):",
        Kills, seconds, cyclesInTotal);
    for (const auto& [state, count] : seen) std::printf(" %s %d", qPrintable(state), count);
    std::printf("\n");
    // Kills that all fell between saves would prove nothing: the files must
    // have been caught in more than one state.
    EXPECT_GE(seen.size(), 2u);

    // Whatever a kill left behind, the next save goes through and leaves
    // nothing on the receiver but its two files.
    ASSERT_TRUE(runChild(QStringList{QStringLiteral("once"), QStringLiteral("B")} + folders));
    for (const auto& file : files) EXPECT_EQ(ReadBytes(file.path), file.b) << file.name;
    EXPECT_EQ(QDir(receiver.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({QStringLiteral("List.ini"), QStringLiteral("User.ini")}));
}

}  // namespace
