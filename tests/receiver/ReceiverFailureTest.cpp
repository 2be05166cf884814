/*
 * Runs a save to the receiver or a load from it with one fault injected, then checks that a single
 * box names the path and the reason and that the receiver's files and the lists are as they were.
 * Both test bodies go the same way: fill the receiver and the lists, take snapshots, arm the
 * fault, run the command, compare. A FaultCase carries the function that arms its fault, and that
 * function reaches the fixture's fakes through a FaultTarget. The fault comes after the snapshots,
 * because some cases change the receiver's files themselves or need the finished working copy.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "ReceiverFixture.h"
#include "receiver/ReceiverBackup.h"
#include "support/TestFiles.h"

namespace {

// Where a case may inject its fault.
struct FaultTarget {
    // References, because the link under test was built on these same fixture members; a fault
    // armed on a copy would not reach it.
    FaultyFileStore& files;
    FakeVolumeSource& volumes;
    QString receiverRoot;
    QString listFilePath;  // working copy
};

// A case sets up one fault; the box must name the file and give the reason.
struct FaultCase {
    const char* name;
    std::function<void(FaultTarget&)> inject;
    // A regular expression tied to the end of the path, so dots are escaped and the temporary
    // folder in front may be anything.
    QString pathPattern;  // matched against the path the box names
    QString reason;       // the start of the reason the box gives
    // Save: the receiver holds files before the save. Load: it keeps them.
    bool receiverHasFiles = true;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// "Can't copy file: <path>!<reason>", the path ending as given.
void ExpectFailureBox(const MessageRecorder& messages, const FaultCase& c) {
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastTitle(), ProgramTitle);
    const QString text = messages.lastText();
    // The first exclamation mark parts path from reason: ".../rx/List.ini!No such device" gives a
    // path ending in "List.ini" and the reason "No such device". Without a mark the index is -1
    // and the next check stops here.
    const qsizetype mark = text.indexOf(QLatin1Char('!'));
    ASSERT_GT(mark, 0) << text.toStdString();
    EXPECT_TRUE(text.startsWith("Can't copy file: /")) << text.toStdString();
    const QRegularExpression path(QStringLiteral("^Can't copy file: .*") + c.pathPattern + "$");
    EXPECT_TRUE(path.match(text.left(mark)).hasMatch()) << text.toStdString();
    EXPECT_TRUE(text.mid(mark + 1).startsWith(c.reason)) << text.toStdString();
}

const Records SavedDrm = {{"New DRM", "9999", "01:00-02:00", "Here"}};

class SaveFault : public ReceiverFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveFault, LeavesTheReceiversOldFilesWholeAndNoTemporaryFiles) {
    const FaultCase& c = GetParam();
    if (c.receiverHasFiles) {
        putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
        putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
    }
    const QMap<QString, QByteArray> before = filesIn(m_receiver);
    startWith(SavedDrm, {}, {}, {});
    FaultTarget target{files, volumes, receiverRoot(), book.context().listFilePath};
    // Has to follow startWith, because RoomForTheFirstFileOnly reads the working copy's size: for
    // 100 characters that is 202 bytes, and (202 - 2) / 2 leaves room for exactly 100 bytes.
    c.inject(target);

    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();

    ExpectFailureBox(messages, c);
    // Plain files are compared, hidden ones too, so a temporary file left behind fails here, while
    // the folder made by TemporaryIsAFolder does not count.
    EXPECT_EQ(filesIn(m_receiver), before);
    // The working copies were regenerated before the copy and stay so.
    EXPECT_TRUE(ReadBytes(book.context().listFilePath).contains("Programme=New DRM\r\n"));
    EXPECT_EQ(allRecords(), (QVector<Records>{SavedDrm, {}, {}, {}}));
}

INSTANTIATE_TEST_SUITE_P(
    Receiver, SaveFault,
    ::testing::Values(
        FaultCase{"ReadOnly",
                  [](FaultTarget& on) {
                      // The write that fails is the one to the temporary name, yet the box has to
                      // name List.ini, the file it would replace.
                      on.files.failOn(FileOp::Write, ReceiverLink::ListTempName,
                                      "Read-only file system");
                  },
                  "/rx/List\\.ini", "Read-only file system"},
        FaultCase{"TooLittleFreeSpace",
                  [](FaultTarget& on) { on.volumes.available[on.receiverRoot] = 50; },
                  "/rx/List\\.ini", "Not enough free space on the receiver"},
        FaultCase{"RoomForTheFirstFileOnly",
                  [](FaultTarget& on) {
                      // The working copy is the UTF-16 form of the ASCII List.ini the
                      // save writes again: a mark and two bytes per character.
                      on.volumes.available[on.receiverRoot] =
                          (QFileInfo(on.listFilePath).size() - 2) / 2;
                  },
                  "/rx/User\\.ini", "Not enough free space on the receiver"},
        FaultCase{"FillsUpDuringTheSecondFile",
                  [](FaultTarget& on) {
                      on.files.failOn(FileOp::Write, ReceiverLink::UserTempName,
                                      "No space left on device");
                  },
                  "/rx/User\\.ini", "No space left on device"},
        FaultCase{"ReadsBackDifferently",
                  [](FaultTarget& on) {
                      on.files.onWrite = [](const QString& path, const QByteArray& bytes) {
                          QByteArray landed = bytes;
                          // Setting index 5 needs at least six bytes, and the difference shows if
                          // that byte was not X before.
                          if (path.endsWith(ReceiverLink::UserTempName)) landed[5] = 'X';
                          return landed;
                      };
                  },
                  "/rx/User\\.ini", "The file read back from the receiver differs"},
        // The first read of the receiver's List.ini is for the backup.
        FaultCase{"RenamedFileReadsBackDifferently",
                  [](FaultTarget& on) {
                      // Shared so that the count outlives this function and stays one count if the
                      // hook is copied.
                      auto reads = std::make_shared<int>(0);
                      on.files.onRead = [reads](const QString& path, const QByteArray& bytes) {
                          // The path test comes first, so reads of other files are not counted.
                          // For List.ini the count goes 1, whole; 2, cut to half; 3 and later,
                          // whole again.
                          if (!path.endsWith("/rx/List.ini") || ++*reads != 2) return bytes;
                          return bytes.left(bytes.size() / 2);
                      };
                  },
                  "/rx/List\\.ini", "The file read back from the receiver differs"},
        FaultCase{"RemovedBetweenTheTwoRenames",
                  [](FaultTarget& on) {
                      // List.ini may already have its new content when this fails, so passing
                      // means the old content was put back.
                      on.files.failOn(FileOp::Replace, "/rx/User.ini", "No such device");
                  },
                  "/rx/User\\.ini", "No such device"},
        FaultCase{"RemovedBetweenTheTwoRenamesOfAFreshReceiver",
                  [](FaultTarget& on) {
                      // The same fault with no old files: there is nothing to put back, so a
                      // List.ini already renamed has to be removed.
                      on.files.failOn(FileOp::Replace, "/rx/User.ini", "No such device");
                  },
                  "/rx/User\\.ini", "No such device", false},
        FaultCase{"FolderSyncFails",
                  [](FaultTarget& on) {
                      // The sync concerns the folder and no single file, so the box names the
                      // folder with its closing slash.
                      on.files.failOn(FileOp::SyncFolder, on.receiverRoot, "Input/output error");
                  },
                  "/rx/", "Input/output error"},
        FaultCase{"RenamedFileUnreadable",
                  [](FaultTarget& on) {
                      on.files.failOn(FileOp::Read, "/rx/List.ini", "Input/output error", 2);
                  },
                  "/rx/List\\.ini", "Input/output error"},
        FaultCase{"OldFileUnreadable",
                  [](FaultTarget& on) {
                      on.files.failOn(FileOp::Read, "/rx/User.ini", "Input/output error");
                  },
                  "/rx/User\\.ini", "Input/output error"},
        // Not ours, so not cleared: named itself, not the file it would replace.
        FaultCase{
            "TemporaryIsAFolder",
            [](FaultTarget& on) { QDir().mkpath(on.receiverRoot + ReceiverLink::ListTempName); },
            "/rx/TBLIST\\.TMP", "The file is a folder"},
        FaultCase{"BackupNotWritten",
                  [](FaultTarget& on) {
                      on.files.fault = [](FileOp op,
                                          const QString& path) -> std::optional<QString> {
                          // The backup's folder name is made of digits not known beforehand, so
                          // the path is matched by the part that is fixed.
                          if (op == FileOp::Write && path.contains("/backups/"))
                              return QStringLiteral("No space left on device");
                          return std::nullopt;
                      };
                  },
                  "/program/backups/\\d{8}-\\d{6}-\\d{3}/List\\.ini", "No space left on device"}),
    [](const ::testing::TestParamInfo<FaultCase>& test) { return test.param.name; });

// Load faults: the box names the file, and the lists, the working copies and
// the receiver's files stay exactly as they were.
class LoadFault : public ReceiverFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LoadFault, LeavesListsAndWorkingCopiesAsTheyWere) {
    const FaultCase& c = GetParam();
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
    // Each list differs from what the fixture files hold, FM by being empty, so a load that got
    // through even in part would show.
    startWith(SavedDrm, {{"AM", "603", "MW"}}, {}, {{"Fav", "603  kHz", "AM"}});
    const QVector<Records> lists = allRecords();
    const QMap<QString, QByteArray> copies = workingCopies();
    const QMap<QString, QByteArray> receiver = filesIn(m_receiver);
    FaultTarget target{files, volumes, receiverRoot(), book.context().listFilePath};
    c.inject(target);

    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();

    ExpectFailureBox(messages, c);
    EXPECT_EQ(allRecords(), lists);
    EXPECT_EQ(workingCopies(), copies);  // no temporary file left either
    // False for the cases whose fault removes or overwrites a receiver file itself, after the
    // snapshot was taken.
    if (c.receiverHasFiles) {
        EXPECT_EQ(filesIn(m_receiver), receiver);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Receiver, LoadFault,
    ::testing::Values(
        FaultCase{"ReceiverFileUnreadable",
                  [](FaultTarget& on) {
                      // List.ini still reads, so this also catches a load that takes over one file
                      // without the other.
                      on.files.failOn(FileOp::Read, "/rx/User.ini", "Input/output error");
                  },
                  "/rx/User\\.ini", "Input/output error"},
        // Unplugged between the check for the file and its copy.
        FaultCase{"ReceiverFileVanishes",
                  [](FaultTarget& on) {
                      on.files.fault = [](FileOp op,
                                          const QString& path) -> std::optional<QString> {
                          // The file goes away and no fault is returned, so the read itself fails
                          // on the missing file and gives the system's reason.
                          if (op == FileOp::Read && path.endsWith("/rx/List.ini"))
                              QFile::remove(path);
                          return std::nullopt;
                      };
                  },
                  "/rx/List\\.ini", "No such file or directory", false},
        // Random bytes would load as empty lists in place of the listener's.
        FaultCase{"ReceiverListIsNoListFile",
                  [](FaultTarget& on) {
                      WriteBytes(on.receiverRoot + "List.ini", "\x8f\x03Z\xc1 no list\r\n\xff");
                  },
                  "/rx/List\\.ini",
                  "The file is not a station list file: it holds no [Total] section", false},
        FaultCase{"ReceiverUserIsNoListFile",
                  [](FaultTarget& on) { WriteBytes(on.receiverRoot + "User.ini", "\x01\x02\x03"); },
                  "/rx/User\\.ini",
                  "The file is not a station list file: it holds no [Total], [LAST], [Version] "
                  "section",
                  false},
        FaultCase{"ProgramFolderFull",
                  [](FaultTarget& on) {
                      // Here the box names the temporary file itself, User.ini.load, where the
                      // write faults of a save name the file to be replaced.
                      on.files.failOn(FileOp::Write, "User.ini" + ReceiverLink::LoadTempSuffix,
                                      "No space left on device");
                  },
                  "/program/User\\.ini\\.load", "No space left on device"},
        FaultCase{"SecondWorkingCopyNotReplaced",
                  [](FaultTarget& on) {
                      // List.ini's replacement is let through, so if it came first its old content
                      // has to be back for the comparison to hold.
                      on.files.failOn(FileOp::Replace, "/program/User.ini", "Permission denied");
                  },
                  "/program/User\\.ini", "Permission denied"}),
    [](const ::testing::TestParamInfo<FaultCase>& test) { return test.param.name; });

}  // namespace
