// The one whole-file writer on real file systems: a tmpfs that is really full
// or read-only, and chains of symbolic links.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "FileFixtures.h"
#include "files/AtomicFile.h"
#include "files/ListFileWriter.h"
#include "files/TextCodec.h"
#include "files/WorkingCopy.h"
#include "model/StationBook.h"
#include "support/SmallVolume.h"
#include "support/TestFiles.h"

namespace {

// Lets one test body run several writers. An empty optional means success; otherwise the failure
// carries a path and a reason.
struct Writer {
    const char* name;
    std::function<std::optional<FileFailure>(const QString&, const QByteArray&)> write;
};

const Writer Replacing[] = {
    {"ReplaceFileContents", ReplaceFileContents},
    {"ReplaceFileContentsUnsynced", ReplaceFileContentsUnsynced},
};

// Every name in the folder, hidden temporaries included.
QStringList namesIn(const QString& folder) {
    // QDir::System also brings in links whose target does not exist, which the link loop test
    // below counts on. Sorting by name lets callers compare with a fixed list.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // The letters repeat every 26 bytes, so the byte at index 28 is c. Two patterns agree over the
    // shorter length, so old and new contents are told apart by size: 5000 bytes against 100, 9000
    // or 40000.
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char('a' + i % 26);
    return bytes;
}

}  // namespace

// Below and above the 16 KiB a buffered writer holds back: a full disk must be
// reported either way, and the old file must stay exactly as it was.
TEST(WholeFileWriter, AFullDiskFailsAndLeavesTheOldFile) {
    SmallVolume volume(256 * 1024);
    if (!volume.skipReason().isEmpty()) GTEST_SKIP() << volume.skipReason().toStdString();
    const QString path = volume.filePath("List.ini");
    const QByteArray old = pattern(5000);
    // Each size is larger than its room. 9000 bytes miss 8192 by 808, so much of the content could
    // be written before the disk is full.
    const struct {
        qsizetype size;
        qint64 room;  // free bytes left on the volume
    } cases[] = {{100, 0}, {40000, 0}, {40000, 8192}, {9000, 8192}};
    for (const Writer& writer : Replacing) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << writer.name << " " << c.size << " bytes, " << c.room << " free");
            // The order matters: the last case's filler goes first, or there might be no room for
            // the old file, and the disk is filled once that file is in place.
            volume.removeFiller();
            WriteBytes(path, old);
            ASSERT_TRUE(volume.fill(c.room));
            const std::optional<FileFailure> failure = writer.write(path, pattern(c.size));
            ASSERT_TRUE(failure.has_value());
            // The failure names the path the caller gave, not that of a temporary.
            EXPECT_EQ(*failure, (FileFailure{path, "No space left on device"}));
            EXPECT_EQ(ReadBytes(path), old);
            // A temporary left behind by the failed write would show up as a third name.
            EXPECT_EQ(namesIn(volume.path()), (QStringList{".filler", "List.ini"}));
        }
    }
    // And once there is room, the same writes succeed.
    volume.removeFiller();
    // The volume was made with 262144 bytes, enough for an old and a new copy of 40000 side by
    // side.
    for (const Writer& writer : Replacing) {
        ASSERT_FALSE(writer.write(path, pattern(40000)).has_value()) << writer.name;
        EXPECT_EQ(ReadBytes(path), pattern(40000)) << writer.name;
    }
}

TEST(WholeFileWriter, InPlaceWriteOnAFullDiskLeavesNoPartialFile) {
    SmallVolume volume(256 * 1024);
    if (!volume.skipReason().isEmpty()) GTEST_SKIP() << volume.skipReason().toStdString();
    // The free 4096 bytes can take the start of the 9000, so the write may fail midway and the new
    // file then has to be removed again.
    ASSERT_TRUE(volume.fill(4096));
    const QString path = volume.filePath("TBLIST.TMP");
    const std::optional<FileFailure> failure = WriteFileInPlace(path, pattern(9000));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, (FileFailure{path, "No space left on device"}));
    EXPECT_EQ(namesIn(volume.path()), QStringList{".filler"});
}

