/*
 * Runs Load From Receiver and Save To Receiver through ListCommands, then checks the lists, the
 * file context, the messages, the working copies and the files on the receiver. A load goes from
 * the receiver's files through the working copies into book; a save goes from book into the
 * working copies and from there to the receiver. Apart from the undo test, each command gets a
 * ListCommands of its own, so only the fixture's book, window, link and files carry state from a
 * load to a following save.
 */
#include <QFile>

#include "ReceiverFixture.h"
#include "support/TestFiles.h"

namespace {

// Compared whole with the text shown, so wording and spacing must match the program's to the
// character.
const QString DiskMessage = QStringLiteral("Can't find disk,please connect DRM receiver to PC");

// The path stands directly between the colon's space and the exclamation mark. Callers join root
// and file name without a separator, so the root has to end in a slash.
QString missingFile(const QString& path) {
    return QStringLiteral("Can't find any file: ") + path +
           QStringLiteral("!Please confirm whether the file is exist");
}

// What the lists hold before a load replaces them.
class ReceiverLoad : public ReceiverFixture {
protected:
    void SetUp() override {
        ReceiverFixture::SetUp();
        // The arguments are the DRM, AM, FM and favourite lists, the same order in which
        // allRecords gives them back. The five AM rows are the 5 in the status text that a load
        // shows first.
        startWith({{"Old DRM", "7000", "00:00-01:00", "World"}},
                  {{"AM 1", "603", "MW"},
                   {"AM 2", "999", "MW"},
                   {"AM 3", "1710", "SW"},
                   {"AM 4", "153", "LW"},
                   {"AM 5", "6000", "SW"}},
                  {}, {{"Old fav", "603  kHz", "AM"}, {"Old fav 2", "7000  kHz", "DRM"}});
        // The status text counts the list of the current page. With AM chosen it goes from 5 to 0
        // over a load, because the receiver's files bring no AM records.
        window.page = static_cast<int>(ListKind::AM);
    }
};

TEST_F(ReceiverLoad, IsOneUndoStepThatBringsBackTheListsAndTheContext) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
    const QVector<Records> before = allRecords();
    const ListFileContext contextBefore = book.context();
    // Kept in a variable because the undo stack belongs to this object and is still needed after
    // the load.
    ListCommands commands(book, window, RecordedMessages(), link, {});
    commands.loadFromReceiver();
    const QVector<Records> loaded = allRecords();
    // If the load changed nothing, the comparisons after undo and redo would hold without proving
    // anything.
    ASSERT_NE(loaded, before);
    // Four lists and the context change together, yet a single undo must take all of it back.
    ASSERT_EQ(commands.undoStack().count(), 1);
    EXPECT_EQ(commands.undoStack().undoText(), QStringLiteral("Load From Receiver"));

    commands.undoStack().undo();
    EXPECT_EQ(allRecords(), before);
    EXPECT_EQ(book.context().versionMajor, contextBefore.versionMajor);
    EXPECT_EQ(book.context().lastName, contextBefore.lastName);
    EXPECT_EQ(book.context().listFilePath, contextBefore.listFilePath);
    commands.undoStack().redo();
    EXPECT_EQ(allRecords(), loaded);
    // This name comes from the receiver's User.ini, so redo has to bring back the context as well
    // as the records.
    EXPECT_EQ(book.context().lastName, "FM One");
}

TEST_F(ReceiverLoad, ReplacesEveryListWithTheReceiversFilesAndShowsTheNewTotal) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));

    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();

    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(link.receiverRoot(), receiverRoot());
    // The second list is AM: its five starting rows must go even though nothing replaces them. A
    // load that only filled lists, without emptying them first, would fail here.
    EXPECT_EQ(allRecords(),
              (QVector<Records>{ReceiverDrm(), {}, ReceiverFm(), ReceiverFavourites()}));
    EXPECT_EQ(book.context().versionMajor, "2");
    EXPECT_EQ(book.context().lastType, "FM");
    // The context holds the station in kHz as the file has it, while the FM list shows MHz: 88500
    // here is 88.5 there.
    EXPECT_EQ(book.context().lastStation, "88500");
    EXPECT_EQ(book.context().lastName, "FM One");
    // The total is shown before the lists are emptied and again after loading.
    EXPECT_EQ(window.statusTexts,
              (QStringList{"Total Number Of AM List: 5", "Total Number Of AM List: 0"}));
    // The working copies are the receiver's files, converted for the loaders.
    const QMap<QString, QByteArray> copies = workingCopies();
    EXPECT_EQ(copies.keys(), (QStringList{"List.ini", "User.ini"}));
    // FF FE is the byte order mark of little-endian UTF-16. A load leaves the working copies in
    // that form, whereas a save writes them as UTF-8 without a mark.
    for (const QByteArray& bytes : copies) EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    // The receiver's files are only read.
    EXPECT_EQ(ReadBytes(onReceiver("List.ini")), ReadBytes(TestDataPath("receiver/List.ini")));
}

