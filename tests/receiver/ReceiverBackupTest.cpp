#include <QFile>

#include "ReceiverFixture.h"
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
};

TEST_F(ReceiverBackups, EachSaveKeepsTheFilesItReplaces) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));

    ListCommands(book, window, link, {}).saveToReceiver();
    const QByteArray firstList = ReadBytes(onReceiver("List.ini"));
    book.list(ListKind::AM).append({"Medium", "603", "MW"});
    ListCommands(book, window, link, {}).saveToReceiver();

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
    ListCommands(book, window, link, {}).saveToReceiver();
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

    ListCommands(book, window, clocked, {}).saveToReceiver();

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

    ListCommands(book, window, stopped, {}).saveToReceiver();
    ListCommands(book, window, stopped, {}).saveToReceiver();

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

    ListCommands(book, window, link, {}).saveToReceiver();
    ListCommands(book, window, link, {}).saveToReceiver();
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(ReceiverBackup::backupNames(m_program).size(), 1);

    files.fault = {};
    ListCommands(book, window, link, {}).saveToReceiver();
    EXPECT_EQ(messages.count(), 2) << messages.lastText().toStdString();
    EXPECT_EQ(ReceiverBackup::backupNames(m_program).size(), 1);
    ListCommands(book, window, link, {}).saveToReceiver();  // replaces what the last save wrote
    EXPECT_EQ(ReceiverBackup::backupNames(m_program).size(), 2);
}

}  // namespace
