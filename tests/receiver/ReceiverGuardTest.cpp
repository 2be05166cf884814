#include <QFile>

#include "ReceiverFixture.h"
#include "receiver/ReceiverBackup.h"
#include "receiver/ReceiverComparison.h"
#include "receiver/ReceiverMemory.h"
#include "support/TestFiles.h"

namespace {

const QString ElsewhereTitle = QStringLiteral("The receiver was changed elsewhere since ");

// The window's commands over a receiver the program remembers: the lists were
// loaded from it, and then the receiver's own scan stored a station.
class ChangedElsewhere : public ReceiverFixture {
protected:
    void SetUp() override {
        ReceiverFixture::SetUp();
        link.setMemory(&memory);
        startWith({}, {}, {}, {});
        putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
        putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
    }
    // Loads, then adds a DRM station on the receiver behind the program's back.
    void loadThenChangeElsewhere() {
        commands.loadFromReceiver();
        ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
        QByteArray bytes = ReadBytes(onReceiver(QStringLiteral("List.ini")));
        ASSERT_TRUE(bytes.contains("drmnumber=3"));
        bytes.replace("drmnumber=3", "drmnumber=4");
        bytes.replace("[0DRMSchedule]",
                      "[3DRMSchedule]\r\nFrequency=9999\r\nProgramme=Scanned\r\n"
                      "StartStopTimeUTC=00:00-24:00\r\nTarget=Here\r\n\r\n[0DRMSchedule]");
        WriteBytes(onReceiver(QStringLiteral("List.ini")), bytes);
        changed = bytes;
    }
    // The window's own edit, which a save would write.
    void editInWindow() { book.list(ListKind::AM).appendRecords({{"New AM", "1000", "MW"}}); }
    int backups() const { return static_cast<int>(ReceiverBackup::backupNames(m_program).size()); }

