// Save To Receiver against disks that are really full (tmpfs, ENOSPC from the
// kernel), the program folder's or the receiver's, at each step of the save.
// The receiver is presented by a fake volume list, so its size is free and no
// real receiver search can find it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <memory>

#include "FakeVolumeSource.h"
#include "FaultyFileStore.h"
#include "commands/ListCommands.h"
#include "files/ListFileWriter.h"
#include "files/WorkingCopy.h"
#include "model/StationBook.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/ReceiverBackup.h"
#include "receiver/ReceiverLink.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/SmallVolume.h"
#include "support/TestFiles.h"

namespace {

using Records = QVector<StationRecord>;

// Every file on a volume but the filler, by name.
QMap<QString, QByteArray> filesOn(const SmallVolume& volume) {
    QMap<QString, QByteArray> files;
    const QStringList names =
        QDir(volume.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names)
        if (name != QFileInfo(volume.fillerPath()).fileName())
            files.insert(name, ReadBytes(volume.filePath(name)));
    return files;
}

void fill(StationBook& book, int drm, int favourites, const QString& tag) {
    for (ListKind kind : AllListKinds) book.list(kind).removeAll();
    for (int i = 0; i < drm; ++i)
        book.list(ListKind::DRM)
            .append(StationRecord(tag + " DRM " + QString::number(i), QString::number(3955 + i),
                                  "06:00-07:00", "Europe and the Middle East"));
    for (int i = 0; i < favourites; ++i)
        book.list(ListKind::Favourite)
            .append(StationRecord(tag + " favourite with a long name " + QString::number(i),
                                  "603  kHz", "AM"));
}

// A program folder and a receiver, each on a small disk of its own.
class SaveOnFullDisks : public testing::Test {
protected:
    void SetUp() override {
        for (const SmallVolume* disk : {&m_program, &m_receiver}) {
            if (!disk->skipReason().isEmpty()) GTEST_SKIP() << disk->skipReason().toStdString();
        }
        book.setProgramFolder(m_program.path());
        volumes.add("/", 250'000'000'000);
        volumes.add(receiverRoot(), ReceiverDiskSize);
    }
    QString receiverRoot() const { return m_receiver.path() + "/"; }
    // The working copies as start-up leaves them (UTF-16LE).
    void startWith(int drm, int favourites, const QString& tag) {
        fill(book, drm, favourites, tag);
        ASSERT_TRUE(WriteListFiles(book).isEmpty());
        ASSERT_EQ(ConvertWorkingCopyToUtf16(book.context().listFilePath), std::nullopt);
        ASSERT_EQ(ConvertWorkingCopyToUtf16(book.context().userFilePath), std::nullopt);
    }
    // The receiver holds what a save of these lists would put there.
    void receiverHolds(int drm, int favourites) {
        StationBook other;
        fill(other, drm, favourites, "Receiver");
        WriteBytes(receiverRoot() + "List.ini", ComposeListFile(other));
        WriteBytes(receiverRoot() + "User.ini", ComposeUserFile(other));
    }
    QVector<Records> allRecords() const {
        QVector<Records> result;
        for (ListKind kind : AllListKinds) result.append(book.list(kind).records());
        return result;
    }

    SmallVolume m_program{1024 * 1024};
    SmallVolume m_receiver{1024 * 1024};
    FakeVolumeSource volumes;
    FaultyFileStore files;
    StationBook book;
    FakeListWindow window{book};
    MessageRecorder messages;
    ReceiverLink link{volumes, files};
};

}  // namespace

// Two saves (so that the newest backup equals the receiver's files), a full
// program folder, a third save: it stops at the working copies with their
// message, and the receiver's files stay byte for byte.
TEST_F(SaveOnFullDisks, AFullProgramFolderNeverReachesTheReceiver) {
    receiverHolds(5, 5);
    startWith(20, 40, "First");
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    fill(book, 20, 40, "Second");
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    ASSERT_EQ(ReceiverBackup::backupNames(m_program.path()).size(), 2);
    const QMap<QString, QByteArray> receiver = filesOn(m_receiver);
    const QMap<QString, QByteArray> copies = filesOn(m_program);
    ASSERT_TRUE(receiver.value("List.ini").contains("Second DRM 19"));

    ASSERT_TRUE(m_program.fill());
    fill(book, 25, 40, "Third");
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();

    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(),
              "Can't write file: " + book.context().listFilePath + "!No space left on device");
    EXPECT_EQ(filesOn(m_receiver), receiver);
    EXPECT_EQ(filesOn(m_program), copies);
}