TEST(WholeFileWriter, AReadOnlyFileSystemFailsAndLeavesTheOldFile) {
    SmallVolume volume(256 * 1024);
    if (!volume.skipReason().isEmpty()) GTEST_SKIP() << volume.skipReason().toStdString();
    const QString path = volume.filePath("User.ini");
    WriteBytes(path, "previous user");
    // The old file has to be in place before this, since nothing can be written to the volume
    // afterwards.
    ASSERT_TRUE(volume.remount(true));
    for (const Writer& writer : Replacing) {
        const std::optional<FileFailure> failure = writer.write(path, "new");
        ASSERT_TRUE(failure.has_value()) << writer.name;
        EXPECT_EQ(failure->reason, "Read-only file system") << writer.name;
    }
    EXPECT_EQ(ReadBytes(path), "previous user");
    ASSERT_TRUE(volume.remount(false));
}

// Close on a full program folder: both files fail, both are named, and both
// old working copies stay byte for byte.
TEST(WholeFileWriter, WriteListFilesOnAFullDiskNamesBothFilesAndKeepsThem) {
    SmallVolume volume(256 * 1024);
    if (!volume.skipReason().isEmpty()) GTEST_SKIP() << volume.skipReason().toStdString();
    StationBook book(volume.path());
    for (int i = 0; i < 20; ++i)
        book.list(ListKind::DRM)
            .append(StationRecord("DRM " + QString::number(i), "3995", "06:00-07:00", "Europe"));
    for (int i = 0; i < 40; ++i)
        book.list(ListKind::Favourite)
            .append(StationRecord("Fav " + QString::number(i), "603  kHz", "AM"));
    // Different letters tell the two old files apart, so content that ended up in the wrong one
    // would show.
    const QByteArray oldList = "\xFF\xFE" + QByteArray(3000, 'L');
    const QByteArray oldUser = "\xFF\xFE" + QByteArray(3000, 'U');
    WriteBytes(book.context().listFilePath, oldList);
    WriteBytes(book.context().userFilePath, oldUser);
    ASSERT_TRUE(volume.fill());

    // The first failure must not stop the second write: two entries are expected, that of List.ini
    // before that of User.ini.
    const QVector<FileFailure> failures = WriteListFiles(book);
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].path, book.context().listFilePath);
    EXPECT_EQ(failures[1].path, book.context().userFilePath);
    EXPECT_EQ(failures[1].reason, "No space left on device");
    EXPECT_EQ(ReadBytes(book.context().listFilePath), oldList);
    EXPECT_EQ(ReadBytes(book.context().userFilePath), oldUser);
    EXPECT_EQ(namesIn(volume.path()), (QStringList{".filler", "List.ini", "User.ini"}));
}

// List.ini -> mid.ini -> real.ini: the file at the end is replaced, every link
// stays a link, whichever writer or form of link.
TEST(WholeFileWriter, LinkChainsAreFollowedToTheEnd) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("sub");
    // A relative target counts from the folder of the link that holds it: sub/mid.ini points to
    // ../real.ini, which is real.ini in the temporary folder itself.
    const struct {
        const char* name;
        QString first;   // what List.ini points to
        QString second;  // what that link points to
        QString real;    // the file the chain ends at
    } chains[] = {
        {"relative", "mid.ini", "real.ini", dir.filePath("real.ini")},
        {"absolute", dir.filePath("mid.ini"), dir.filePath("sub/real.ini"),
         dir.filePath("sub/real.ini")},
        {"into a folder", "sub/mid.ini", "../real.ini", dir.filePath("real.ini")},
    };
    const QString list = dir.filePath("List.ini");
    // The ! turns an empty optional, meaning no failure, into true. The conversion keeps the old
    // text, so its result is the mark FF FE and then o, l and d as two bytes each, 8 in all; the
    // length is given because of the nulls.
    const struct {
        const char* name;
        std::function<bool(const QString&)> write;
        QByteArray expected;
    } writers[] = {
        {"ReplaceFileContents", [](const QString& p) { return !ReplaceFileContents(p, "new"); },
         "new"},
        {"ReplaceFileContentsUnsynced",
         [](const QString& p) { return !ReplaceFileContentsUnsynced(p, "new"); }, "new"},
        {"ConvertWorkingCopyToUtf16",
         [](const QString& p) { return !ConvertWorkingCopyToUtf16(p); },
         QByteArray("\xFF\xFEo\0l\0d\0", 8)},
    };
    for (const auto& chain : chains) {
        for (const auto& writer : writers) {
            SCOPED_TRACE(testing::Message() << chain.name << ", " << writer.name);
            // Each combination starts without files or links, because QFile::link fails when the
            // link's name is taken. The folder sub stays and is emptied in its own pass.
            for (const QString& name : namesIn(dir.path()))
                if (name != "sub") QFile::remove(dir.filePath(name));
            for (const QString& name : namesIn(dir.filePath("sub")))
                QFile::remove(dir.filePath("sub/" + name));
            const QString mid =
                QFileInfo(chain.first).isAbsolute() ? chain.first : dir.filePath(chain.first);
            WriteBytes(chain.real, "old");
            ASSERT_TRUE(QFile::link(chain.second, mid));
            ASSERT_TRUE(QFile::link(chain.first, list));
            // Canonical paths are compared because the resolved one may be spelled by way of
            // sub/.. and still mean the same file.
            EXPECT_EQ(QFileInfo(ResolveLinkChain(list).target).canonicalFilePath(),
                      QFileInfo(chain.real).canonicalFilePath());

            ASSERT_TRUE(writer.write(list));
            // A writer that renamed its new file over the link itself would leave a plain file
            // here and the old bytes at the end of the chain.
            EXPECT_TRUE(QFileInfo(list).isSymLink());
            EXPECT_TRUE(QFileInfo(mid).isSymLink());
            EXPECT_EQ(ReadBytes(chain.real), writer.expected);
        }
    }
}

