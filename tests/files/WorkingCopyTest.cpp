#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "FileFixtures.h"
#include "files/AtomicFile.h"
#include "files/WorkingCopy.h"
#include "support/TestFiles.h"

TEST(WorkingCopy, ConvertsUtf8ToUtf16WithItsMark) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"20", "FF FE 20 00"},
        {"41 0D 0A E4 B8 AD", "FF FE 41 00 0D 00 0A 00 2D 4E"},
        {"EF BB BF 41", "FF FE 41 00"},           // the UTF-8 mark is skipped
        {"41 FF 42", "FF FE 41 00 FD FF 42 00"},  // invalid bytes become replacements
        {"F0 9F 93 BB", "FF FE 3D D8 FB DC"},     // beyond the first plane
        {"", "FF FE"},
        {"FF FE 41 00", "FF FE 41 00"},  // still UTF-16LE from an unfinished run: kept
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    for (const auto& c : cases) {
        WriteBytes(path, Hex(c.before));
        EXPECT_TRUE(ConvertWorkingCopyToUtf16(path)) << c.before;
        EXPECT_EQ(Shown(ReadBytes(path)), Shown(Hex(c.after))) << c.before;
    }
}

TEST(WorkingCopy, AMissingCopyIsNotCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    EXPECT_FALSE(ConvertWorkingCopyToUtf16(path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(WorkingCopy, AReadOnlyCopyIsConverted) {
    QTemporaryDir dir;
    const QString path = dir.filePath("User.ini");
    WriteBytes(path, "AB");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    EXPECT_TRUE(ConvertWorkingCopyToUtf16(path));
    EXPECT_EQ(Shown(ReadBytes(path)), Shown(Hex("FF FE 41 00 42 00")));
    const QFileDevice::Permissions after = QFile::permissions(path);
    EXPECT_TRUE(after & QFileDevice::WriteOwner);
    EXPECT_TRUE(after & QFileDevice::ReadOther);  // the other bits stay as they were
    EXPECT_FALSE(after & QFileDevice::WriteOther);
}

TEST(WorkingCopy, AFailedConversionLeavesTheUtf8CopyWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    WriteBytes(path, " \r\n[Total]\r\ndrmnumber=0\r\n");
    SetReplaceWriteLimitForTesting(5);
    const bool converted = ConvertWorkingCopyToUtf16(path);
    SetReplaceWriteLimitForTesting(-1);
    EXPECT_FALSE(converted);
    EXPECT_EQ(ReadBytes(path), " \r\n[Total]\r\ndrmnumber=0\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(WorkingCopy, ALinkedCopyIsConvertedWhereItLies) {
    QTemporaryDir dir;
    const QString real = dir.filePath("real.ini"), link = dir.filePath("List.ini");
    WriteBytes(real, "A");
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_TRUE(ConvertWorkingCopyToUtf16(link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Shown(ReadBytes(real)), Shown(Hex("FF FE 41 00")));
}
