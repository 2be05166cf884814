// The real store's failures name the path the caller gave (for a rename, the
// file it was to replace), so a caller can pass them on as they come.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "receiver/LocalFileStore.h"
#include "support/TestFiles.h"

namespace {

// strerror answers in the locale's encoding, hence fromLocal8Bit. The expected reason is built
// from the same errno at run time, so the test does not hang on one wording or language.
QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

TEST(LocalFileStore, AFailureNamesThePathItWasGiven) {
    QTemporaryDir dir;
    const QString file = dir.filePath("List.ini"), link = dir.filePath("User.ini");
    const QString nowhere = dir.filePath("gone/List.ini"), gone = dir.filePath("gone");
    WriteBytes(file, "kept");
    // The link leads to a file that exists and can be read, so when the read below fails, the
    // cause is the link itself and not a missing target.
    ASSERT_TRUE(QFile::link(file, link));
    LocalFileStore store;
    QByteArray bytes;
    const struct {
        const char* name;
        std::function<std::optional<FileFailure>()> call;
        QString path;
        int error;  // the system's reason expected, or 0 for the program's own
    } cases[] = {
        {"read of a missing file",
         [&] { return store.read(nowhere, FileStore::Source::Receiver, bytes); }, nowhere, 0},
        {"read of a receiver's link",
         [&] { return store.read(link, FileStore::Source::Receiver, bytes); }, link, 0},
        {"write into a missing folder", [&] { return store.writeDurably(nowhere, "x"); }, nowhere,
         0},
        {"rename of a missing file", [&] { return store.replace(nowhere, file); }, file, ENOENT},
        {"sync of a missing folder", [&] { return store.syncFolder(gone); }, gone, ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FileFailure> failure = c.call();
        // Stops here if the call succeeded, since the checks below dereference the optional.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->path.toStdString(), c.path.toStdString());
        // The reads and the write expect 0: the wording of their reason is left open and only has
        // to be non-empty.
        if (c.error != 0) {
            EXPECT_EQ(failure->reason.toStdString(), systemText(c.error).toStdString());
        }
        EXPECT_FALSE(failure->reason.isEmpty());
    }
    EXPECT_EQ(ReadBytes(file), "kept");
}

TEST(LocalFileStore, ASuccessReturnsNoFailure) {
    QTemporaryDir dir;
    const QString file = dir.filePath("List.ini"), temp = dir.filePath("List.ini.tmp");
    LocalFileStore store;
    // The calls follow the order of a durable save: write the new bytes beside the target, rename
    // them over it, then sync the folder that holds the name.
    EXPECT_EQ(store.writeDurably(temp, "new"), std::nullopt);
    EXPECT_EQ(store.replace(temp, file), std::nullopt);
    EXPECT_EQ(store.syncFolder(dir.path()), std::nullopt);
    QByteArray bytes;
    EXPECT_EQ(store.read(file, FileStore::Source::Receiver, bytes), std::nullopt);
    EXPECT_EQ(bytes, "new");
    EXPECT_FALSE(QFile::exists(temp));
}