TEST_F(ReceiverLoad, AcceptsAUtf8MarkOnTheReceiversListFile) {
    // The same file with the three bytes of the UTF-8 mark in front. The records must come out as
    // they do without it, so the mark may not be taken as part of the first line.
    WriteBytes(onReceiver("List.ini"),
               "\xEF\xBB\xBF" + ReadBytes(TestDataPath("receiver/List.ini")));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));

    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();

    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(allRecords(),
              (QVector<Records>{ReceiverDrm(), {}, ReceiverFm(), ReceiverFavourites()}));
}

TEST_F(ReceiverLoad, WithoutReceiverShowsTheDiskMessageAndChangesNothing) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
    // Both files are in place before the receiver goes, so the failure can only come from the
    // absent receiver and not from a missing file.
    disconnectReceiver();
    const QVector<Records> before = allRecords();
    const QMap<QString, QByteArray> copies = workingCopies();

    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();

    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastTitle(), ProgramTitle);
    EXPECT_EQ(messages.lastText(), DiskMessage);
    EXPECT_EQ(link.receiverRoot(), ReceiverNotFound);
    EXPECT_EQ(allRecords(), before);
    EXPECT_EQ(workingCopies(), copies);
    // A load that goes through shows the first total before it empties the lists; no text at all
    // means this one stopped before that step.
    EXPECT_TRUE(window.statusTexts.isEmpty());
}

// What a killed save left on the receiver goes at the next load, as at a save.
TEST_F(ReceiverLoad, ClearsTheTemporariesOfAKilledSave) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
    // Taken before the temporaries are written, so the comparison at the end proves both that they
    // are gone and that the two real files are untouched.
    const QMap<QString, QByteArray> before = filesIn(m_receiver);
    // This leftover announces zero DRM records. Were it read in place of List.ini, the DRM list
    // would come out empty and the check on the first list would fail.
    WriteBytes(onReceiver(ReceiverLink::ListTempName), "[Total]\r\ndrmnumber=0\r\n");
    WriteBytes(onReceiver(ReceiverLink::UserTempName), "[Total]\r\n");

    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();

    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(allRecords()[0], ReceiverDrm());
    EXPECT_EQ(filesIn(m_receiver), before);
}

// A receiver missing either file: the box names the missing file, and neither
// the lists nor the working copies change (also when List.ini was there).
TEST_F(ReceiverLoad, MissingFileNamesItAndChangesNothing) {
    for (const QString& missing : {QStringLiteral("List.ini"), QStringLiteral("User.ini")}) {
        SCOPED_TRACE(missing.toStdString());
        messages.clear();
        // Both files are removed in each round and only the one not under test is put back.
        // Without the removal, User.ini from the first round would still be there in the second,
        // where it has to be missing.
        for (const QString& name : {QStringLiteral("List.ini"), QStringLiteral("User.ini")}) {
            QFile::remove(onReceiver(name));
            if (name != missing) putFixtureOnReceiver(name, name);
        }
        const QVector<Records> before = allRecords();
        const QMap<QString, QByteArray> copies = workingCopies();

        ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();

        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastTitle(), ProgramTitle);
        EXPECT_EQ(messages.lastText(), missingFile(receiverRoot() + missing));
        EXPECT_EQ(allRecords(), before);
        EXPECT_EQ(workingCopies(), copies);
    }
}

// The sentence is spelled out here and not built by missingFile, so a slip in that helper cannot
// hide on both sides of the comparison.
TEST_F(ReceiverLoad, MissingFileMessageReadsAsTheProgramAlwaysWroteIt) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();
    EXPECT_EQ(messages.lastText(), "Can't find any file: " + receiverRoot() +
                                       "User.ini!Please confirm whether the file is exist");
}

TEST_F(ReceiverLoad, UserFileWithoutLastKeepsTheWindowsValuesAndTheNextSaveWritesThem) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("UserNoLast.ini"), QStringLiteral("User.ini"));
    // A reference into book, not a copy: the checks after the load read the live values through
    // it.
    ListFileContext& context = book.context();
    context.versionMajor = "3";
    context.lastType = "AM";
    context.lastStation = "603";
    context.lastName = "Medium";

    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();
    ASSERT_EQ(messages.count(), 0);
    // The favourite shows that the file was read, so the context values below were kept although
    // the load went through.
    EXPECT_EQ(book.list(ListKind::Favourite).records(), (Records{{"Radio A", "3995  kHz", "DRM"}}));
    EXPECT_EQ(context.versionMajor, "3");
    EXPECT_EQ(context.lastType, "AM");
    EXPECT_EQ(context.lastStation, "603");
    EXPECT_EQ(context.lastName, "Medium");

    // The values set by hand above must now reach the receiver's User.ini, whose previous content
    // had no such section.
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    const QByteArray user = ReadBytes(onReceiver("User.ini"));
    EXPECT_TRUE(
        user.contains("[Version]\r\nmajor=3\r\n[LAST]\r\nTYPE=AM\r\nStation=603\r\n"
                      "name=Medium\r\n"))
        << user.toStdString();
}

