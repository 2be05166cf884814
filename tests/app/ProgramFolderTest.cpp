// A program folder that cannot be written: the lists it holds move with the
// program to the per-user folder instead of being left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/ProgramSession.h"
#include "session/ProgramFolder.h"
#include "support/MessageRecorder.h"
#include "support/SmallVolume.h"
#include "support/TestFiles.h"

namespace {

const QStringList Names{"List.ini", "User.ini"};

QByteArray fixture(const QString& name) { return ReadBytes(TestDataPath("receiver/" + name)); }

}  // namespace

TEST(ProgramFolder, AReadOnlyFolderHandsItsListsToTheUsersFolderOnce) {
    SmallVolume installed(256 * 1024);
    if (!installed.skipReason().isEmpty()) GTEST_SKIP() << installed.skipReason().toStdString();
    for (const QString& name : Names) WriteBytes(installed.filePath(name), fixture(name));
    ASSERT_TRUE(installed.remount(true));
    QTemporaryDir home;
    const QString user = home.filePath("data/tunebook");

    const ProgramFolderChoice first = ChooseProgramFolder(installed.path(), user);
    EXPECT_EQ(first.folder, user);
    EXPECT_TRUE(first.notice.contains(installed.path())) << first.notice.toStdString();
    EXPECT_TRUE(first.notice.contains(user)) << first.notice.toStdString();
    for (const QString& name : Names) EXPECT_EQ(ReadBytes(user + "/" + name), fixture(name));

    // The lists load from there.
    {
        MessageRecorder messages;
        ProgramSession session(first.folder, RecordedMessages());
        session.addStartupNotice(first.notice);
        ASSERT_TRUE(session.start());
        EXPECT_EQ(session.book().list(ListKind::DRM).count(), 3);
        EXPECT_EQ(session.book().list(ListKind::Favourite).count(), 1);
        session.book().list(ListKind::DRM).removeAll();
        session.showStartupNotices();
        EXPECT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastText(), first.notice);
        session.finish();
    }
    // From now on the user's folder has lists of its own: nothing is copied
    // over them and nothing more is said.
    const QByteArray changed = ReadBytes(user + "/List.ini");
    ASSERT_NE(changed, fixture("List.ini"));
    const ProgramFolderChoice again = ChooseProgramFolder(installed.path(), user);
    EXPECT_EQ(again.folder, user);
    EXPECT_TRUE(again.notice.isEmpty());
    EXPECT_EQ(ReadBytes(user + "/List.ini"), changed);
    ASSERT_TRUE(installed.remount(false));
}

TEST(ProgramFolder, NothingToHandOverOrAWritableFolder) {
    SmallVolume installed(256 * 1024);
    if (!installed.skipReason().isEmpty()) GTEST_SKIP() << installed.skipReason().toStdString();
    QTemporaryDir home;
    const QString user = home.filePath("tunebook");

    const ProgramFolderChoice writable = ChooseProgramFolder(installed.path(), user);
    EXPECT_EQ(writable.folder, installed.path());
    EXPECT_TRUE(writable.notice.isEmpty());

    ASSERT_TRUE(installed.remount(true));
    const ProgramFolderChoice empty = ChooseProgramFolder(installed.path(), user);
    EXPECT_EQ(empty.folder, user);
    EXPECT_TRUE(empty.notice.isEmpty());
    EXPECT_TRUE(QDir(user).isEmpty());
    ASSERT_TRUE(installed.remount(false));
}

// The user's folder is full: rather than start empty there (and later put
// empty lists on the receiver), the lists are read where they are.
TEST(ProgramFolder, AHandOverThatFailsKeepsTheListsWhereTheyAre) {
    SmallVolume installed(256 * 1024);
    SmallVolume home(64 * 1024);
    if (!installed.skipReason().isEmpty()) GTEST_SKIP() << installed.skipReason().toStdString();
    for (const QString& name : Names) WriteBytes(installed.filePath(name), fixture(name));
    ASSERT_TRUE(installed.remount(true));
    const QString user = home.filePath("tunebook");
    ASSERT_TRUE(QDir().mkpath(user));
    ASSERT_TRUE(home.fill());

    const ProgramFolderChoice choice = ChooseProgramFolder(installed.path(), user);
    EXPECT_EQ(choice.folder, installed.path());
    EXPECT_TRUE(choice.notice.contains("No space left on device")) << choice.notice.toStdString();
    EXPECT_TRUE(QDir(user).isEmpty());

    MessageRecorder messages;
    ProgramSession session(choice.folder, RecordedMessages());
    ASSERT_TRUE(session.start());
    EXPECT_EQ(session.book().list(ListKind::DRM).count(), 3);
    session.finish();
    // The close could not write there, and said so; the files are as they were.
    EXPECT_EQ(messages.count(), 1);
    for (const QString& name : Names) EXPECT_EQ(ReadBytes(installed.filePath(name)), fixture(name));
    ASSERT_TRUE(installed.remount(false));
}

// Root can write /usr/bin, but an installed program's lists go to the user's
// folder; a copy anywhere else, writable, keeps its lists beside itself.
TEST(ProgramFolder, AnInstalledProgramUsesTheUsersFolderEvenWhenItsOwnIsWritable) {
    QTemporaryDir root;
    const QString prefix = root.filePath("prefix");
    const QString bin = prefix + "/bin";
    const QString elsewhere = root.filePath("portable");
    const QString user = root.filePath("home/tunebook");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const struct {
        QString exeFolder;
        QStringList prefixes;
        QString expected;
    } cases[] = {
        {bin, {prefix}, user},
        {bin, {prefix + "/"}, user},
        {prefix, {prefix}, user},
        {elsewhere, {prefix}, elsewhere},
        {root.filePath("prefixed"),
         {prefix},
         root.filePath("prefixed")},  // a longer name, not below
        {bin, {}, bin},
        {bin, {"/"}, bin},  // the root is no install prefix
    };
    QDir().mkpath(root.filePath("prefixed"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exeFolder.toStdString());
        EXPECT_EQ(ChooseProgramFolder(c.exeFolder, user, c.prefixes).folder, c.expected);
    }
    EXPECT_TRUE(InstallPrefixes().contains("/usr"));
}
