#include <QFile>

#include "ReceiverFixture.h"
#include "receiver/ReceiverMemory.h"
#include "receiver/VolumeIdentity.h"
#include "support/TestFiles.h"

namespace {

// A receiver that remembers in a file of the fixture's folder.
class RememberingReceiver : public ReceiverFixture {
protected:
    void SetUp() override {
        ReceiverFixture::SetUp();
        memoryFile = m_temp.filePath(QStringLiteral("state/tunebook/receivers.json"));
        memory = ReceiverMemory(memoryFile);
        link.setMemory(&memory);
        startWith(ReceiverDrm(), {}, ReceiverFm(), ReceiverFavourites());
    }
    void putBothOnReceiver() {
        putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
        putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
    }
    MountedVolume receiverVolume() const { return {receiverRoot(), ReceiverDiskSize, true, true}; }

    QString memoryFile;
    ReceiverMemory memory{QString()};
};

TEST_F(RememberingReceiver, LoadAndSaveRecordWhatTheReceiverHeldAndAChangeElsewhereShows) {
    putBothOnReceiver();
    // Never seen: nothing remembered, so nothing to have changed.
    ReceiverLook first = link.lookAtReceiver();
    ASSERT_TRUE(first.outcome.done());
    EXPECT_FALSE(first.remembered);
    EXPECT_FALSE(first.changedElsewhere());

    ASSERT_TRUE(link.reloadFromReceiver(book).done());
    const ReceiverLook afterLoad = link.lookAtReceiver();
    ASSERT_TRUE(afterLoad.remembered);
    EXPECT_FALSE(afterLoad.changedElsewhere());
    EXPECT_FALSE(afterLoad.remembered->savedUtc.isValid());
    EXPECT_EQ(afterLoad.remembered->listFingerprint,
              ReceiverMemory::fingerprint(ReadBytes(onReceiver(QStringLiteral("List.ini")))));

    // A file gone is no change: the save loses nothing of it.
    const QByteArray user = ReadBytes(onReceiver(QStringLiteral("User.ini")));
    QFile::remove(onReceiver(QStringLiteral("User.ini")));
    EXPECT_FALSE(link.lookAtReceiver().changedElsewhere());
    WriteBytes(onReceiver(QStringLiteral("User.ini")), user);

    // The receiver's own scan stores a station: the bytes differ from the memory.
    QByteArray changed = ReadBytes(onReceiver(QStringLiteral("List.ini")));
    changed.replace("Radio B", "Radio C");
    WriteBytes(onReceiver(QStringLiteral("List.ini")), changed);
    const ReceiverLook elsewhere = link.lookAtReceiver();
    EXPECT_TRUE(elsewhere.changedElsewhere());
    EXPECT_EQ(elsewhere.files.list, changed);

    // A save writes over it and remembers what it wrote, with the time.
    ASSERT_TRUE(link.sendToReceiver(book).done());
    const ReceiverLook afterSave = link.lookAtReceiver();
    EXPECT_FALSE(afterSave.changedElsewhere());
    EXPECT_TRUE(afterSave.remembered->savedUtc.isValid());
    EXPECT_EQ(afterSave.remembered->rootPath, receiverRoot());

    // Kept across runs: another memory over the same file knows it.
    ReceiverMemory again(memoryFile);
    EXPECT_EQ(again.recall(link.receiverKey(receiverVolume())), afterSave.remembered);
}

TEST_F(RememberingReceiver, WithoutAMemoryNothingIsKeptAndNothingChangedElsewhere) {
    link.setMemory(nullptr);
    putBothOnReceiver();
    ASSERT_TRUE(link.reloadFromReceiver(book).done());
    WriteBytes(onReceiver(QStringLiteral("List.ini")), QByteArray("[Total]\r\ndrmnumber=0\r\n"));
    const ReceiverLook look = link.lookAtReceiver();
    EXPECT_TRUE(look.outcome.done());
    EXPECT_FALSE(look.changedElsewhere());
    EXPECT_FALSE(QFile::exists(memoryFile));
}

// What the memory file may hold from outside: anything unreadable is set
// aside and forgotten, never fatal, and the next write starts afresh.
TEST_F(RememberingReceiver, ABadMemoryFileIsSetAsideAndForgotten) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"not JSON", "this is no memory"},
        {"JSON of another shape", "[1, 2, 3]"},
        {"a huge file", QByteArray(ReceiverMemory::MaxFileBytes + 1, ' ')},
    };
    putBothOnReceiver();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir().mkpath(QFileInfo(memoryFile).absolutePath());
        WriteBytes(memoryFile, c.bytes);
        EXPECT_FALSE(memory.recall(link.receiverKey(receiverVolume())));
        EXPECT_FALSE(QFile::exists(memoryFile));
        EXPECT_EQ(ReadBytes(memoryFile + QStringLiteral(".bad")), c.bytes);
        ASSERT_TRUE(link.reloadFromReceiver(book).done());
        EXPECT_TRUE(link.lookAtReceiver().remembered);
        QFile::remove(memoryFile);
    }
}

