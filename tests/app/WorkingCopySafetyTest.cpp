// Start-up and shutdown never lose a working copy: not on a full disk, not when
// a copy is in an encoding or a shape the program did not write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "app/ProgramSession.h"
#include "files/ListFileWriter.h"
#include "model/StationBook.h"
#include "support/MessageRecorder.h"
#include "support/SmallVolume.h"
#include "support/TestFiles.h"
#include "support/TestText.h"
#include "widgets/MainWindow.h"

namespace {

// Written in the exact form the close produces, down to the first line with its single space, the
// CRLF ends and the closing marker: a test below expects its UTF-8 bytes back. The count in
// [Total] fits the one [0DRMSchedule] section.
const QString ListText = QStringLiteral(
    " \r\n[Total]\r\ndrmnumber=1\r\namnumber=0\r\nfmnumber=0\r\n[0DRMSchedule]\r\n"
    "Frequency=3995\r\nProgramme=广播 One\r\nStartStopTimeUTC=06:00-07:00\r\nTarget=Europe\r\n"
    "UserDef=0\r\n\r\n[qlt update end]\r\n");
// One favourite, and a [LAST] section whose name ends up in context().lastName. This text too must
// survive a start and close unchanged.
const QString UserText = QStringLiteral(
    " \r\n[Version]\r\nmajor=1\r\n[LAST]\r\nTYPE=AM\r\nStation=603\r\nname=Mine\r\nIndex=1\r\n"
    "[Total]\r\nfavnumber=1\r\n[0FAVSchedule]\r\nProgramme=Fav\r\nFrequency=603\r\nTYPE=AM\r\n"
    "UserDef=0\r\n\r\n[qlt update end]\r\n");

QByteArray utf16be(const QString& text) {
    QStringEncoder encoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

// Hidden and System are included so that dot files and links without a target show up too. Sorted
// by name, so the List.ini entries come before the User.ini ones, as the tests expect.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class WorkingCopySafety : public testing::Test {
protected:
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    MessageRecorder messages;
};

}  // namespace

TEST_F(WorkingCopySafety, Utf16BigEndianCopiesLoadAndCloseKeepsTheirStations) {
    // The copies go in as big-endian UTF-16 and come back at close as UTF-8 without a byte order
    // mark, with the same text.
    WriteBytes(path("List.ini"), utf16be(ListText));
    WriteBytes(path("User.ini"), utf16be(UserText));
    {
        ProgramSession session(folder.path(), RecordedMessages());
        ASSERT_TRUE(session.start());
        StationBook& book = session.book();
        ASSERT_EQ(book.list(ListKind::DRM).count(), 1);
        EXPECT_EQ(book.list(ListKind::DRM).text(0, Col::PROG), QStringLiteral("广播 One"));
        ASSERT_EQ(book.list(ListKind::Favourite).count(), 1);
        EXPECT_EQ(book.context().lastName, "Mine");
        EXPECT_TRUE(session.startupNotices().isEmpty());
        session.finish();
    }
    EXPECT_EQ(ReadBytes(path("List.ini")), ListText.toUtf8());
    EXPECT_EQ(ReadBytes(path("User.ini")), UserText.toUtf8());
    EXPECT_EQ(messages.count(), 0);
}

