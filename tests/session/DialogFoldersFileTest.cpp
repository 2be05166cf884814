/*
 * Stores folders under keys in an ini file with WriteDialogFolder and reads them back with
 * ReadDialogFolder. A write returns nullopt on success or a FileFailure with the path and the
 * reason; a read that finds nothing usable returns an empty string. The second test puts a FIFO or
 * a link at the path and checks that both calls turn it down.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <functional>

#include "session/DialogFoldersFile.h"
#include "support/HostilePaths.h"
#include "support/ResourceBounds.h"
#include "support/TestFiles.h"

// The remembered folders round-trip in QSettings' form, other keys kept.
TEST(DialogFoldersFile, KeepsEachKeyInQSettingsForm) {
    QTemporaryDir dir;
    // The config folder does not exist yet, so the first write has to create it.
    const QString path = dir.filePath("config/folders.ini");
    EXPECT_EQ(WriteDialogFolder(path, "folders/export", "/home/me/Ex port"), std::nullopt);
    // The comma and the non-ASCII letter must survive the ini form, in which a bare comma
    // separates list items.
    EXPECT_EQ(WriteDialogFolder(path, "folders/import", "/home/me/Ümport,a"), std::nullopt);
    EXPECT_EQ(ReadDialogFolder(path, "folders/export"), "/home/me/Ex port");
    EXPECT_EQ(ReadDialogFolder(path, "folders/import"), "/home/me/Ümport,a");
    EXPECT_EQ(ReadDialogFolder(path, "folders/schedule"), QString());
    EXPECT_TRUE(ReadBytes(path).startsWith("[folders]"));
}

// What stands at folders.ini when it is no plain file is neither read (a FIFO
// would hang QSettings) nor written through; each ends at once and leaves it.
TEST(DialogFoldersFile, LinksFifosAndDevicesAreNeitherReadNorWrittenThrough) {
    const struct {
        const char* name;
        std::function<bool(const QString& outside, const QString& path)> make;
        QString reason;
    } cases[] = {
        {"a FIFO", [](const QString&, const QString& p) { return MakeFifo(p); },
         "The file is a FIFO"},
        {"a link to a file",
         [](const QString& o, const QString& p) {
             // The target holds a real value for the key, so a read that followed the link would
             // return /elsewhere.
             WriteBytes(o + "/target.ini", "[folders]\nexport=/elsewhere\n");
             return MakeLink(o + "/target.ini", p);
         },
         "The file is a symbolic link"},
        {"a link to a device of our own",
         [](const QString& o, const QString& p) {
             return MakeNullDevice(o + "/null") && MakeLink(o + "/null", p);
         },
         "The file is a symbolic link"},
        {"a link to /dev/zero",
         [](const QString&, const QString& p) { return MakeLink("/dev/zero", p); },
         "The file is a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Link targets live in a second folder, new for each case, so nothing is left over from
        // the case before.
        QTemporaryDir dir, outside;
        const QString path = dir.filePath("folders.ini");
        ASSERT_TRUE(c.make(outside.path(), path));
        const Deadline deadline(std::chrono::seconds(20), c.name);
        EXPECT_EQ(ReadDialogFolder(path, "folders/export"), QString());
        EXPECT_EQ(WriteDialogFolder(path, "folders/export", "/mine"),
                  (FileFailure{path, c.reason}));
        // Just the link-to-a-file case makes this target; its bytes must be unchanged after the
        // refused write.
        if (QFileInfo::exists(outside.filePath("target.ini"))) {
            EXPECT_EQ(ReadBytes(outside.filePath("target.ini")), "[folders]\nexport=/elsewhere\n");
        }
        if (QFileInfo::exists(outside.filePath("null"))) {
            EXPECT_TRUE(IsCharacterDevice(outside.filePath("null")) ||
                        QFileInfo(outside.filePath("null")).isSymLink());
        }
        // isFile follows links, so the link to target.ini counts as a file as well; the second
        // test leaves that case out and catches a plain file put in its place.
        EXPECT_FALSE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    }
}
