/*
 * Checks the four calls that handle a working copy of a list file: turning it into UTF-16LE,
 * judging whether it can be read, moving an unreadable one aside, and reading it whole. Each test
 * writes real bytes into its own temporary folder, makes the call, then looks at the result and at
 * what lies on disk. A call reports success with an empty optional, and failure with a FileFailure
 * holding the path and a reason. Rows of one table share a path, so each row replaces what the
 * previous one left.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "FileFixtures.h"
#include "files/AtomicFile.h"
#include "files/WorkingCopy.h"
#include "support/TestFiles.h"

// Both columns are file bytes in hex. In the second row E4 B8 AD is U+4E2D, stored low byte first
// as 2D 4E, while 0D 0A stays a two-character line end. In the fifth row U+1F4FB becomes the
// surrogates D83D DCFB, written 3D D8 FB DC.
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
        {"FF FE 41 00", "FF FE 41 00"},              // still UTF-16LE from an unfinished run: kept
        {"FE FF 00 41 4E 2D", "FF FE 41 00 2D 4E"},  // UTF-16BE: the same text turned round
        {"FE FF D8 3D DC FB 00 0D", "FF FE 3D D8 FB DC 0D 00"},
        {"FE FF 00 41 42", "FF FE 41 00"},  // an odd last byte is no character
        {"FE FF", "FF FE"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    for (const auto& c : cases) {
        WriteBytes(path, Hex(c.before));
        EXPECT_EQ(ConvertWorkingCopyToUtf16(path), std::nullopt) << c.before;
        EXPECT_EQ(Shown(ReadBytes(path)), Shown(Hex(c.after))) << c.before;
    }
}

TEST(WorkingCopy, AMissingCopyIsNotCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    const std::optional<FileFailure> failure = ConvertWorkingCopyToUtf16(path);
    // Stops the test here when there is no failure, since the next lines dereference the optional.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, path);
    EXPECT_FALSE(failure->reason.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(WorkingCopy, AReadOnlyCopyIsConverted) {
    QTemporaryDir dir;
    const QString path = dir.filePath("User.ini");
    WriteBytes(path, "AB");
    // No write bit is left for anyone, so conversion has to cope with a file it may not open for
    // writing. An assertion, because without this step the test would prove nothing.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    EXPECT_EQ(ConvertWorkingCopyToUtf16(path), std::nullopt);
    EXPECT_EQ(Shown(ReadBytes(path)), Shown(Hex("FF FE 41 00 42 00")));
    const QFileDevice::Permissions after = QFile::permissions(path);
    // Conversion leaves the owner able to write, but must not widen that to others.
    EXPECT_TRUE(after & QFileDevice::WriteOwner);
    EXPECT_TRUE(after & QFileDevice::ReadOther);  // the other bits stay as they were
    EXPECT_FALSE(after & QFileDevice::WriteOther);
}

TEST(WorkingCopy, AFailedConversionLeavesTheUtf8CopyWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    WriteBytes(path, " \r\n[Total]\r\ndrmnumber=0\r\n");
    // With these arguments the conversion fails. The text is plain ASCII, so even one converted
    // character would show as an extra zero byte in the comparison below.
    const std::optional<FileFailure> failure = ConvertWorkingCopyToUtf16(path, nullptr, 5);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, path);
    EXPECT_FALSE(failure->reason.isEmpty());
    EXPECT_EQ(ReadBytes(path), " \r\n[Total]\r\ndrmnumber=0\r\n");
    // The copy is the only visible file, so the failed run left no partial output beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(WorkingCopy, ALinkedCopyIsConvertedWhereItLies) {
    QTemporaryDir dir;
    const QString real = dir.filePath("real.ini"), link = dir.filePath("List.ini");
    WriteBytes(real, "A");
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_EQ(ConvertWorkingCopyToUtf16(link), std::nullopt);
    // Replacing the link itself by a converted file would break the sharing: the link would become
    // a plain file and real.ini would keep its old bytes.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Shown(ReadBytes(real)), Shown(Hex("FF FE 41 00")));
}

TEST(WorkingCopy, ReadableWhenEmptyOrHoldingOneOfItsSections) {
    const struct {
        const char* name;
        // A QByteArray made from a literal ends at the first zero byte, so rows containing zeros
        // must go through Hex or Utf16File.
        QByteArray bytes;
        bool user;  // User.ini's sections, else List.ini's
        bool readable;
    } cases[] = {
        {"empty", "", false, true},
        {"UTF-8 seed", Hex("EF BB BF 20"), false, true},
        {"UTF-16 seed", Hex("FF FE 20 00"), true, true},
        {"blank lines", " \r\n\t\r\n", true, true},
        {"written list", " \r\n[Total]\r\ndrmnumber=0\r\n", false, true},
        {"any case, blanks around", "x\r\n  [ tOTAL ]\r\n", false, true},
        {"header without its bracket", "[Total\r\n", false, true},
        {"UTF-16LE list", Utf16File(" \r\n[Total]\r\n"), false, true},
        {"UTF-16BE list", Hex("FE FF 00 5B 00 54 00 6F 00 74 00 61 00 6C 00 5D"), false, true},
        {"user with LAST only", "[LAST]\r\nTYPE=AM\r\n", true, true},
        {"user with Version only", "[version]\nmajor=1\n", true, true},
        {"list with only User.ini's sections", "[LAST]\r\n[Version]\r\n", false, false},
        {"garbage", Hex("00 13 37 C0 FF EE 00 01"), false, false},
        {"text without sections", "drmnumber=3\r\n", false, false},
        {"Total not at a line's start", "x [Total]\r\n", false, false},
        {"UTF-32 mark", Hex("FF FE 00 00 5B 00 00 00"), false, false},
        {"user garbage", "\x89PNG\r\n\x1A\n", true, false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    for (const auto& c : cases) {
        WriteBytes(path, c.bytes);
        // The path is List.ini even for the user rows, so the outcome hangs on the sections passed
        // and not on the file's name: [LAST] is enough with the user sections, but not with the
        // list sections.
        EXPECT_EQ(WorkingCopyReadable(path, c.user ? UserFileSections() : ListFileSections()),
                  c.readable)
            << c.name;
    }
}

TEST(WorkingCopy, AnUnreadableCopyIsKeptAsideUnderItsTime) {
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    const QByteArray garbage = Hex("00 13 37 C0 FF EE");
    // A fixed UTC time makes the kept name predictable: 1 May 2024, 10:11:12 gives
    // 20240501T101112Z.
    const QDateTime when(QDate(2024, 5, 1), QTime(10, 11, 12), Qt::UTC);
    WriteBytes(path, garbage);
    const KeptWorkingCopy first = KeepUnreadableWorkingCopy(path, when);
    EXPECT_EQ(first.failure, std::nullopt);
    EXPECT_EQ(first.keptAs, dir.filePath("List.ini.unreadable-20240501T101112Z"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(ReadBytes(first.keptAs), garbage);
    // A second one in the same second never replaces the first.
    WriteBytes(path, "second");
    // Same path and same time as before, so the plain name is taken and the suffix -2 has to be
    // added.
    const KeptWorkingCopy second = KeepUnreadableWorkingCopy(path, when);
    EXPECT_EQ(second.keptAs, dir.filePath("List.ini.unreadable-20240501T101112Z-2"));
    EXPECT_EQ(ReadBytes(first.keptAs), garbage);
    EXPECT_EQ(ReadBytes(second.keptAs), "second");

    // Through a link, the file it ends at is kept aside and the link stays.
    const QString real = dir.filePath("real.ini");
    WriteBytes(real, garbage);
    // The link can be made because the second copy was moved away and path is free again. Its
    // target is relative, so it resolves inside the same folder.
    ASSERT_TRUE(QFile::link("real.ini", path));
    EXPECT_EQ(KeepUnreadableWorkingCopy(path, when).keptAs,
              dir.filePath("real.ini.unreadable-20240501T101112Z"));
    // The link now points at nothing, yet isSymLink still holds, as it looks at the link and not
    // at its target.
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_FALSE(QFile::exists(real));
}

TEST(WorkingCopy, ACopyThatCannotBeKeptAsideSaysWhyAndStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    const QDateTime when(QDate(2024, 5, 1), QTime(10, 11, 12), Qt::UTC);
    const struct {
        const char* name;
        // Brings the folder into the state that makes the call fail. The loop is a link List.ini
        // that points to its own name. An ASSERT in here leaves only the lambda, not the test.
        std::function<void()> setUp;
        int error;
        QStringList left;  // what the folder holds afterwards
    } cases[] = {
        {"missing", [] {}, ENOENT, {}},
        {"a link loop", [&] { ASSERT_TRUE(QFile::link("List.ini", path)); }, ELOOP, {"List.ini"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier row left. The result is ignored because there may be nothing to
        // remove.
        QFile::remove(path);
        c.setUp();
        const KeptWorkingCopy kept = KeepUnreadableWorkingCopy(path, when);
        EXPECT_TRUE(kept.keptAs.isEmpty());
        // The failure names the path that was asked for and gives the system's own words for the
        // error number.
        EXPECT_EQ(kept.failure,
                  (FileFailure{path, QString::fromLocal8Bit(std::strerror(c.error))}));
        // QDir::System is needed for a link that leads nowhere to be listed; without it the loop
        // row would seem to leave an empty folder.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            c.left);
    }
}

// A copy of megabytes is read in parts at once: every byte must land where
// the file has it, whatever the sizes of the parts.
TEST(WorkingCopy, ACopyOfMegabytesIsReadWhole) {
    QTemporaryDir folder;
    // The second size is seven bytes over a whole number of megabytes, so an uneven tail is
    // covered too.
    for (const qsizetype size : {qsizetype(5 * 1024 * 1024), qsizetype(9 * 1024 * 1024 + 7)}) {
        // May start uninitialized because the loop sets every byte. Without the i / 4093 term the
        // pattern would repeat every 256 bytes; with it byte 0 is 0 but byte 4096 is 1.
        QByteArray bytes(size, Qt::Uninitialized);
        // No two nearby blocks alike, so a part read into the wrong place shows.
        for (qsizetype i = 0; i < size; ++i) bytes[i] = char((i * 131 + i / 4093) & 0xFF);
        const QString path = folder.filePath(QStringLiteral("List.ini"));
        WriteBytes(path, bytes);
        QByteArray read;
        ASSERT_EQ(ReadWorkingCopy(path, read), std::nullopt);
        ASSERT_EQ(read.size(), size);
        // Compared inside EXPECT_TRUE so that a mismatch prints the size and not megabytes of
        // bytes.
        EXPECT_TRUE(read == bytes) << size;
    }
}
