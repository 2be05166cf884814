#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ReceiverFixture.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverBackup.h"
#include "support/TestFiles.h"

namespace {

class ReceiverBackups : public ReceiverFixture {
protected:
    void SetUp() override {
        ReceiverFixture::SetUp();
        startWith({{"Radio A", "3995", "06:00-07:00", "Europe"}}, {}, {}, {});
    }
    QString backupFile(const QString& folder, const QString& name) const {
        return QDir(ReceiverBackup::backupsFolder(m_program)).filePath(folder + "/" + name);
    }
    QString inBackups(const QString& name) const {
        return QDir(ReceiverBackup::backupsFolder(m_program)).filePath(name);
    }
    // KeptBackups real backups of 2025, each holding a List.ini, so that the
    // next save prunes the oldest.
    QStringList fillBackups() {
        QStringList names;
        for (int i = 0; i < ReceiverBackup::KeptBackups; ++i) {
            names.append(QStringLiteral("20250101-000000-%1").arg(i, 3, 10, QLatin1Char('0')));
            EXPECT_TRUE(QDir().mkpath(inBackups(names.last())));
            WriteBytes(backupFile(names.last(), "List.ini"), "kept");
        }
        return names;
    }
    // Saves with a list that differs each time, so that every save keeps a
    // new backup of what the one before it wrote.
    void saveChanged(int n) {
        book.list(ListKind::AM).append({QStringLiteral("Medium %1").arg(n), "603", "MW"});
        ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    }
};

// Folders and files outside the backups folder that pruning must never reach.
class Elsewhere {
public:
    Elsewhere() {
        for (const char* name : {"List.ini", "User.ini", "other.txt"})
            WriteBytes(m_dir.filePath(name), QByteArray("outside ") + name);
    }
    QString path() const { return m_dir.path(); }
    QString file(const char* name) const { return m_dir.filePath(name); }
    QMap<QString, QByteArray> contents() const {
        QMap<QString, QByteArray> all;
        for (const QString& name : QDir(path()).entryList(QDir::Files | QDir::Hidden))
            all.insert(name, ReadBytes(m_dir.filePath(name)));
        return all;
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(ReceiverBackups, EachSaveKeepsTheFilesItReplaces) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));

    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    const QByteArray firstList = ReadBytes(onReceiver("List.ini"));
    book.list(ListKind::AM).append({"Medium", "603", "MW"});
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();

    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    const QStringList names = ReceiverBackup::backupNames(m_program);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(ReadBytes(backupFile(names[0], "List.ini")),
              ReadBytes(TestDataPath("receiver/List.ini")));
    EXPECT_EQ(ReadBytes(backupFile(names[0], "User.ini")),
              ReadBytes(TestDataPath("receiver/User.ini")));
    EXPECT_EQ(ReadBytes(backupFile(names[1], "List.ini")), firstList);
    EXPECT_NE(ReadBytes(onReceiver("List.ini")), firstList);
}

TEST_F(ReceiverBackups, NothingToKeepFromAnEmptyReceiver) {
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_TRUE(ReceiverBackup::backupNames(m_program).isEmpty());
    EXPECT_EQ(filesIn(m_receiver).keys(), (QStringList{"List.ini", "User.ini"}));
}

TEST_F(ReceiverBackups, KeepsTheNewestTwentyAndLeavesOtherFoldersAlone) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    const QString parent = ReceiverBackup::backupsFolder(m_program);
    QStringList old;
    for (int i = 0; i < ReceiverBackup::KeptBackups; ++i) {
        old.append(QStringLiteral("20250101-000000-%1").arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_TRUE(QDir().mkpath(parent + "/" + old.last()));
    }
    ASSERT_TRUE(QDir().mkpath(parent + "/mine"));
    ReceiverLink clocked(volumes, files, [] {
        return QDateTime(QDate(2026, 12, 18), QTime(10, 30, 5, 250), Qt::UTC);
    });

    ListCommands(book, window, RecordedMessages(), clocked, {}).saveToReceiver();

    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    const QStringList expected = old.mid(1) + QStringList{"20261218-103005-250"};
    EXPECT_EQ(ReceiverBackup::backupNames(m_program), expected);
    EXPECT_TRUE(QDir(parent + "/mine").exists());
    EXPECT_EQ(ReadBytes(backupFile("20261218-103005-250", "List.ini")),
              ReadBytes(TestDataPath("receiver/List.ini")));
    EXPECT_FALSE(QFile::exists(backupFile("20261218-103005-250", "User.ini")));
}