    ReceiverMemory memory{m_temp.filePath(QStringLiteral("state/receivers.json"))};
    ListCommands commands{book, window, RecordedMessages(), link, {}};
    QByteArray changed;
};

TEST_F(ChangedElsewhere, SaveShowsTheComparisonFirstAndCancelWritesNothing) {
    loadThenChangeElsewhere();
    editInWindow();
    const QMap<QString, QByteArray> copies = workingCopies();
    messages.answerNext(MessageAnswer::Cancel);

    commands.saveToReceiver();

    ASSERT_EQ(messages.count(), 1);
    const MessageRequest& asked = messages.shown().front();
    EXPECT_TRUE(asked.title.startsWith(ElsewhereTitle)) << asked.title.toStdString();
    EXPECT_EQ(asked.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(asked.yesCaption, QStringLiteral("Save &Anyway"));
    ASSERT_TRUE(asked.comparison);
    // What the save would lose: the station scanned on the receiver, shown removed.
    const ListDiff& drm = asked.comparison->lists.list(ListKind::DRM).diff;
    EXPECT_EQ(drm.removed, 1);
    EXPECT_EQ(drm.added + drm.changed + drm.moved, 0);
    EXPECT_EQ(asked.comparison->lists.list(ListKind::AM).diff.added, 1);
    // Cancel: the receiver keeps the station, and nothing was written.
    EXPECT_EQ(ReadBytes(onReceiver(QStringLiteral("List.ini"))), changed);
    EXPECT_EQ(workingCopies(), copies);
    EXPECT_EQ(backups(), 0);
    EXPECT_TRUE(window.notes.isEmpty());
}

TEST_F(ChangedElsewhere, SaveAnywayWritesAndKeepsTheChangedFilesInABackup) {
    loadThenChangeElsewhere();
    editInWindow();
    messages.answerNext(MessageAnswer::Ok);

    commands.saveToReceiver();

    ASSERT_EQ(messages.count(), 1);
    EXPECT_NE(ReadBytes(onReceiver(QStringLiteral("List.ini"))), changed);
    const QStringList names = ReceiverBackup::backupNames(m_program);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(ReadBytes(QDir(ReceiverBackup::backupsFolder(m_program))
                            .filePath(names.front() + QStringLiteral("/List.ini"))),
              changed);
    // What was written is remembered: the next save asks nothing.
    messages.clear();
    commands.saveToReceiver();
    EXPECT_EQ(messages.count(), 0) << messages.lastTitle().toStdString();
}

// No memory of the receiver (the first save to it) or no change since: the
// save goes as it always went, without a question.
TEST_F(ChangedElsewhere, NoQuestionForANewReceiverOrAnUnchangedOne) {
    editInWindow();
    commands.saveToReceiver();
    EXPECT_EQ(messages.count(), 0) << messages.lastTitle().toStdString();
    editInWindow();
    commands.saveToReceiver();
    EXPECT_EQ(messages.count(), 0) << messages.lastTitle().toStdString();
    EXPECT_EQ(backups(), 2);
}

TEST_F(ChangedElsewhere, CompareChangesNothingAndItsButtonsSaveOrLoad) {
    commands.loadFromReceiver();
    editInWindow();
    const QMap<QString, QByteArray> onReceiverBefore = filesIn(m_receiver);
    const QMap<QString, QByteArray> copies = workingCopies();
    const int steps = commands.undoStack().count();

    // Close: nothing changes anywhere.
    messages.answerNext(MessageAnswer::Cancel);
    commands.compareWithReceiver();
    ASSERT_EQ(messages.count(), 1);
    const MessageRequest asked = messages.shown().front();
    EXPECT_EQ(asked.title, QStringLiteral("Compare With Receiver"));
    EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(asked.yesCaption, QStringLiteral("&Save To Receiver"));
    EXPECT_EQ(asked.noCaption, QStringLiteral("&Load From Receiver"));
    ASSERT_TRUE(asked.comparison);
    EXPECT_EQ(asked.comparison->root, receiverRoot());
    EXPECT_EQ(asked.comparison->lists.list(ListKind::AM).diff.added, 1);
    EXPECT_TRUE(asked.comparison->lists.list(ListKind::DRM).diff.same());
    EXPECT_EQ(filesIn(m_receiver), onReceiverBefore);
    EXPECT_EQ(workingCopies(), copies);
    EXPECT_EQ(commands.undoStack().count(), steps);

    // Load From Receiver from it: the window's edit goes.
    messages.clear();
    messages.answerNext(MessageAnswer::No);
    commands.compareWithReceiver();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_TRUE(book.list(ListKind::AM).records().isEmpty());

    // Save To Receiver from it, with the receiver changed elsewhere meanwhile:
    // the window said so in its title, so the save asks nothing more.
    editInWindow();
    WriteBytes(onReceiver(QStringLiteral("User.ini")),
               ReadBytes(onReceiver(QStringLiteral("User.ini"))) + "\r\n");
    messages.clear();
    messages.answerNext(MessageAnswer::Yes);
    commands.compareWithReceiver();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.shown().front().title.startsWith(ElsewhereTitle));
    EXPECT_EQ(book.list(ListKind::AM).count(), 1);
    const ReceiverLook look = link.lookAtReceiver();
    EXPECT_FALSE(look.changedElsewhere());
    EXPECT_TRUE(CompareWithReceiver(book, look, files).lists.same());
}

TEST_F(ChangedElsewhere, CompareWithoutAReceiverSaysSoAsLoadDoes) {
    disconnectReceiver();
    commands.compareWithReceiver();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Can't find disk,please connect DRM receiver to PC"));
    EXPECT_FALSE(messages.shown().front().comparison);
}

// Two volumes of the receiver's size: each command asks which one, and the
// answer holds for the next; a cancelled question does nothing.
TEST_F(ChangedElsewhere, SeveralReceiversAskWhichOneOnceAndNeverWriteTheOther) {
    const QString other = m_temp.filePath(QStringLiteral("rx2"));
    ASSERT_TRUE(QDir().mkpath(other));
    volumes.add(other, ReceiverDiskSize);
    volumes.available.insert(other + QLatin1Char('/'), 512 * 1024);
    const QMap<QString, QByteArray> first = filesIn(m_receiver);

    messages.chooseNext(std::nullopt);
    commands.saveToReceiver();
    ASSERT_EQ(messages.choices().size(), 1);
    const ChoiceRequest& asked = messages.choices().front();
    ASSERT_EQ(asked.choices.size(), 2);
    EXPECT_TRUE(asked.choices[0].startsWith(m_receiver + QStringLiteral(" \u2014 no label")))
        << asked.choices[0].toStdString();
    EXPECT_TRUE(asked.choices[1].contains(QStringLiteral("512 KiB free")))
        << asked.choices[1].toStdString();
    EXPECT_TRUE(asked.choices[1].endsWith(QStringLiteral("never saved to by Tunebook")));
    EXPECT_TRUE(filesIn(other).isEmpty());
    EXPECT_EQ(filesIn(m_receiver), first);

    messages.chooseNext(1);
    editInWindow();
    commands.saveToReceiver();
    EXPECT_EQ(messages.choices().size(), 2);
    EXPECT_EQ(filesIn(other).keys(), (QStringList{"List.ini", "User.ini"}));
    EXPECT_EQ(filesIn(m_receiver), first);
    // Chosen for the run: the next save and a compare go there without asking.
    commands.saveToReceiver();
    messages.answerNext(MessageAnswer::Cancel);
    commands.compareWithReceiver();
    EXPECT_EQ(messages.choices().size(), 2);
    EXPECT_EQ(filesIn(m_receiver), first);
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().last().comparison->root, other + QLatin1Char('/'));
    // Its last save is named when asked again.
    link.chooseReceiver({});
    messages.chooseNext(std::nullopt);
    commands.loadFromReceiver();
    ASSERT_EQ(messages.choices().size(), 3);
    EXPECT_TRUE(
        messages.choices().last().choices[1].contains(QStringLiteral("Tunebook last saved to it")));
}

}  // namespace
