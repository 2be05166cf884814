// Symbolic links: on the receiver they are refused, never followed; as the
// working copies they are followed to the end and stay links.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ReceiverFixture.h"
#include "receiver/ReceiverBackup.h"
#include "support/TestFiles.h"

namespace {

const Records OldDrm = {{"Old DRM", "7000", "00:00-01:00", "World"}};

class ReceiverLinks : public ReceiverFixture {
protected:
    void SetUp() override {
        ReceiverFixture::SetUp();
        startWith(OldDrm, {}, {}, {});
        putFixtureOnReceiver("List.ini", "List.ini");
        putFixtureOnReceiver("User.ini", "User.ini");
    }
    QString inProgram(const QString& name) const { return QDir(m_program).filePath(name); }
};

}  // namespace

// A List.ini or User.ini on the receiver that is a link could lead to any file
// of the computer: it is neither read (and backed up) nor written through.
TEST_F(ReceiverLinks, OnTheReceiverAreRefusedAndNeverFollowed) {
    QTemporaryDir elsewhere;
    const QString secret = elsewhere.filePath("secret.ini");
    const QByteArray secretBytes = ReadBytes(TestDataPath("receiver/List.ini"));
    for (const QString name : {"List.ini", "User.ini"}) {
        for (const bool save : {true, false}) {
            SCOPED_TRACE(testing::Message() << name.toStdString() << (save ? " save" : " load"));
            messages.clear();
            QFile::remove(onReceiver("List.ini"));
            QFile::remove(onReceiver("User.ini"));
            putFixtureOnReceiver("List.ini", "List.ini");
            putFixtureOnReceiver("User.ini", "User.ini");
            WriteBytes(secret, secretBytes);
            QFile::remove(onReceiver(name));
            ASSERT_TRUE(QFile::link(secret, onReceiver(name)));
            const QMap<QString, QByteArray> copies = workingCopies();
            const QVector<Records> lists = allRecords();

            if (save)
                ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
            else
                ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();

            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.lastText().toStdString(),
                      ("Can't copy file: " + onReceiver(name) +
                       "!It is a symbolic link; links on the receiver are never followed")
                          .toStdString());
            EXPECT_TRUE(QFileInfo(onReceiver(name)).isSymLink());
            EXPECT_EQ(ReadBytes(secret), secretBytes);
            EXPECT_EQ(allRecords(), lists);
            EXPECT_TRUE(ReceiverBackup::backupNames(m_program).isEmpty());
            EXPECT_FALSE(QFile::exists(onReceiver(ReceiverLink::ListTempName)));
            if (!save) {
                EXPECT_EQ(workingCopies(), copies);
            }
        }
    }
}

// List.ini -> mid.ini -> real.ini and User.ini -> real-user.ini in the program
// folder: a save sends the files the chains end at, a load replaces them, and
// every link stays a link.
TEST_F(ReceiverLinks, WorkingCopiesAsLinkChainsStayLinks) {
    const QString list = book.context().listFilePath, user = book.context().userFilePath;
    ASSERT_TRUE(QFile::rename(list, inProgram("real.ini")));
    ASSERT_TRUE(QFile::rename(user, inProgram("real-user.ini")));
    ASSERT_TRUE(QFile::link("real.ini", inProgram("mid.ini")));
    ASSERT_TRUE(QFile::link("mid.ini", list));
    ASSERT_TRUE(QFile::link(inProgram("real-user.ini"), user));
    const auto linksStay = [&] {
        for (const QString& path : {list, inProgram("mid.ini"), user})
            EXPECT_TRUE(QFileInfo(path).isSymLink()) << path.toStdString();
    };

    book.list(ListKind::AM).append({"Medium", "603", "MW"});
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    linksStay();
    EXPECT_EQ(ReadBytes(onReceiver("List.ini")), ReadBytes(inProgram("real.ini")));
    EXPECT_EQ(ReadBytes(onReceiver("User.ini")), ReadBytes(inProgram("real-user.ini")));
    EXPECT_TRUE(ReadBytes(inProgram("real.ini")).contains("[0AMSchedule]\r\nFrequency=603\r\n"));

    putFixtureOnReceiver("List.ini", "List.ini");
    putFixtureOnReceiver("User.ini", "User.ini");
    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();
    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    linksStay();
    EXPECT_EQ(allRecords(),
              (QVector<Records>{ReceiverDrm(), {}, ReceiverFm(), ReceiverFavourites()}));
    EXPECT_TRUE(ReadBytes(inProgram("real.ini")).startsWith("\xFF\xFE"));
    // No temporary left beside the files the chains end at.
    EXPECT_EQ(workingCopies().keys(),
              (QStringList{"List.ini", "User.ini", "mid.ini", "real-user.ini", "real.ini"}));
}