// The receiver's files are in the writer's own layout, so loading them and
// saving at once must hand the receiver exactly its own bytes back.
TEST_F(ReceiverLoad, ThenSaveGivesTheReceiverItsOwnBytesBack) {
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));

    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();

    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(ReadBytes(onReceiver("List.ini")), ReadBytes(TestDataPath("receiver/List.ini")));
    EXPECT_EQ(ReadBytes(onReceiver("User.ini")), ReadBytes(TestDataPath("receiver/User.ini")));
}

// Adds no starting lists of its own; each test calls startWith with the lists it needs.
class ReceiverSave : public ReceiverFixture {};

TEST_F(ReceiverSave, WithoutReceiverStillRewritesTheWorkingCopiesThenShowsTheDiskMessage) {
    startWith({}, {}, {}, {});
    book.list(ListKind::DRM).append({"Radio A", "3995", "06:00-07:00", "Europe"});
    disconnectReceiver();

    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();

    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastTitle(), ProgramTitle);
    EXPECT_EQ(messages.lastText(), DiskMessage);
    // Rewritten from the lists: UTF-8 without a mark, holding the new record.
    const QByteArray list = ReadBytes(book.context().listFilePath);
    // The file opens with a line holding one space. A byte order mark would push that space off
    // the first byte, so this also rules out a mark; the count of 1 is the single record appended
    // above.
    EXPECT_TRUE(list.startsWith(" \r\n[Total]\r\ndrmnumber=1\r\n")) << list.toStdString();
    EXPECT_TRUE(list.contains("Programme=Radio A\r\n"));
    EXPECT_TRUE(ReadBytes(book.context().userFilePath).startsWith(" \r\n[Version]\r\n"));
    // No file was put on the receiver in this test, so anything found here would have been written
    // by the save.
    EXPECT_TRUE(filesIn(m_receiver).isEmpty());
}

TEST_F(ReceiverSave, PutsExactlyTheTwoWrittenFilesOnTheReceiver) {
    // Older files are already there, so the save has to replace them rather than write into an
    // empty place.
    putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
    putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
    startWith({{"Radio A", "3995", "06:00-07:00", "Europe"}}, {}, {{"FM One", "88.5", "VHF"}},
              {{"FM One", "88.5  MHz", "FM"}});

    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();

    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    const QMap<QString, QByteArray> onDisk = filesIn(m_receiver);
    // The whole set of names is compared, so a temporary left behind by the save would fail here
    // too.
    EXPECT_EQ(onDisk.keys(), (QStringList{"List.ini", "User.ini"}));
    EXPECT_EQ(onDisk.value("List.ini"), ReadBytes(book.context().listFilePath));
    EXPECT_EQ(onDisk.value("User.ini"), ReadBytes(book.context().userFilePath));
    // The FM record's 88.5 MHz is written in kHz: 88.5 × 1000 = 88500.
    EXPECT_TRUE(onDisk.value("List.ini").contains("[0FMSchedule]\r\nFrequency=88500\r\n"));
    EXPECT_TRUE(onDisk.value("List.ini").endsWith("\r\n[qlt update end]\r\n"));
    EXPECT_FALSE(onDisk.value("List.ini").startsWith("\xEF\xBB\xBF"));
}

TEST_F(ReceiverSave, ThenLoadGivesBackTheSameLists) {
    const QVector<Records> lists = {
        {{"Radio A", "3995", "06:00-07:00", "Europe"},
         {QString::fromUtf8("中国之声"), "15440", "18:00-20:00", "China"}},
        {{"Medium", "603", "MW"}, {"Long", "153", "LW"}},
        {{"FM One", "88.5", "VHF"}, {"FM Two", "100", "VHF"}},
        {{"FM One", "88.5  MHz", "FM"},
         {"Medium", "603  kHz", "AM"},
         {"Radio A", "3995  kHz", "DRM"}}};
    // The values cover what the trip through the files could alter: a Chinese name, an FM
    // frequency with a decimal and one without (100 must not return as 100.0), and the two spaces
    // before the unit in favourites.
    startWith(lists[0], lists[1], lists[2], lists[3]);

    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    for (ListKind kind : AllListKinds) book.list(kind).removeAll();
    // A record that was never saved. It must vanish with the load, which shows that the lists come
    // from the receiver and are replaced, not added to.
    book.list(ListKind::FM).append({"Edited", "99.9", "VHF"});

    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();

    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(allRecords(), lists);
}

}  // namespace