TEST(WholeFileWriter, ALinkLoopOrAFolderIsRefusedAndNothingWritten) {
    QTemporaryDir dir;
    const QString a = dir.filePath("List.ini"), b = dir.filePath("b.ini");
    // A link may point to a name that does not exist yet, so this one can be made first; the
    // second closes the loop.
    ASSERT_TRUE(QFile::link(b, a));
    ASSERT_TRUE(QFile::link(a, b));
    const ResolvedLink resolved = ResolveLinkChain(a);
    EXPECT_EQ(resolved.target, QString());
    EXPECT_EQ(resolved.failure, (FileFailure{a, "Too many levels of symbolic links"}));
    const std::optional<FileFailure> looped = ReplaceFileContents(a, "x");
    ASSERT_TRUE(looped.has_value());
    EXPECT_EQ(looped->reason, "Too many levels of symbolic links");

    const QString folder = dir.filePath("User.ini");
    ASSERT_TRUE(QDir().mkdir(folder));
    const std::optional<FileFailure> onFolder = ReplaceFileContents(folder, "x");
    ASSERT_TRUE(onFolder.has_value());
    EXPECT_EQ(*onFolder, (FileFailure{folder, "Is a directory"}));
    // Both links and the folder are still there, and no temporary has joined them.
    EXPECT_EQ(namesIn(dir.path()), (QStringList{"List.ini", "User.ini", "b.ini"}));
}

TEST(WholeFileWriter, ADanglingChainCreatesTheFileAtItsEnd) {
    QTemporaryDir dir;
    const QString list = dir.filePath("List.ini");
    // Neither target exists yet. The relative names count from the temporary folder, so the new
    // file must appear as real.ini there, not in the working directory.
    ASSERT_TRUE(QFile::link("mid.ini", list));
    ASSERT_TRUE(QFile::link("real.ini", dir.filePath("mid.ini")));
    ASSERT_FALSE(ReplaceFileContents(list, "created").has_value());
    EXPECT_EQ(ReadBytes(dir.filePath("real.ini")), "created");
    EXPECT_TRUE(QFileInfo(list).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("mid.ini")).isSymLink());
}

TEST(WholeFileWriter, TheReplacedFileKeepsItsPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("List.ini");
    WriteBytes(path, "old");
    const QFileDevice::Permissions chosen =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, chosen));
    // The set is read back instead of using chosen, because QFile::permissions may also report
    // flags for the current user.
    const QFileDevice::Permissions before = QFile::permissions(path);
    ASSERT_FALSE(ReplaceFileContents(path, "new").has_value());
    EXPECT_EQ(QFile::permissions(path), before);
    EXPECT_EQ(ReadBytes(path), "new");
}

TEST(WholeFileWriter, AppendingOnAFullDiskIsReported) {
    SmallVolume volume(256 * 1024);
    if (!volume.skipReason().isEmpty()) GTEST_SKIP() << volume.skipReason().toStdString();
    const QString path = volume.filePath("log.txt");
    WriteBytes(path, QByteArray(4096, 'a'));  // a whole page: nothing more fits in it
    ASSERT_TRUE(volume.fill());
    int32_t code = Utf8Encoding;
    // A hundred bytes fit in a write buffer, so the error may come up only when that is flushed;
    // the result has to cover that step too.
    EXPECT_FALSE(
        WriteTextFile(path, QString(100, QLatin1Char('b')), true, code, Utf8Encoding, false));
    EXPECT_EQ(ReadBytes(path), QByteArray(4096, 'a'));
}
