#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/WorkingCopies.h"
#include "files/ListLoaders.h"
#include "model/StationBook.h"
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
         QByteArray("\xFF\xFE[\0T\0o\0t\0a\0l\0]\0\r\0\n\0d\0r\0m\0n\0u\0m\0b\0e\0r\0=\0001\0\r\0\n\0"
                    "[\0000\0D\0R\0M\0S\0c\0h\0e\0d\0u\0l\0e\0]\0\r\0\n\0P\0r\0o\0g\0r\0a\0m\0m\0e\0=\0X\0\x01",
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
