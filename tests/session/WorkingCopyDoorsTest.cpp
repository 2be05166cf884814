// The working copies as doors: what stands at List.ini or User.ini, or where
// their links lead, is read only through the door for outside files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <functional>

#include "model/StationBook.h"
#include "session/WorkingCopies.h"
#include "support/HostilePaths.h"
#include "support/ResourceBounds.h"
#include "support/TestFiles.h"

namespace {

struct DoorCase {
    const char* name;
    const char* file;
    // Makes what stands at path; outside is a folder beside the program folder.
    std::function<bool(const QString& outside, const QString& path)> make;
    QString reason;
};

}  // namespace

// Start-up over a copy that is a FIFO, or a link to a device or a FIFO, ends
// at once with one notice naming the copy and what it is; the lists start
// without it, the other copy loads, and nothing at the link's end changes.
TEST(WorkingCopyDoors, CopiesThatAreNoRegularFilesAreRefusedAtStartUp) {
    const DoorCase cases[] = {
        {"List.ini linked to a device of our own", "List.ini",
         [](const QString& o, const QString& p) {
             return MakeNullDevice(o + "/null") && MakeLink(o + "/null", p);
         },
         "The file is a device"},
        {"User.ini linked to a device of our own", "User.ini",
         [](const QString& o, const QString& p) {
             return MakeNullDevice(o + "/null") && MakeLink(o + "/null", p);
         },
         "The file is a device"},
        {"List.ini linked to /dev/zero", "List.ini",
         [](const QString&, const QString& p) { return MakeLink("/dev/zero", p); },
         "The file is a device"},
        {"User.ini linked to /dev/zero", "User.ini",
         [](const QString&, const QString& p) { return MakeLink("/dev/zero", p); },
         "The file is a device"},
        {"List.ini a FIFO", "List.ini",
         [](const QString&, const QString& p) { return MakeFifo(p); }, "The file is a FIFO"},
        {"User.ini linked to a FIFO", "User.ini",
         [](const QString& o, const QString& p) {
             return MakeFifo(o + "/pipe") && MakeLink(o + "/pipe", p);
         },
         "The file is a FIFO"},
    };
    const QByteArray fm =
        " \r\n[Total]\r\ndrmnumber=0\r\namnumber=0\r\nfmnumber=1\r\n[0FMSchedule]\r\n"
        "Frequency=101.1\r\nProgramme=Kept\r\n";
    const QByteArray fav =
        " \r\n[Total]\r\nfavnumber=1\r\n[0FAVSchedule]\r\nProgramme=Fav\r\n"
        "Frequency=603\r\nTYPE=AM\r\n";
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir program, outside;
        const QString path = QDir(program.path()).filePath(c.file);
        const bool list = QString(c.file) == "List.ini";
        WriteBytes(QDir(program.path()).filePath(list ? "User.ini" : "List.ini"), list ? fav : fm);
        ASSERT_TRUE(c.make(outside.path(), path));
        StationBook book(program.path());
        {
            const Deadline deadline(std::chrono::seconds(20), c.name);
            const PreparedCopies prepared = PrepareWorkingCopies(book);
            ASSERT_EQ(prepared.refused.size(), 1);
            EXPECT_EQ(prepared.refused.front(), (FileFailure{path, c.reason}));
            ASSERT_EQ(prepared.notices.size(), 1);
            EXPECT_TRUE(
                prepared.notices.front().contains(path + " cannot be read (" + c.reason + ")"))
                << prepared.notices.front().toStdString();
            LoadWorkingCopies(book, prepared);
            // A later write goes no further than the link: refused at its end.
            const QVector<FileFailure> saved = SaveWorkingCopies(book);
            if (QFileInfo(path).isSymLink()) {
                ASSERT_EQ(saved.size(), 1);
                EXPECT_EQ(saved.front(), (FileFailure{path, c.reason}));
            }
        }
        // The other copy's lists came through; the refused one's are empty.
        EXPECT_EQ(book.list(ListKind::FM).count(), list ? 0 : 1);
        EXPECT_EQ(book.list(ListKind::Favourite).count(), list ? 1 : 0);
        if (QFileInfo::exists(outside.filePath("null"))) {
            EXPECT_TRUE(IsCharacterDevice(outside.filePath("null")) ||
                        QFileInfo(outside.filePath("null")).isSymLink());
        }
        EXPECT_EQ(
            QDir(outside.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)
                .filter("unreadable"),
            QStringList());
    }
}

// A copy linked to a file elsewhere that is no list is set aside as the link,
// in the program folder; the file it pointed at keeps its name and bytes.
TEST(WorkingCopyDoors, AnUnreadableCopyElsewhereIsNeverRenamed) {
    QTemporaryDir program, outside;
    const QString elsewhere = outside.filePath("notes.txt");
    WriteBytes(elsewhere, "not a list at all");
    const QString path = QDir(program.path()).filePath("List.ini");
    ASSERT_TRUE(MakeLink(elsewhere, path));
    StationBook book(program.path());
    const QDateTime when(QDate(2024, 5, 1), QTime(10, 11, 12), Qt::UTC);
    const PreparedCopies prepared = PrepareWorkingCopies(book, when);
    LoadWorkingCopies(book, prepared);
    EXPECT_EQ(ReadBytes(elsewhere), "not a list at all");
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"notes.txt"});
    const QString aside = path + ".unreadable-20240501T101112Z";
    EXPECT_TRUE(QFileInfo(aside).isSymLink());
    EXPECT_EQ(QFileInfo(aside).symLinkTarget(), elsewhere);
    // List.ini is now a file of the program's own.
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    ASSERT_EQ(prepared.notices.size(), 1);
    EXPECT_TRUE(prepared.notices.front().contains(aside));
}