// A copy that holds none of its file's sections is kept aside, byte for byte,
// before anything is written, and the program says so once.
TEST_F(WorkingCopySafety, UnreadableCopiesAreKeptAsideAndSaidOnce) {
    // The length is given because the first byte is zero, where the constructor would otherwise
    // stop and give an empty array. 18 counts the 17 bytes written out and the literal's closing
    // zero.
    const QByteArray garbage("\x00\x13\x37\xC0\xFF\xEE garbage \x01\x02", 18);
    const struct {
        const char* name;
        QByteArray list;
        QByteArray user;
        QStringList keptAside;  // of List.ini, User.ini
        int drmRows;
    } cases[] = {
        {"List.ini unreadable", garbage, UserText.toUtf8(), {"List.ini"}, 0},
        {"User.ini unreadable", ListText.toUtf8(), garbage, {"User.ini"}, 1},
        {"both unreadable", garbage, "[Other]\r\nkey=1\r\n", {"List.ini", "User.ini"}, 0},
        {"both readable", ListText.toUtf8(), UserText.toUtf8(), {}, 1},
    };
    // "both unreadable" uses a well-formed User.ini with a foreign section: being an INI file is
    // not enough to count as readable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, as copies kept aside by one would be counted in the next.
        QTemporaryDir dir;
        messages.clear();
        const QString list = dir.filePath("List.ini"), user = dir.filePath("User.ini");
        WriteBytes(list, c.list);
        WriteBytes(user, c.user);
        ProgramSession session(dir.path(), RecordedMessages());
        ASSERT_TRUE(session.start());
        // An unreadable file doesn't stop the other from loading: with User.ini unreadable, the
        // one DRM row is still there.
        EXPECT_EQ(session.book().list(ListKind::DRM).count(), c.drmRows);

        QStringList kept;
        for (const QString& name : namesIn(dir.path())) {
            if (!name.contains(".unreadable-")) continue;
            // Takes the first two dot-separated parts: "List.ini.unreadable-20261219T010000Z"
            // becomes "List.ini".
            kept.append(name.section('.', 0, 1));
            EXPECT_EQ(ReadBytes(dir.filePath(name)), name.startsWith("List") ? c.list : c.user);
            EXPECT_TRUE(QRegularExpression("^(List|User)\\.ini\\.unreadable-\\d{8}T\\d{6}Z$")
                            .match(name)
                            .hasMatch())
                << name.toStdString();
        }
        EXPECT_EQ(kept, c.keptAside);
        ASSERT_EQ(session.startupNotices().size(), c.keptAside.size());
        for (int i = 0; i < c.keptAside.size(); ++i)
            EXPECT_TRUE(session.startupNotices()[i].contains(dir.filePath(c.keptAside[i])));
        session.showStartupNotices();
        // The second call must add nothing, or the count below would be double.
        session.showStartupNotices();
        EXPECT_EQ(messages.count(), c.keptAside.size());

        session.finish();
        // The copies kept aside are the user's: closing leaves them alone.
        for (const QString& name : namesIn(dir.path())) {
            if (name.startsWith("List.ini.unreadable-")) {
                EXPECT_EQ(ReadBytes(dir.filePath(name)), c.list);
            }
        }
        // The original name holds a complete list file again, closing marker included, even where
        // it began as garbage.
        EXPECT_TRUE(ReadBytes(list).endsWith("[qlt update end]\r\n"));
    }
}

// List.ini -> mid.ini -> real.ini, and User.ini -> elsewhere/user.ini: start-up
// and close write the files the chains end at; every link stays a link.
TEST_F(WorkingCopySafety, LinkedCopiesStayLinksThroughStartAndClose) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("elsewhere"));
    WriteBytes(path("real.ini"), ListText.toUtf8());
    WriteBytes(path("elsewhere/user.ini"), UserText.toUtf8());
    // The first two targets are relative and resolve against the folder the link is in; User.ini
    // gets an absolute one.
    ASSERT_TRUE(QFile::link("real.ini", path("mid.ini")));
    ASSERT_TRUE(QFile::link("mid.ini", path("List.ini")));
    ASSERT_TRUE(QFile::link(path("elsewhere/user.ini"), path("User.ini")));
    {
        ProgramSession session(folder.path(), RecordedMessages());
        ASSERT_TRUE(session.start());
        EXPECT_EQ(session.book().list(ListKind::DRM).count(), 1);
        // FF FE is the mark of little-endian UTF-16. The test wrote UTF-8, so start() has already
        // rewritten the file at the end of the chain.
        EXPECT_EQ(ReadBytes(path("real.ini")).left(2), "\xFF\xFE");
        // Gives the close a change to write through the links: the AM section looked for below
        // can't come from the first text.
        session.book().list(ListKind::AM).append(StationRecord("AM One", "603", "MW"));
        session.finish();
    }
    // A writer that renamed its new file over List.ini would replace the link and fail here.
    for (const char* link : {"List.ini", "mid.ini", "User.ini"})
        EXPECT_TRUE(QFileInfo(path(link)).isSymLink()) << link;
    EXPECT_TRUE(ReadBytes(path("real.ini")).contains("[0AMSchedule]\r\nFrequency=603\r\n"));
    EXPECT_EQ(ReadBytes(path("elsewhere/user.ini")), UserText.toUtf8());
    EXPECT_EQ(messages.count(), 0);
}