// A clock set back, or two saves in one millisecond, must not give a name
// older than the newest backup, which pruning would then remove first.
TEST_F(ReceiverBackups, NamesKeepRisingWhenTheClockDoesNot) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    ReceiverLink stopped(volumes, files, [] {
        return QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59, 999), Qt::UTC);
    });

    ListCommands(book, window, RecordedMessages(), stopped, {}).saveToReceiver();
    ListCommands(book, window, RecordedMessages(), stopped, {}).saveToReceiver();

    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(ReceiverBackup::backupNames(m_program),
              (QStringList{"20261218-235959-999", "20261219-000000-000"}));
}

// Saves that keep failing must not push the useful backups out one by one.
TEST_F(ReceiverBackups, AFailedSaveRepeatedAddsNoSecondCopy) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
    files.fault = [](FileOp op, const QString& path) -> std::optional<QString> {
        if (op == FileOp::Write && path.endsWith(ReceiverLink::ListTempName))
            return QStringLiteral("Read-only file system");
        return std::nullopt;
    };

    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(ReceiverBackup::backupNames(m_program).size(), 1);

    files.fault = {};
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    EXPECT_EQ(messages.count(), 2) << messages.lastText().toStdString();
    EXPECT_EQ(ReceiverBackup::backupNames(m_program).size(), 1);
    ListCommands(book, window, RecordedMessages(), link, {})
        .saveToReceiver();  // replaces what the last save wrote
    EXPECT_EQ(ReceiverBackup::backupNames(m_program).size(), 2);
}

// Entries named like backups that lead out of the backups folder, the oldest
// of all, with pruning due on every save: neither they nor what they lead to
// are touched, however many saves go by.
TEST_F(ReceiverBackups, PruningNeverFollowsALinkNamedLikeABackup) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    const QStringList old = fillBackups();
    Elsewhere folder, file;
    const QMap<QString, QByteArray> folderBefore = folder.contents();
    const QMap<QString, QByteArray> fileBefore = file.contents();
    ASSERT_TRUE(QFile::link(folder.path(), inBackups("20190101-000000-000")));
    ASSERT_TRUE(QFile::link(file.file("List.ini"), inBackups("20190101-000000-001")));

    for (int n = 0; n < 25; ++n) {
        saveChanged(n);
        ASSERT_EQ(messages.count(), 0) << n << messages.lastText().toStdString();
    }

    EXPECT_EQ(folder.contents(), folderBefore);
    EXPECT_EQ(file.contents(), fileBefore);
    for (const char* name : {"20190101-000000-000", "20190101-000000-001"})
        EXPECT_TRUE(QFileInfo(inBackups(name)).isSymLink()) << name;
    const QStringList names = ReceiverBackup::backupNames(m_program);
    EXPECT_EQ(names.size(), ReceiverBackup::KeptBackups);
    EXPECT_FALSE(names.contains(old.last()));  // all of 2025 pruned
}

// Inside a real backup folder only List.ini and User.ini go: a link among
// them is unlinked, not followed; anything else keeps the folder.
TEST_F(ReceiverBackups, PruningRemovesOnlyTheFilesABackupHolds) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    const QStringList old = fillBackups();
    Elsewhere outside;
    const QMap<QString, QByteArray> outsideBefore = outside.contents();
    // The two oldest go with the next two saves.
    ASSERT_TRUE(QFile::link(outside.file("User.ini"), backupFile(old[0], "User.ini")));
    WriteBytes(backupFile(old[0], "notes.txt"), "mine");
    ASSERT_TRUE(QDir().mkpath(backupFile(old[1], "User.ini/inside")));
    ASSERT_TRUE(QFile::link(outside.path(), backupFile(old[1], "List.ini.d")));

    saveChanged(0);
    saveChanged(1);
    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();

    EXPECT_EQ(outside.contents(), outsideBefore);
    EXPECT_EQ(
        QDir(inBackups(old[0])).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        QStringList{"notes.txt"});
    EXPECT_EQ(ReadBytes(backupFile(old[0], "notes.txt")), "mine");
    EXPECT_EQ(
        QDir(inBackups(old[1])).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        (QStringList{"List.ini.d", "User.ini"}));
    EXPECT_TRUE(QFileInfo::exists(backupFile(old[1], "User.ini/inside")));
    // Folders left so count for nothing: the newest KeptBackups stay, and the
    // next clean one goes whole.
    EXPECT_TRUE(QFileInfo::exists(inBackups(old[2])));
    saveChanged(2);
    EXPECT_FALSE(QFileInfo::exists(inBackups(old[2])));
    EXPECT_TRUE(QFileInfo::exists(inBackups(old[3])));
}

