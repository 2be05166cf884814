/*
 * Exercises keeping one downloaded schedule as a file in a folder and finding it again.
 * KeepLastDownload writes the bytes and returns a value only when it could not; FindLastDownload
 * gives path and time, or nullopt when there is nothing fit to offer. The tests work in real
 * temporary folders, so that a link, a FIFO or a folder can stand where the file belongs and file
 * sizes can lie on either side of the cap.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "schedule/ScheduleFile.h"
#include "schedule/network/LastDownload.h"
#include "support/HostilePaths.h"
#include "support/TestFiles.h"

namespace {

TEST(LastDownload, KeepsTheBytesAsDownloadedAndReplacesTheOlderOnes) {
    QTemporaryDir temp;
    // Neither level of this folder exists yet, so the first keep has to create both.
    const QString folder = temp.filePath("cache/tunebook");
    EXPECT_EQ(FindLastDownload(folder), std::nullopt);
    // Bytes no decoder should touch: a mark, CR LF, a lone CR, a byte of 0x80 up.
    const QByteArray first("\xEF\xBB\xBF[DRMSchedule]\r\nProgramme=\xE9t\xE9\r\r\n", 34);
    ASSERT_EQ(KeepLastDownload(folder, first), std::nullopt);
    std::optional<LastDownload> kept = FindLastDownload(folder);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->path, QDir(folder).filePath(LastDownloadFileName));
    EXPECT_EQ(ReadBytes(kept->path), first);
    EXPECT_EQ(kept->when.timeSpec(), Qt::UTC);
    EXPECT_LE(qAbs(kept->when.secsTo(QDateTime::currentDateTimeUtc())), 60);

    // The path found before this write is used again below: the file name is fixed, so a newer
    // download takes the place of the older one.
    ASSERT_EQ(KeepLastDownload(folder, "second"), std::nullopt);
    EXPECT_EQ(ReadBytes(kept->path), "second");
    // Nothing but the one file: no temporary left beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{LastDownloadFileName});

    // No folder, nothing kept and nothing offered.
    EXPECT_EQ(KeepLastDownload(QString(), "x"), std::nullopt);
    EXPECT_EQ(FindLastDownload(QString()), std::nullopt);
}

TEST(LastDownload, WhatElseStandsInItsPlaceIsNeitherWrittenThroughNorOffered) {
    struct Case {
        const char* what;
        std::function<bool(const QString& dir, const QString& path)> make;
        bool replaced;  // by a rename over it, never opened
    };
    const Case cases[] = {
        {"a link to a file elsewhere",
         [](const QString& dir, const QString& path) {
             WriteBytes(QDir(dir).filePath("elsewhere"), "mine");
             return MakeLink(QDir(dir).filePath("elsewhere"), path);
         },
         false},
        {"a dangling link",
         [](const QString& dir, const QString& path) {
             return MakeLink(QDir(dir).filePath("nothing"), path);
         },
         false},
        {"a FIFO", [](const QString&, const QString& path) { return MakeFifo(path); }, true},
        {"a folder", [](const QString&, const QString& path) { return MakeFolder(path); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir temp;
        const QString folder = temp.filePath("cache");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(LastDownloadFileName);
        ASSERT_TRUE(c.make(temp.path(), path));
        // Opening a FIFO for reading normally waits for a writer, so a find that opened first and
        // checked the file type afterwards could hang here.
        EXPECT_EQ(FindLastDownload(folder), std::nullopt);
        // A link or a folder makes the keep return an error, while the FIFO gives way to a regular
        // file.
        EXPECT_EQ(KeepLastDownload(folder, "new") == std::nullopt, c.replaced);
        // After a refused keep there is still nothing to offer, even where the link leads to a
        // readable file.
        EXPECT_EQ(FindLastDownload(folder).has_value(), c.replaced);
        if (c.replaced) {
            EXPECT_EQ(ReadBytes(path), "new");
        }
        // Only the first case creates this file; in the others its absence satisfies the check.
        EXPECT_TRUE(!QFileInfo(temp.filePath("elsewhere")).exists() ||
                    ReadBytes(temp.filePath("elsewhere")) == "mine");
    }
}

// Offered only when opening it would read it: one byte past the cap of
// schedule files is not, the cap itself is.
TEST(LastDownload, IsOfferedOnlyWithinTheCapOfScheduleFiles) {
    for (const qint64 size : {MaxScheduleFileBytes, MaxScheduleFileBytes + 1}) {
        SCOPED_TRACE(size);
        QTemporaryDir temp;
        // A sparse file has the full length without its bytes being written out, which keeps the
        // test quick.
        ASSERT_TRUE(MakeSparseFile(QDir(temp.path()).filePath(LastDownloadFileName), size));
        EXPECT_EQ(FindLastDownload(temp.path()).has_value(), size <= MaxScheduleFileBytes);
    }
}

}  // namespace
