/*
 * Runs whole program sessions in a temporary folder and checks how start-up and shutdown treat
 * List.ini and User.ini there. A test prepares the folder as an earlier run, a killed run or a
 * hostile file system would leave it, then calls start(). While a session runs the copies on disk
 * are UTF-16LE; finish(), called directly or through the window's close, replaces them with the
 * writer's own text. So the moment at which a test reads a file decides which form it must find.
 * Message boxes go to a recorder, which lets the tests count what the user would have been told.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include "app/ProgramSession.h"
#include "commands/ListCommands.h"
#include "files/AtomicFile.h"
#include "files/ListFileWriter.h"
#include "files/ListLoaders.h"
#include "session/SingleInstance.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "support/TestText.h"
#include "widgets/MainWindow.h"

namespace {

// A UTF-16LE byte order mark and one space. The length is given because the last byte is zero:
// measured as a C string, the array would end after three bytes.
const QByteArray Utf16Seed("\xFF\xFE\x20\x00", 4);

// User.ini as a close writes it when nothing was loaded or chosen: the [LAST] values are the
// defaults that the first-run test also finds in the context. It is compared whole, so key order,
// CRLF line ends and the blank line before the end mark all count.
const QByteArray EmptyUserFile(
    " \r\n[Version]\r\nmajor=1\r\n[LAST]\r\nTYPE=DRM\r\nStation=21000\r\n"
    "name=QUELT TEST\r\nIndex=1\r\n[Total]\r\nfavnumber=0\r\n"
    "\r\n[qlt update end]\r\n");

// GoogleTest builds a new fixture for each test, so no test sees another's files. Sessions are
// locals of the test bodies and are gone before the folder is deleted with the fixture.
class StartupTest : public testing::Test {
protected:
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QString listFile() const { return path(QStringLiteral("List.ini")); }
    QString userFile() const { return path(QStringLiteral("User.ini")); }

    static int totalRows(StationBook& book) {
        // Counts cannot be negative, so a sum of 0 shows that every list is empty.
        int rows = 0;
        for (ListKind kind : AllListKinds) rows += book.list(kind).count();
        return rows;
    }

    QTemporaryDir folder;
    MessageRecorder messages;
};

}  // namespace

TEST_F(StartupTest, FirstRunCreatesSeedsThenWritesEmptyListsAtClose) {
    {
        ProgramSession session(folder.path(), RecordedMessages());
        ASSERT_TRUE(session.start());
        // Both files must exist as bare seeds while the session runs; the sections appear only
        // with the close.
        EXPECT_EQ(ReadBytes(listFile()), Utf16Seed);
        EXPECT_EQ(ReadBytes(userFile()), Utf16Seed);
        EXPECT_EQ(totalRows(session.book()), 0);
        // The seed holds nothing but a space, so these values can only be the program's defaults.
        const ListFileContext& context = session.book().context();
        EXPECT_EQ(context.versionMajor, QStringLiteral("1"));
        EXPECT_EQ(context.lastType, QStringLiteral("DRM"));
        EXPECT_EQ(context.lastStation, QStringLiteral("21000"));
        EXPECT_EQ(context.lastName, QStringLiteral("QUELT TEST"));
        EXPECT_EQ(context.lastIndex, QStringLiteral("1"));
        EXPECT_EQ(session.window()->statusText(), QStringLiteral("Total Number Of DRM List: 0"));
        EXPECT_EQ(session.window()->commands()->listOnView(), ListKind::DRM);
        session.window()->close();  // the close runs the shutdown
        EXPECT_TRUE(session.finished());
    }
    EXPECT_EQ(ReadBytes(listFile()), EmptyListFile);
    EXPECT_EQ(ReadBytes(userFile()), EmptyUserFile);

    // The second run starts from the files the first close wrote, not from seeds. It must convert
    // them, find no rows and end with the same bytes, which shows that repeated runs do not make
    // the files drift.
    ProgramSession next(folder.path(), RecordedMessages());
    ASSERT_TRUE(next.start());
    EXPECT_EQ(totalRows(next.book()), 0);
    EXPECT_EQ(ReadBytes(listFile()).left(2), QByteArray("\xFF\xFE"));
    next.finish();
    EXPECT_EQ(ReadBytes(listFile()), EmptyListFile);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(StartupTest, StartAndCloseGivesTheWritersBytes) {
    for (const char* name : {"List.ini", "User.ini"})
        ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("startup/%1").arg(name)),
                                path(QString::fromLatin1(name))));
    ProgramSession session(folder.path(), RecordedMessages());
    ASSERT_TRUE(session.start());
    StationBook& book = session.book();
    // The two fractional counts together pin the rounding to half-to-even: 2.5 gives 2 and 3.5
    // gives 4. Cutting off the fraction would turn 3.5 into 3, and rounding halves up would turn
    // 2.5 into 3.
    EXPECT_EQ(book.list(ListKind::DRM).count(), 2);  // a count of 2.5
    EXPECT_EQ(book.list(ListKind::AM).count(), 4);   // 3.5
    EXPECT_EQ(book.list(ListKind::FM).count(), 1);
    EXPECT_EQ(book.list(ListKind::Favourite).count(), 3);
    EXPECT_EQ(book.list(ListKind::DRM).text(1, Col::PROG), QStringLiteral("中国国际广播"));
    EXPECT_EQ(book.list(ListKind::Favourite).text(1, Col::FREQ), QStringLiteral("603  kHz"));
    EXPECT_EQ(book.context().lastName, QStringLiteral("My Station"));
    session.finish();
    // The result is held against separate expected files, not the inputs, because the close writes
    // the lists in its own form.
    EXPECT_EQ(ReadBytes(listFile()), ReadBytes(TestDataPath("startup/List.expected.ini")));
    EXPECT_EQ(ReadBytes(userFile()), ReadBytes(TestDataPath("startup/User.expected.ini")));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(StartupTest, ReadOnlyWorkingCopyIsMadeWritableAndConverted) {
    WriteBytes(listFile(), " \r\n[Total]\r\ndrmnumber=1\r\n[0DRMSchedule]\r\nProgramme=RO\r\n");
    QFile::setPermissions(listFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ProgramSession session(folder.path(), RecordedMessages());
    ASSERT_TRUE(session.start());
    // This looks at the permission bit and does not try a write, so it means the same under root,
    // who could write the file anyway.
    EXPECT_TRUE(QFile::permissions(listFile()) & QFile::WriteOwner);
    // The text written above begins with a space, which becomes 20 00 after the byte order mark.
    EXPECT_EQ(ReadBytes(listFile()).left(4), QByteArray("\xFF\xFE\x20\x00", 4));
    ASSERT_EQ(session.book().list(ListKind::DRM).count(), 1);
    EXPECT_EQ(session.book().list(ListKind::DRM).text(0, Col::PROG), QStringLiteral("RO"));
}

TEST_F(StartupTest, LastWithoutNameKeepsTheDefaultAndWritesIt) {
    WriteBytes(userFile(), "[LAST]\r\nTYPE=AM\r\nStation=603\r\nIndex=4\r\n");
    ProgramSession session(folder.path(), RecordedMessages());
    ASSERT_TRUE(session.start());
    EXPECT_EQ(session.book().context().lastName, QStringLiteral("QUELT TEST"));
    EXPECT_EQ(session.book().context().lastType, QStringLiteral("AM"));
    session.finish();
    // The missing name is filled in from the default, while TYPE and Station keep the file's
    // values. Index goes in as 4 and comes out as 1.
    const QByteArray written = ReadBytes(userFile());
    EXPECT_TRUE(
        written.contains("[LAST]\r\nTYPE=AM\r\nStation=603\r\nname=QUELT TEST\r\nIndex=1\r\n"))
        << written.toStdString();
}

TEST_F(StartupTest, SecondInstanceEndsAtOnceTouchingNothing) {
    ProgramSession first(folder.path(), RecordedMessages());
    ASSERT_TRUE(first.start());
    const QByteArray list = ReadBytes(listFile());
    const QByteArray user = ReadBytes(userFile());
    // Equal bytes alone would not reveal a rewrite with the same content; the modification time
    // does.
    const QDateTime listTime = QFileInfo(listFile()).lastModified();
    {
        ProgramSession second(folder.path(), RecordedMessages());
        EXPECT_FALSE(second.start());
        EXPECT_EQ(second.window(), nullptr);
        // Finishing a session whose start was refused must write nothing, or its empty book would
        // replace the first instance's files.
        second.finish();
    }
    EXPECT_EQ(ReadBytes(listFile()), list);
    EXPECT_EQ(ReadBytes(userFile()), user);
    EXPECT_EQ(QFileInfo(listFile()).lastModified(), listTime);
    // The first instance still holds the folder.
    first.finish();
    EXPECT_EQ(ReadBytes(listFile()), EmptyListFile);
    // The first session object still exists here, so it is finish() that gives up the folder, not
    // the destructor.
    ProgramSession third(folder.path(), RecordedMessages());
    EXPECT_TRUE(third.start());
}

TEST_F(StartupTest, ShutdownRunsOnceAndReportsAFailedWrite) {
    ProgramSession session(folder.path(), RecordedMessages());
    ASSERT_TRUE(session.start());
    // A folder in place of List.ini: it can be neither removed nor replaced.
    QFile::remove(listFile());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("List.ini/blocker")));
    session.finish();
    // A second attempt to write would fail as well and raise the message count to 2.
    session.finish();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastTitle(), QStringLiteral("Tunebook_Veltro-60"));
    EXPECT_TRUE(messages.lastText().contains(listFile())) << messages.lastText().toStdString();
}

TEST_F(StartupTest, FolderWithoutRoomForFilesStartsWithEmptyLists) {
    // Below a plain file nothing can be created, not even by root.
    WriteBytes(path(QStringLiteral("plain")), "x");
    const QString unusable = path(QStringLiteral("plain/folder"));
    ProgramSession session(unusable, RecordedMessages());
    EXPECT_TRUE(session.start());
    EXPECT_FALSE(QFile::exists(QDir(unusable).filePath(QStringLiteral("List.ini"))));
    EXPECT_EQ(totalRows(session.book()), 0);
    EXPECT_EQ(messages.count(), 0);  // start-up shows no box of its own
}

TEST_F(StartupTest, CopyLeftInUtf16ByAKilledRunStillLoads) {
    const QString text =
        QStringLiteral(" \r\n[Total]\r\ndrmnumber=1\r\n[0DRMSchedule]\r\nProgramme=广播\r\n");
    // The byte order mark makes this the form a start leaves on disk until the close.
    QStringEncoder toUtf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    WriteBytes(listFile(), toUtf16(text));
    ProgramSession session(folder.path(), RecordedMessages());
    ASSERT_TRUE(session.start());
    ASSERT_EQ(session.book().list(ListKind::DRM).count(), 1);
    EXPECT_EQ(session.book().list(ListKind::DRM).text(0, Col::PROG), QStringLiteral("广播"));
}

// A writer killed mid-replacement leaves its temporaries beside the copies; the
// next start removes them (the real names the writer made, not a copy of its
// pattern) before it reads the lists, and leaves alone what is not its own.
TEST_F(StartupTest, TemporariesOfAKilledRunAreRemovedAtStart) {
    const QString child = QStringLiteral(TUNEBOOK_BINARY_DIR "/tests/ListWriterChild");
    // Reads the folder anew on each call. The names begin with a dot, so they are listed only with
    // the Hidden flag.
    const auto leftovers = [&] {
        return QDir(folder.path())
            .entryList({QStringLiteral(".*.tmp-*")}, QDir::Files | QDir::Hidden | QDir::System);
    };
    // Stops at the first kill that leaves a temporary behind, and gives up after 200.
    for (int kill = 0; kill < 200 && leftovers().isEmpty(); ++kill) {
        QProcess writer;
        writer.start(child, {QStringLiteral("loop"), folder.path()});
        // Once one version is whole, at a different moment of the next each time.
        ASSERT_TRUE(writer.waitForReadyRead(10000));
        // Waits 0 to 9750 microseconds in steps of 250, then begins again: the 40 delays are gone
        // through up to five times.
        QThread::usleep(250 * (kill % 40));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10000));
    }
    // Taken before the look-alikes below are added, so that they are not among the names expected
    // to vanish.
    const QStringList killed = leftovers();
    ASSERT_FALSE(killed.isEmpty()) << "no kill landed inside a write";
    // Shaped like ours, but not ours to remove.
    QTemporaryDir elsewhere;
    WriteBytes(elsewhere.filePath(QStringLiteral("mine")), "mine");
    // Each look-alike differs from a real temporary in one way: this one is a link, the next a
    // folder, the last has capitals in its suffix.
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("mine")),
                            path(QStringLiteral(".List.ini.tmp-abc"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral(".User.ini.tmp-1")));
    WriteBytes(path(QStringLiteral(".List.ini.tmp-ABC")), "not ours");

    ProgramSession session(folder.path(), RecordedMessages());
    ASSERT_TRUE(session.start());
    for (const QString& name : killed) EXPECT_FALSE(QFile::exists(path(name))) << qPrintable(name);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral(".List.ini.tmp-abc"))).isSymLink());
    // The link's target must survive too; a sweep that followed the link would have harmed a file
    // outside the folder.
    EXPECT_EQ(ReadBytes(elsewhere.filePath(QStringLiteral("mine"))), "mine");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral(".User.ini.tmp-1"))).isDir());
    EXPECT_EQ(ReadBytes(path(QStringLiteral(".List.ini.tmp-ABC"))), "not ours");
    // The killed writer's last whole version is what the lists show.
    EXPECT_GT(session.book().list(ListKind::DRM).count(), 0);
    EXPECT_EQ(messages.count(), 0);
}

// A second start never sweeps: the running instance's writes are its own.
TEST_F(StartupTest, ASecondStartLeavesTheRunningInstancesTemporaries) {
    ProgramSession first(folder.path(), RecordedMessages());
    ASSERT_TRUE(first.start());
    // Written after the first start, whose own sweep is over by then, so only the second start
    // could remove it.
    WriteBytes(path(QStringLiteral(".List.ini.tmp-5e")), "being written");
    ProgramSession second(folder.path(), RecordedMessages());
    EXPECT_FALSE(second.start());
    EXPECT_EQ(ReadBytes(path(QStringLiteral(".List.ini.tmp-5e"))), "being written");
}

// A large copy's conversion is still being written when the window comes up.
// Its first frame settles the write; one that failed leaves the copy as it was
// and the lists as the loaders read that copy.
TEST_F(StartupTest, ALargeCopysConversionIsSettledOnceTheWindowIsPainted) {
    const QByteArray utf8 = LargeListFile();
    for (const bool writeFails : {false, true}) {
        SCOPED_TRACE(writeFails ? "the write fails" : "the write succeeds");
        QTemporaryDir here;
        const QString list = QDir(here.path()).filePath(QStringLiteral("List.ini"));
        WriteBytes(list, utf8);
        // Only the large write is longer than the file itself.
        ProgramSession session(here.path(), RecordedMessages());
        // Set between construction and start(), because the book already exists then and the
        // conversion has not begun.
        if (writeFails) session.book().context().writeLimit = utf8.size();
        ASSERT_TRUE(session.start());
        // Without a write still pending here, the wait below would prove nothing.
        ASSERT_TRUE(session.startupWritesPending());
        session.window()->show();
        // Painting needs the event loop. The rounds are bounded, so a write that never settles
        // fails the assertion below instead of hanging the test.
        for (int i = 0; i < 500 && session.startupWritesPending(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_FALSE(session.startupWritesPending());

        const QByteArray onDisk = ReadBytes(list);
        EXPECT_EQ(onDisk.startsWith("\xFF\xFE"), !writeFails);
        if (writeFails) {
            EXPECT_EQ(onDisk, utf8);
        }
        EXPECT_EQ(QDir(here.path()).entryList({QStringLiteral(".*.tmp-*")}, QDir::Hidden).size(),
                  0);
        // Read only after the write has settled, so the reference comes from the final copy: the
        // converted one, or the untouched original if the write failed.
        StationBook fromFile(here.path());
        LoadAllLists(fromFile);
        for (ListKind kind : AllListKinds)
            EXPECT_EQ(session.book().list(kind).records(), fromFile.list(kind).records());
        EXPECT_EQ(messages.count(), 0);
        session.window()->hide();
    }
}

// A run ended before its window was ever painted still waits for start-up's
// write: the copy left is the one the shutdown wrote, never the conversion
// landing after it.
TEST_F(StartupTest, AShutdownBeforeTheFirstFrameWritesAfterTheConversion) {
    WriteBytes(listFile(), LargeListFile());
    QByteArray atShutdown;
    {
        ProgramSession session(folder.path(), RecordedMessages());
        ASSERT_TRUE(session.start());
        ASSERT_TRUE(session.startupWritesPending());
        // No window was shown and no events were run, so finish() itself has to wait for the
        // conversion.
        session.finish();
        EXPECT_FALSE(session.startupWritesPending());
        // Composed inside the block because the book belongs to the session.
        atShutdown = ComposeListFile(session.book());
    }
    EXPECT_EQ(ReadBytes(listFile()), atShutdown);
    // Shows that the comparison above can tell the two apart: a conversion landing last would have
    // left a file with a byte order mark.
    EXPECT_FALSE(atShutdown.startsWith("\xFF\xFE"));
}