// A backups folder that is not a folder of ours stops the save before the
// receiver is touched; what it leads to is left as it was.
TEST_F(ReceiverBackups, ABackupsFolderThatIsNoFolderStopsTheSave) {
    struct Case {
        const char* name;
        bool link;  // else a plain file
        const char* reason;
    };
    const Case cases[] = {
        {"a link to a folder", true, "The backups folder is a symbolic link"},
        {"a file", false, "The backups folder is not a folder"},
    };
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const QString backups = ReceiverBackup::backupsFolder(m_program);
        Elsewhere outside;
        if (c.link)
            ASSERT_TRUE(QFile::link(outside.path(), backups));
        else
            WriteBytes(backups, "not a folder");
        const QMap<QString, QByteArray> outsideBefore = outside.contents();
        const QMap<QString, QByteArray> receiverBefore = filesIn(m_receiver);

        saveChanged(0);

        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastText().toStdString(),
                  ("Can't copy file: " + backups + "!" + c.reason).toStdString());
        EXPECT_EQ(filesIn(m_receiver), receiverBefore);
        EXPECT_EQ(outside.contents(), outsideBefore);
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
        EXPECT_TRUE(ReceiverBackup::backupNames(m_program).isEmpty());
        EXPECT_EQ(QFileInfo(backups).isSymLink(), c.link);
        ASSERT_TRUE(QFile::remove(backups));
    }
}

// The newest backup is compared through the same door: a List.ini there that
// is a link to a copy of the receiver's file is no copy, and is not followed.
TEST_F(ReceiverBackups, TheNewestBackupIsComparedWithoutFollowingLinks) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    Elsewhere outside;
    WriteBytes(outside.file("List.ini"), ReadBytes(onReceiver("List.ini")));
    const QString newest = "20250101-000000-000";
    ASSERT_TRUE(QDir().mkpath(inBackups(newest)));
    ASSERT_TRUE(QFile::link(outside.file("List.ini"), backupFile(newest, "List.ini")));

    saveChanged(0);

    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(ReceiverBackup::backupNames(m_program).size(), 2);
}

}  // namespace

// Names keep their fixed width whatever the clock or what the folder holds:
// a year-9999 backup, a clock past it, and entries the program did not make
// (a file, a name that is no time) never push the next name out of the width.
TEST(ReceiverBackupNames, KeepTheirWidthWhateverTheClockOrTheFolder) {
    const struct {
        const char* name;
        QStringList folders;  // real backup folders there before
        QStringList files;    // plain files with a backup's name
        QDateTime now;
        QString expected;
    } cases[] = {
        {"after a year-9999 backup",
         {"99991231-235959-999"},
         {},
         QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8), Qt::UTC),
         "20260304-050607-008"},
        {"a clock past the width",
         {},
         {},
         QDateTime(QDate(12000, 1, 1), QTime(0, 0), Qt::UTC),
         "99991231-235959-999"},
        {"a clock past the width and the last name taken",
         {"99991231-235959-999"},
         {},
         QDateTime(QDate(12000, 1, 1), QTime(0, 0), Qt::UTC),
         ""},
        {"a later file decides nothing",
         {"20260101-000000-000"},
         {"20270101-000000-000"},
         QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8), Qt::UTC),
         "20260304-050607-008"},
        {"a name that is no time decides nothing",
         {"20261399-000000-000"},
         {},
         QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8), Qt::UTC),
         "20260304-050607-008"},
        {"a file where the name falls is stepped over",
         {},
         {"20260304-050607-008"},
         QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8), Qt::UTC),
         "20260304-050607-009"},
        {"still rising past a real backup",
         {"20260304-050607-008"},
         {},
         QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8), Qt::UTC),
         "20260304-050607-009"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir program;
        const QString backups = ReceiverBackup::backupsFolder(program.path());
        for (const QString& folder : c.folders) ASSERT_TRUE(QDir().mkpath(backups + "/" + folder));
        ASSERT_TRUE(QDir().mkpath(backups));
        for (const QString& file : c.files) WriteBytes(backups + "/" + file, "not ours");
        LocalFileStore store;
        const std::optional<FileFailure> failure =
            ReceiverBackup(store).store(program.path(), {{"List.ini", "new"}}, c.now);
        QStringList expected = c.folders;
        if (c.expected.isEmpty()) {
            EXPECT_NE(failure, std::nullopt);
        } else {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(ReadBytes(backups + "/" + c.expected + "/List.ini"), "new");
            expected.append(c.expected);
        }
        expected.removeAll("20261399-000000-000");
        expected.sort();
        QStringList names = ReceiverBackup::backupNames(program.path());
        names.removeAll("20261399-000000-000");
        EXPECT_EQ(names, expected);
        for (const QString& name : names) EXPECT_EQ(name.size(), 19) << name.toStdString();
    }
}