// A program folder on a small disk that fills while the window is open: the
// close asks, naming each file not saved; Close anyway keeps both old working
// copies byte for byte, however long List.ini is, and Retry after freeing
// space saves the listener's changes. The window closes only once answered.
TEST_F(WorkingCopySafety, CloseOnAFullFolderAsksAndRetryKeepsTheChanges) {
    // Cancel stands for Close anyway. asked counts the boxes, so a Retry that fails adds one:
    // Retry then Cancel on a full disk gives 2, Retry after freeing space gives 1.
    const struct {
        const char* name;
        int drm;
        QList<MessageAnswer> answers;  // to the close's question, in turn
        bool freeBeforeRetry;
        int asked;
        bool changesSaved;
    } cases[] = {
        {"close anyway, short list", 20, {MessageAnswer::Cancel}, false, 1, false},
        {"close anyway, long list", 400, {MessageAnswer::Cancel}, false, 1, false},
        {"retry on a still full disk, then close anyway",
         20,
         {MessageAnswer::Retry, MessageAnswer::Cancel},
         false,
         2,
         false},
        {"retry after freeing space", 400, {MessageAnswer::Retry}, true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallVolume volume(512 * 1024);
        if (!volume.skipReason().isEmpty()) GTEST_SKIP() << volume.skipReason().toStdString();
        messages.clear();
        QByteArray list, user;
        {
            // The files are seeded without a session, in a block of its own, so this book is gone
            // before the program starts on them.
            StationBook seed(volume.path());
            for (int i = 0; i < c.drm; ++i)
                seed.list(ListKind::DRM)
                    .append(StationRecord("DRM " + QString::number(i), QString::number(3955 + i),
                                          "06:00-07:00", "Europe"));
            for (int i = 0; i < 5; ++i) {
                seed.list(ListKind::AM).append(StationRecord("AM", QString::number(531 + i), "MW"));
                seed.list(ListKind::FM)
                    .append(StationRecord("FM", "88." + QString::number(i), "VHF"));
            }
            for (int i = 0; i < 40; ++i)
                seed.list(ListKind::Favourite)
                    .append(StationRecord("Fav " + QString::number(i), "603  kHz", "AM"));
            ASSERT_TRUE(WriteListFiles(seed).isEmpty());
        }
        ProgramSession session(volume.path(), RecordedMessages());
        ASSERT_TRUE(session.start());
        ASSERT_EQ(session.book().list(ListKind::Favourite).count(), 40);
        session.window()->show();
        // Taken after start(), which can rewrite the copies: these bytes, not the seed's, are what
        // a close without saving has to preserve.
        list = ReadBytes(volume.filePath("List.ini"));
        user = ReadBytes(volume.filePath("User.ini"));
        // Both files now have something to save: DRM belongs to List.ini, the favourites to
        // User.ini. The disk is filled after that, so start() still had room to write.
        session.book().list(ListKind::DRM).removeAll();  // the listener's change
        session.book().list(ListKind::Favourite).removeAll();
        ASSERT_TRUE(volume.fill());

        // While a box is up the window is still open, the run not ended.
        QList<bool> openWhileAsked;
        // Answers are queued before the close, because close() doesn't return until the box has
        // been answered.
        for (const MessageAnswer answer : c.answers) messages.answerNext(answer);
        // Runs while a box is up, before its answer takes effect, so space freed here is there for
        // the Retry.
        messages.whileShown([&](const MessageRequest&) {
            openWhileAsked.append(session.window()->isVisible() && !session.finished());
            // Closed again meanwhile (the desktop, say): ignored, nothing asked.
            const int asked = messages.count();
            session.window()->close();
            EXPECT_TRUE(session.window()->isVisible());
            EXPECT_EQ(messages.count(), asked);
            if (c.freeBeforeRetry) volume.removeFiller();
        });
        session.window()->close();
        // The callback refers to variables of this round, so it is taken out before they go.
        messages.whileShown({});

        EXPECT_TRUE(session.finished());
        EXPECT_FALSE(session.window()->isVisible());
        // Compares number and state at once: two boxes with the window open each time give {true,
        // true}.
        EXPECT_EQ(openWhileAsked, QList<bool>(c.asked, true));
        ASSERT_EQ(messages.count(), c.asked);  // finish() asks nothing more
        for (const MessageRequest& shown : messages.shown()) {
            EXPECT_EQ(shown.title, "Tunebook_Veltro-60");
            EXPECT_EQ(shown.buttons, MessageButtons::RetryClose);
            EXPECT_EQ(shown.text, "Can't write file: " + volume.filePath("List.ini") +
                                      "!No space left on device\n"
                                      "Can't write file: " +
                                      volume.filePath("User.ini") +
                                      "!No space left on device\n"
                                      "The changes are not saved yet. Free some space, then "
                                      "choose Retry to save them again.");
        }
        if (c.changesSaved) {
            EXPECT_NE(ReadBytes(volume.filePath("List.ini")), list);
        } else {
            EXPECT_EQ(ReadBytes(volume.filePath("List.ini")), list);
            EXPECT_EQ(ReadBytes(volume.filePath("User.ini")), user);
        }
        EXPECT_TRUE(namesIn(volume.path()).filter(".tmp-").isEmpty());

        // The next start, with room again, shows the lists as they were left.
        volume.removeFiller();
        ProgramSession next(volume.path(), RecordedMessages());
        ASSERT_TRUE(next.start());
        // After a saved change DRM and favourites are empty; after closing anyway the 20 or 400
        // rows and the 40 favourites are back. AM has its 5 either way, as the listener left it
        // alone.
        EXPECT_EQ(next.book().list(ListKind::DRM).count(), c.changesSaved ? 0 : c.drm);
        EXPECT_EQ(next.book().list(ListKind::AM).count(), 5);
        EXPECT_EQ(next.book().list(ListKind::Favourite).count(), c.changesSaved ? 0 : 40);
        next.finish();
    }
}

TEST_F(WorkingCopySafety, AFolderInACopysPlaceIsLeftWhereItIs) {
    // Makes User.ini a folder with another in it; the inner one shows at the end that the outer
    // was not replaced.
    ASSERT_TRUE(QDir(folder.path()).mkpath("User.ini/inside"));
    WriteBytes(path("List.ini"), ListText.toUtf8());
    ProgramSession session(folder.path(), RecordedMessages());
    ASSERT_TRUE(session.start());
    // A folder is not taken for an unreadable copy, so it raises no notice and is not moved aside.
    EXPECT_TRUE(session.startupNotices().isEmpty());
    EXPECT_EQ(session.book().list(ListKind::DRM).count(), 1);
    session.finish();
    EXPECT_TRUE(QFileInfo(path("User.ini/inside")).isDir());
    // The two names are the whole content: no copy kept aside, no temporary file from the failed
    // write.
    EXPECT_EQ(namesIn(folder.path()), (QStringList{"List.ini", "User.ini"}));
    ASSERT_EQ(messages.count(), 1);  // the close could not write User.ini
    EXPECT_TRUE(messages.lastText().contains(path("User.ini")))
        << messages.lastText().toStdString();
}
