// backups and restore over backups the receiver's save keeps.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>

#include "CliProcess.h"
#include "model/StationBook.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverBackup.h"
#include "support/TestFiles.h"

namespace {

// Runs the backups and restore commands of the real program on a temporary folder made from a
// fixture. Each test first stores backups there through ReceiverBackup itself, with fixed UTC
// times so that the printed times are known in advance, then starts the program on the same folder
// and compares its status, its text and the lists left in the working copies. Backup names are
// asked from backupNames and never spelled out in an expectation of success. The ASSERT in
// storeBackup leaves only the helper: a store that fails marks the test as failed, but the calling
// test goes on.
void storeBackup(const QString& folder, const QString& fixture, const QDateTime& at) {
    LocalFileStore files;
    ReceiverBackup backups(files);
    const auto failure =
        backups.store(folder,
                      {{"List.ini", ReadBytes(TestDataPath(fixture + "/List.ini"))},
                       {"User.ini", ReadBytes(TestDataPath(fixture + "/User.ini"))}},
                      at);
    ASSERT_EQ(failure, std::nullopt);
}

TEST(CliBackups, ListsEachWithItsTimeAndCounts) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    storeBackup(folder, "receiver",
                QDateTime(QDate(2026, 3, 1), QTime(18, 5, 9), QTimeZone::utc()));
    storeBackup(folder, "typical", QDateTime(QDate(2026, 4, 2), QTime(7, 0), QTimeZone::utc()));
    const CliResult run = RunCli({"backups", "--folder", folder});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList names = ReceiverBackup::backupNames(folder);
    // Must stop the test here, since names[1] is read below.
    ASSERT_EQ(names.size(), 2);
    // backupNames gives the oldest first while the program lists the newest first, so names[1],
    // the one of April, fills %1. Both names go through a single arg call, which replaces %1 and
    // %2 in one pass.
    EXPECT_EQ(QString::fromUtf8(run.out),
              QStringLiteral("Name                 Saved (UTC)          DRM  AM  FM  Favourite\n"
                             "%1  2026-04-02 07:00:00  1    3   1   1\n"
                             "%2  2026-03-01 18:05:09  3    0   2   1\n")
                  .arg(names[1], names[0]));
}

struct BackupsFormatCase {
    const char* format;
    const char* expected;  // %1 the newer backup's name, %2 the older's
};

class CliBackupsFormat : public ::testing::TestWithParam<BackupsFormatCase> {};

TEST_P(CliBackupsFormat, GivesTheSameRowsInEachFormat) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    storeBackup(folder, "receiver",
                QDateTime(QDate(2026, 3, 1), QTime(18, 5, 9), QTimeZone::utc()));
    storeBackup(folder, "typical", QDateTime(QDate(2026, 4, 2), QTime(7, 0), QTimeZone::utc()));
    const QStringList names = ReceiverBackup::backupNames(folder);
    ASSERT_EQ(names.size(), 2);
    // Without --format the command prints the aligned table of the test above; here the same two
    // backups go through the other writers.
    const CliResult run = RunCli({"backups", "--format", GetParam().format, "--folder", folder});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.out),
              QString::fromUtf8(GetParam().expected).arg(names[1], names[0]));
}

// CSV rows end in CR LF, JSON lines in LF alone, and JSON gives the counts as strings. The format
// also names the test instance, so each may stand here once.
INSTANTIATE_TEST_SUITE_P(
    Table, CliBackupsFormat,
    ::testing::Values(BackupsFormatCase{"csv",
                                        "Name,Saved (UTC),DRM,AM,FM,Favourite\r\n"
                                        "%1,2026-04-02 07:00:00,1,3,1,1\r\n"
                                        "%2,2026-03-01 18:05:09,3,0,2,1\r\n"},
                      BackupsFormatCase{
                          "json",
                          "[\n    {\n        \"name\": \"%1\",\n"
                          "        \"saved_utc\": \"2026-04-02 07:00:00\",\n"
                          "        \"drm\": \"1\",\n        \"am\": \"3\",\n"
                          "        \"fm\": \"1\",\n        \"favourite\": \"1\"\n    },\n"
                          "    {\n        \"name\": \"%2\",\n"
                          "        \"saved_utc\": \"2026-03-01 18:05:09\",\n"
                          "        \"drm\": \"3\",\n        \"am\": \"0\",\n"
                          "        \"fm\": \"2\",\n        \"favourite\": \"1\"\n    }\n]\n"}),
    [](const auto& test) { return std::string(test.param.format); });

TEST(CliBackups, RestorePutsABackupsListsInTheWorkingCopies) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    storeBackup(folder, "receiver", QDateTime(QDate(2026, 3, 1), QTime(18, 5), QTimeZone::utc()));
    const QString name = ReceiverBackup::backupNames(folder).front();
    // The folder holds 1 DRM, 3 AM and 1 FM record before, and the backup 3, 0 and 2, so a restore
    // that changed nothing could not pass.
    const CliResult run = RunCli({"restore", name, "--folder", folder});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    StationBook restored;
    LoadAsWindow(folder, restored);
    StationBook receiver;
    LoadAsWindow(FixtureFolder(dir.path(), QStringLiteral("receiver")), receiver);
    for (ListKind kind : AllListKinds)
        EXPECT_EQ(restored.list(kind).records(), receiver.list(kind).records()) << int(kind);
    // Said as load and save say it, the one favourite in the singular.
    EXPECT_EQ(run.err, ("Restored " + name + ": 3 DRM, 0 AM, 2 FM, 1 favourite\n").toUtf8());

    // Taken after the good restore: a name that no backup has must leave those restored files as
    // they are, byte for byte.
    const QByteArray before = WorkingCopyBytes(folder);
    const CliResult unknown = RunCli({"restore", "20000101-000000-000", "--folder", folder});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.err.contains("No backup is named 20000101-000000-000"));
    EXPECT_EQ(WorkingCopyBytes(folder), before);
}

TEST(CliBackups, ABackupMissingAFileIsNotRestored) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    storeBackup(folder, "receiver", QDateTime(QDate(2026, 3, 1), QTime(18, 5), QTimeZone::utc()));
    const QString name = ReceiverBackup::backupNames(folder).front();
    // Only User.ini goes; List.ini stays and could still be copied. The assertion proves that the
    // file was there to remove, without which the backup would be whole and the restore rightly
    // succeed.
    ASSERT_TRUE(
        QFile::remove(QDir(ReceiverBackup::backupsFolder(folder)).filePath(name + "/User.ini")));
    const CliResult run = RunCli({"restore", name, "--folder", folder});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Can't copy file: ")) << run.err.toStdString();
    StationBook after;
    // Read before FixtureFolder is called again for the same fixture, so that these are the lists
    // as the failed restore left them. All lists must still be the typical ones, not a mix of old
    // and restored.
    LoadAsWindow(folder, after);
    StationBook typical;
    LoadAsWindow(FixtureFolder(dir.path(), QStringLiteral("typical")), typical);
    for (ListKind kind : AllListKinds)
        EXPECT_EQ(after.list(kind).records(), typical.list(kind).records());
}

}  // namespace