// The program folder fills at each step of the save in turn: List.ini,
// User.ini, the backup of the receiver's files. Whatever step it is, the
// receiver is not touched and the box names the file.
TEST_F(SaveOnFullDisks, AProgramFolderFullAtEachStep) {
    startWith(1, 0, "Old");
    receiverHolds(300, 100);
    const QByteArray list16 = ReadBytes(book.context().listFilePath);
    const QByteArray user16 = ReadBytes(book.context().userFilePath);
    fill(book, 1, 150, "New");
    const qint64 list8 = SmallVolume::pages(ComposeListFile(book).size());
    const qint64 user8 = SmallVolume::pages(ComposeUserFile(book).size());
    const qint64 oldList = SmallVolume::pages(list16.size());
    const qint64 oldUser = SmallVolume::pages(user16.size());
    const qint64 backup = SmallVolume::pages(ReadBytes(receiverRoot() + "List.ini").size()) +
                          SmallVolume::pages(ReadBytes(receiverRoot() + "User.ini").size());
    // Sizes chosen so each step below is the first one without room.
    ASSERT_GT(user8, oldList);
    ASSERT_GT(backup, oldList + oldUser);

    const QMap<QString, QByteArray> receiver = filesOn(m_receiver);
    const struct {
        const char* step;
        qint64 pagesLeft;
        QString path;  // pattern of the path the box names
        const char* prefix;
        bool listWritten;
        bool userWritten;
    } cases[] = {
        {"List.ini", 0, QRegularExpression::escape(book.context().listFilePath),
         "Can't write file: ", false, false},
        {"User.ini", list8, QRegularExpression::escape(book.context().userFilePath),
         "Can't write file: ", true, false},
        {"backup", list8 + user8,
         QRegularExpression::escape(m_program.path()) +
             "/backups/\\d{8}-\\d{6}-\\d{3}/(List|User)\\.ini",
         "Can't copy file: ", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        messages.clear();
        m_program.removeFiller();
        WriteBytes(book.context().listFilePath, list16);
        WriteBytes(book.context().userFilePath, user16);
        const QVector<Records> lists = allRecords();
        ASSERT_TRUE(m_program.fill(c.pagesLeft * SmallVolume::PageSize));

        ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();

        ASSERT_EQ(messages.count(), 1);
        const QRegularExpression box("^" + QRegularExpression::escape(c.prefix) + c.path +
                                     "!No space left on device$");
        EXPECT_TRUE(box.match(messages.lastText()).hasMatch()) << messages.lastText().toStdString();
        EXPECT_EQ(filesOn(m_receiver), receiver);
        EXPECT_EQ(allRecords(), lists);
        EXPECT_EQ(ReadBytes(book.context().listFilePath),
                  c.listWritten ? ComposeListFile(book) : list16);
        EXPECT_EQ(ReadBytes(book.context().userFilePath),
                  c.userWritten ? ComposeUserFile(book) : user16);
        // No half-written backup that could pass for a whole one later.
        EXPECT_TRUE(ReceiverBackup::backupNames(m_program.path()).isEmpty());
    }
}

// The receiver fills before the save and while its second file is written:
// its old files stay byte for byte, and no temporary is left on it.
TEST_F(SaveOnFullDisks, AReceiverFullAtEachStep) {
    startWith(10, 10, "Old");
    receiverHolds(5, 5);
    fill(book, 200, 100, "New");
    const QMap<QString, QByteArray> receiver = filesOn(m_receiver);
    const struct {
        const char* step;
        bool fullBefore;
        QString fillsAt;  // the write just before which the disk fills
        const char* named;
    } cases[] = {
        {"before the save", true, {}, "List.ini"},
        {"during the first file", false, ReceiverLink::ListTempName, "List.ini"},
        {"during the second file", false, ReceiverLink::UserTempName, "User.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        messages.clear();
        m_receiver.removeFiller();
        if (c.fullBefore) {
            ASSERT_TRUE(m_receiver.fill());
        }
        SmallVolume* disk = &m_receiver;
        const QString fillsAt = c.fillsAt;
        files.fault = [disk, fillsAt](FileOp op, const QString& path) -> std::optional<QString> {
            if (op == FileOp::Write && !fillsAt.isEmpty() && path.endsWith(fillsAt)) disk->fill();
            return std::nullopt;  // the real write meets the full disk
        };

        ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();

        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastText(),
                  "Can't copy file: " + receiverRoot() + c.named + "!No space left on device");
        EXPECT_EQ(filesOn(m_receiver), receiver);
        // The working copies were regenerated first and stay so.
        EXPECT_EQ(ReadBytes(book.context().listFilePath), ComposeListFile(book));
    }
    files.fault = {};
    m_receiver.removeFiller();
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    EXPECT_EQ(messages.count(), 1) << messages.lastText().toStdString();
    EXPECT_EQ(ReadBytes(receiverRoot() + "List.ini"), ComposeListFile(book));
}

// Load From Receiver into a program folder that fills at each step: the copy
// of List.ini, its conversion, the copy of User.ini. The lists and the working
// copies stay as they were, and no temporary is left.
TEST_F(SaveOnFullDisks, ALoadIntoAFullProgramFolderChangesNothing) {
    startWith(3, 3, "Old");
    receiverHolds(2, 120);
    const QVector<Records> lists = allRecords();
    const QMap<QString, QByteArray> copies = filesOn(m_program);
    const qint64 list = SmallVolume::pages(ReadBytes(receiverRoot() + "List.ini").size());
    const qint64 list16 = SmallVolume::pages(2 * ReadBytes(receiverRoot() + "List.ini").size());
    const qint64 user = SmallVolume::pages(ReadBytes(receiverRoot() + "User.ini").size());
    ASSERT_GT(user, list);
    const struct {
        const char* step;
        qint64 pagesLeft;
        QString named;
    } cases[] = {
        {"copying List.ini", 0, book.context().listFilePath + ReceiverLink::LoadTempSuffix},
        {"converting List.ini", list, book.context().listFilePath + ReceiverLink::LoadTempSuffix},
        {"copying User.ini", list + list16,
         book.context().userFilePath + ReceiverLink::LoadTempSuffix},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        messages.clear();
        m_program.removeFiller();
        ASSERT_TRUE(m_program.fill(c.pagesLeft * SmallVolume::PageSize));
        ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastText(), "Can't copy file: " + c.named + "!No space left on device");
        EXPECT_EQ(allRecords(), lists);
        EXPECT_EQ(filesOn(m_program), copies);
    }
}
