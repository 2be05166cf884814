#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/AtomicFile.h"
#include "files/ListFileWriter.h"
#include "files/ListLoaders.h"
#include "model/StationBook.h"
#include "session/WorkingCopies.h"
#include "support/TestFiles.h"

namespace {

QVector<QVector<StationRecord>> listsOf(const StationBook& book) {
    QVector<QVector<StationRecord>> lists;
    for (ListKind kind : AllListKinds) lists.append(book.list(kind).records());
    return lists;
}

}  // namespace

// Start-up parses the texts its conversion already holds; the lists and the
// context must be those the loaders read back from the converted files.
TEST(StartupLoad, TheConvertedTextsLoadAsTheFilesDo) {
    const struct {
        const char* name;
        QByteArray list;
        QByteArray user;
    } cases[] = {
        {"quirky fixtures", ReadBytes(TestDataPath("quirky-List.ini")),
         ReadBytes(TestDataPath("quirky-User.ini"))},
        {"round-trip fixtures", ReadBytes(TestDataPath("roundtrip-List.ini")),
         ReadBytes(TestDataPath("roundtrip-User.ini"))},
        {"start-up fixtures", ReadBytes(TestDataPath("startup/List.ini")),
         ReadBytes(TestDataPath("startup/User.ini"))},
        {"left in UTF-16LE by a killed run, an odd last byte",
         QByteArray(
             "\xFF\xFE[\0T\0o\0t\0a\0l\0]\0\r\0\n\0d\0r\0m\0n\0u\0m\0b\0e\0r\0=\0001\0\r\0\n\0"
             "[\0000\0D\0R\0M\0S\0c\0h\0e\0d\0u\0l\0e\0]\0\r\0\n\0P\0r\0o\0g\0r\0a\0m\0m\0e\0="
             "\0X\0\x01",
             69),
         QByteArray("\xEF\xBB\xBF[LAST]\r\nNAME=Somewhere\r\n")},
        {"no User.ini at all", ReadBytes(TestDataPath("roundtrip-List.ini")), QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        StationBook book(folder.path());
        WriteBytes(book.context().listFilePath, c.list);
        if (!c.user.isNull()) WriteBytes(book.context().userFilePath, c.user);

        const PreparedCopies prepared = PrepareWorkingCopies(book);
        EXPECT_FALSE(prepared.list.isEmpty());
        LoadWorkingCopies(book, prepared);

        StationBook fromFiles(folder.path());
        LoadAllLists(fromFiles);
        EXPECT_EQ(listsOf(book), listsOf(fromFiles));
        EXPECT_EQ(book.context().versionMajor, fromFiles.context().versionMajor);
        EXPECT_EQ(book.context().lastType, fromFiles.context().lastType);
        EXPECT_EQ(book.context().lastStation, fromFiles.context().lastStation);
        EXPECT_EQ(book.context().lastName, fromFiles.context().lastName);
        EXPECT_EQ(book.context().lastIndex, fromFiles.context().lastIndex);
        // The bytes handed over are the file's bytes.
        EXPECT_EQ(prepared.list, ReadBytes(book.context().listFilePath));
    }
}

// A large copy is written while its text is parsed; when that write fails the
// copy stays as it was and the lists are those the loaders read from it.
TEST(StartupLoad, ALargeCopyWrittenWhileParsedLoadsAsTheFileDoes) {
    const QByteArray utf8 = LargeListFile();
    ASSERT_GT(utf8.size(), 512 * 1024);
    const QByteArray user("\xEF\xBB\xBF[LAST]\r\nNAME=Somewhere\r\n");
    for (const bool writeFails : {false, true}) {
        SCOPED_TRACE(writeFails ? "the write fails" : "the write succeeds");
        QTemporaryDir folder;
        StationBook book(folder.path());
        WriteBytes(book.context().listFilePath, utf8);
        WriteBytes(book.context().userFilePath, user);
        // The limit binds the large write only: User.ini's is written first,
        // at once, and 2 bytes per character already make the list's longer.
        if (writeFails) book.context().writeLimit = utf8.size();
        const PreparedCopies prepared = PrepareWorkingCopies(book);
        LoadWorkingCopies(book, prepared);

        const QByteArray onDisk = ReadBytes(book.context().listFilePath);
        if (writeFails) {
            EXPECT_EQ(onDisk, utf8);
        } else {
            EXPECT_TRUE(onDisk.startsWith("\xFF\xFE"));
            EXPECT_EQ(prepared.list, onDisk);
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Hidden | QDir::Files).size(), 2)
            << "no temporary left";
        // One list at a time, as small files are read: the reference for lists
        // this large, which are read side by side.
        StationBook fromFiles(folder.path());
        LoadDRMList(fromFiles);
        LoadAMList(fromFiles);
        LoadFMList(fromFiles);
        LoadFavouriteList(fromFiles);
        EXPECT_EQ(book.list(ListKind::DRM).count(), 6000);
        EXPECT_EQ(book.list(ListKind::AM).count(), 6000);
        EXPECT_EQ(listsOf(book), listsOf(fromFiles));
        EXPECT_EQ(book.context().lastName, QStringLiteral("Somewhere"));
    }
}