TEST(ReceiverMemory, KeepsTheNewestReceiversAndDropsBrokenEntries) {
    QTemporaryDir temp;
    ReceiverMemory memory(temp.filePath(QStringLiteral("receivers.json")));
    const QDateTime start(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    for (int i = 0; i < ReceiverMemory::KeptReceivers + 3; ++i)
        ASSERT_EQ(memory.remember(QStringLiteral("path:/media/rx%1").arg(i), {}, "list", "user",
                                  start.addSecs(i), i % 2 == 0),
                  std::nullopt);
    const QVector<RememberedReceiver> all = memory.all();
    ASSERT_EQ(all.size(), ReceiverMemory::KeptReceivers);
    EXPECT_EQ(all.front().key,
              QStringLiteral("path:/media/rx%1").arg(ReceiverMemory::KeptReceivers + 2));
    EXPECT_FALSE(memory.recall(QStringLiteral("path:/media/rx0")));
    EXPECT_FALSE(memory.recall(QStringLiteral("path:/media/rx2")));

    const auto parsed = ReceiverMemory::parse(
        R"({"receivers": [{"key": "a", "list": "00", "user": "00", "seen": "2026-12-01T10:00:00Z"},
                          {"key": "b", "seen": "2026-12-01T10:00:00Z"}, 7]})");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->isEmpty());
}

TEST(ReceiverKey, TheVolumesUuidThenItsLabelWithItsSizeElseItsMountPath) {
    EXPECT_EQ(ReceiverKey({QStringLiteral("1A2B-3C4D"), QStringLiteral("RX60")}, 1022976,
                          QStringLiteral("/media/a/")),
              QStringLiteral("uuid:1A2B-3C4D/1022976"));
    EXPECT_EQ(ReceiverKey({{}, QStringLiteral("RX60")}, 1022976, QStringLiteral("/media/a/")),
              QStringLiteral("label:RX60/1022976"));
    EXPECT_EQ(ReceiverKey({}, 1022976, QStringLiteral("/media/a/")),
              QStringLiteral("path:/media/a"));
}

// Two volumes of the receiver's size: the link writes to neither until one is
// chosen, then to that one only, while it stays mounted.
TEST_F(RememberingReceiver, SeveralReceiversAreNeverWrittenUnchosen) {
    const QString other = m_temp.filePath(QStringLiteral("rx2"));
    ASSERT_TRUE(QDir().mkpath(other));
    volumes.add(other, ReceiverDiskSize);
    EXPECT_TRUE(link.receiverChoiceNeeded());
    const TransferOutcome refused = link.sendToReceiver(book);
    EXPECT_EQ(refused.kind, TransferOutcome::Kind::SeveralReceivers);
    EXPECT_EQ(refused.roots, QStringList({receiverRoot(), other + QLatin1Char('/')}));
    EXPECT_TRUE(filesIn(m_receiver).isEmpty());
    EXPECT_TRUE(filesIn(other).isEmpty());

    link.chooseReceiver(other);
    EXPECT_FALSE(link.receiverChoiceNeeded());
    ASSERT_TRUE(link.sendToReceiver(book).done());
    EXPECT_TRUE(filesIn(m_receiver).isEmpty());
    EXPECT_EQ(filesIn(other).keys(), QStringList({"List.ini", "User.ini"}));

    // The chosen one unplugged: the one left is used without a question, and
    // the choice is gone when the other comes back.
    volumes.presented.removeLast();
    EXPECT_FALSE(link.receiverChoiceNeeded());
    EXPECT_TRUE(link.lookAtReceiver().outcome.done());
    EXPECT_EQ(link.receiverRoot(), receiverRoot());
    volumes.add(other, ReceiverDiskSize);
    EXPECT_TRUE(link.receiverChoiceNeeded());
}

}  // namespace
