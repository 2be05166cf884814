// Kills a process at random moments while it rewrites the working copies; each
// file must then hold one version or the other, whole.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "support/ResourceBounds.h"
#include "support/TestFiles.h"

using namespace std::chrono_literals;

namespace {

// The child is run in two ways: "once" with a version name and a directory writes that version and
// exits, "loop" with a directory keeps writing until it is killed.
const QString ChildProgram = QStringLiteral(TUNEBOOK_BINARY_DIR "/tests/ListWriterChild");
constexpr int Kills = 200;

// True only if the child started, ended by itself within 30 seconds and returned 0.
bool runChild(const QStringList& arguments) {
    QProcess child;
    child.start(ChildProgram, arguments);
    return child.waitForFinished(30000) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == 0;
}

struct Version {
    QByteArray list;
    QByteArray user;
};

// Lets the child write one version undisturbed in a directory of its own and keeps the bytes,
// which are read before the directory is removed. EXPECT is used because ASSERT cannot return from
// a function with a result.
Version referenceVersion(const QString& name) {
    QTemporaryDir dir;
    EXPECT_TRUE(runChild({QStringLiteral("once"), name, dir.path()}));
    return {ReadBytes(dir.filePath(QStringLiteral("List.ini"))),
            ReadBytes(dir.filePath(QStringLiteral("User.ini")))};
}

// "A", "B", or what the file holds when it is neither.
QString versionOf(const QByteArray& bytes, const QByteArray& a, const QByteArray& b) {
    if (bytes == a) return QStringLiteral("A");
    if (bytes == b) return QStringLiteral("B");
    return QStringLiteral("torn (%1 bytes)").arg(bytes.size());
}

TEST(KilledWhileWriting, WorkingCopiesAreAlwaysOneWholeVersion) {
    const Deadline deadline(240s, "the kill test");
    const Version a = referenceVersion(QStringLiteral("A"));
    const Version b = referenceVersion(QStringLiteral("B"));
    ASSERT_FALSE(a.list.isEmpty());
    // If the versions were equal, versionOf would answer "A" for both and the counts at the end
    // would mean nothing.
    ASSERT_NE(a.list, b.list);
    ASSERT_NE(a.user, b.user);

    QTemporaryDir dir;
    // Both files exist as a whole version before the first kill.
    ASSERT_TRUE(runChild({QStringLiteral("once"), QStringLiteral("A"), dir.path()}));
    const QString listPath = dir.filePath(QStringLiteral("List.ini"));
    const QString userPath = dir.filePath(QStringLiteral("User.ini"));

    // The delays differ from run to run; the failure message prints the seed so that they can be
    // drawn again.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    std::map<QString, int> seen;
    long cyclesInTotal = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess child;
        // Each child works in the same directory, so it also has to cope with what the previous
        // kill left there.
        child.start(ChildProgram, {QStringLiteral("loop"), dir.path()});
        ASSERT_TRUE(child.waitForStarted(10000));
        // The first version written in full: from here on every moment is
        // somewhere inside a write.
        while (!child.canReadLine()) ASSERT_TRUE(child.waitForReadyRead(10000)) << "kill " << kill;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        // A normal exit would mean that writing had stopped before the kill, so the round would
        // prove nothing.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child ended on its own";
        cyclesInTotal += child.readAllStandardOutput().count("cycle");

        // The files are judged one by one. A mixed pair such as A/B is accepted, since a kill may
        // fall between the two writes.
        const QString list = versionOf(ReadBytes(listPath), a.list, b.list);
        const QString user = versionOf(ReadBytes(userPath), a.user, b.user);
        ASSERT_TRUE((list == u"A" || list == u"B") && (user == u"A" || user == u"B"))
            << "after kill " << kill << " (seed " << seed << "): List.ini " << list.toStdString()
            << ", User.ini " << user.toStdString();
        ++seen[list + QStringLiteral("/") + user];
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Both versions must have been met, or the kills all fell outside the writes.
    EXPECT_GT(seen[QStringLiteral("A/A")] + seen[QStringLiteral("A/B")], 0);
    // Only the first letter, the state of List.ini, counts here. Looking up a pair that was not
    // met adds it with 0, so it is printed below as well.
    EXPECT_GT(seen[QStringLiteral("B/B")] + seen[QStringLiteral("B/A")], 0);
    RecordProperty("kills", Kills);
    RecordProperty("cycles", static_cast<int>(cyclesInTotal));
    std::printf("%d kills in %.1f s, %ld versions written in full between them; seen:", Kills,
                seconds, cyclesInTotal);
    for (const auto& [state, count] : seen) std::printf(" %s %d", qPrintable(state), count);
    std::printf("\n");

    // Whatever a kill left behind, the next write goes through.
    ASSERT_TRUE(runChild({QStringLiteral("once"), QStringLiteral("B"), dir.path()}));
    EXPECT_EQ(ReadBytes(listPath), b.list);
    EXPECT_EQ(ReadBytes(userPath), b.user);
}

}  // namespace
