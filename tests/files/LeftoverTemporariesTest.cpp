// What start-up sweeps from the program folder: the writer's own temporaries
// of the files it replaces there, and nothing else of a similar name or shape.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "files/AtomicFile.h"
#include "files/LeftoverTemporaries.h"
#include "support/TestFiles.h"

namespace {

const QStringList Targets{"List.ini", "User.ini", "config.ini", "DRMSchedule.ini"};

using Make = std::function<bool(const QString& path, const QString& outside)>;

bool file(const QString& path, const QString&) {
    WriteBytes(path, "half a list");
    return QFileInfo(path).isFile();
}

struct Entry {
    const char* name;
    Make make;
    bool removed;
};

}  // namespace

TEST(LeftoverTemporaries, OnlyTheWritersOwnRegularTemporariesAreRemoved) {
    const Entry entries[] = {
        {".List.ini.tmp-3fa9c1", file, true},
        {".User.ini.tmp-0", file, true},
        {".User.ini.tmp-ffffff", file, true},
        {".config.ini.tmp-a", file, true},
        {".DRMSchedule.ini.tmp-12ab", file, true},
        // Our names, but not regular files: never followed, never removed.
        {".List.ini.tmp-abc",
         [](const QString& path, const QString& outside) { return QFile::link(outside, path); },
         false},
        {".List.ini.tmp-dead",
         [](const QString& path, const QString&) {
             return QFile::link("/nonexistent/target", path);
         },
         false},
        {".User.ini.tmp-beef",
         [](const QString& path, const QString&) { return QDir().mkdir(path); }, false},
        {".User.ini.tmp-1234",
         [](const QString& path, const QString&) {
             return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
         },
         false},
        // Similar, but not what the writer makes.
        {".List.ini.tmp-", file, false},
        {".List.ini.tmp-1000000", file, false},  // more than six digits
        {".List.ini.tmp-0ab", file, false},      // a leading zero
        {".List.ini.tmp-ABC", file, false},      // upper case
        {".List.ini.tmp-12g", file, false},
        {".List.ini.tmp-12 ", file, false},
        {"List.ini.tmp-123", file, false},  // no leading dot
        {".list.ini.tmp-123", file, false},
        {".Other.ini.tmp-123", file, false},  // no file the writer replaces here
        {".List.ini.bak-123", file, false},
        {".List.ini.tmp-123.keep", file, false},
        {"List.ini", file, false},
        {"List.ini.unreadable-20240101T000000Z", file, false},
        {"tunebook.lock", file, false},
    };
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("mine.ini");
    WriteBytes(outside, "not the program's");
    for (const Entry& entry : entries)
        ASSERT_TRUE(entry.make(folder.filePath(entry.name), outside)) << entry.name;

    const QStringList removed = RemoveLeftoverTemporaries(folder.path(), Targets);

    QStringList expected;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        const QString path = folder.filePath(entry.name);
        struct stat info {};
        const bool present = ::lstat(QFile::encodeName(path).constData(), &info) == 0;
        EXPECT_EQ(present, !entry.removed);
        if (entry.removed) expected.append(path);
    }
    QStringList sorted = removed;
    sorted.sort();
    expected.sort();
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(ReadBytes(outside), "not the program's");
}

TEST(LeftoverTemporaries, NoFolderOrNoTargetRemovesNothing) {
    QTemporaryDir folder;
    WriteBytes(folder.filePath("plain"), "x");
    EXPECT_TRUE(RemoveLeftoverTemporaries(folder.filePath("plain"), Targets).isEmpty());
    EXPECT_TRUE(RemoveLeftoverTemporaries(folder.filePath("missing"), Targets).isEmpty());
    // No file named, none of its temporaries either.
    WriteBytes(folder.filePath(".List.ini.tmp-1"), "x");
    EXPECT_TRUE(RemoveLeftoverTemporaries(folder.path(), {}).isEmpty());
    EXPECT_TRUE(QFile::exists(folder.filePath(".List.ini.tmp-1")));
}

// Six lowercase hex digits at most, as QString::number writes them: no leading
// zero, the file's own name only.
TEST(LeftoverTemporaries, TheMatcherFollowsTheWritersSuffix) {
    const struct {
        const char* name;
        const char* target;
        bool ours;
    } cases[] = {
        {".List.ini.tmp-0", "List.ini", true},        {".List.ini.tmp-f", "List.ini", true},
        {".List.ini.tmp-10", "List.ini", true},       {".List.ini.tmp-ffffff", "List.ini", true},
        {".List.ini.tmp-ffffff", "User.ini", false},  {".List.ini.tmp-00", "List.ini", false},
        {".List.ini.tmp-fffffff", "List.ini", false}, {".tmp-1", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsReplaceTemporaryName(c.name, c.target), c.ours) << c.name << " " << c.target;
}
