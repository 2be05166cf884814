// The command line over a program folder whose own files are FIFOs, or links
// to devices: each command ends at once with one line and exit status 1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "cli/CliProcess.h"
#include "support/HostilePaths.h"
#include "support/TestFiles.h"

// Replaces one of the program folder's own files with a FIFO or a link to a device, then runs the
// commands that read it. Each run must finish, exit with 1, name the path and the reason, and
// leave the replacement in place. The commands of a case share one folder, so a later command
// meets what the earlier ones left.
TEST(CliOwnFiles, FifosAndDevicesInTheFoldersPlacesEndTheCommand) {
    const struct {
        const char* name;
        const char* file;
        // Puts the replacement at path and returns false if it can't. The other folder holds a
        // link's target, outside the program folder.
        std::function<bool(const QString& outside, const QString& path)> make;
        QString reason;
        QStringList commands;  // each run over the folder
    } cases[] = {
        {"config.ini a FIFO",
         "config.ini",
         [](const QString&, const QString& p) { return MakeFifo(p); },
         "The file is a FIFO",
         {"on-air", "sync --dry-run", "sync"}},
        {"config.ini linked to /dev/zero",
         "config.ini",
         [](const QString&, const QString& p) { return MakeLink("/dev/zero", p); },
         "The file is a device",
         {"on-air", "sync"}},
        {"List.ini a FIFO",
         "List.ini",
         [](const QString&, const QString& p) { return MakeFifo(p); },
         "The file is a FIFO",
         {"show", "sync"}},
        {"List.ini linked to /dev/zero",
         "List.ini",
         [](const QString&, const QString& p) { return MakeLink("/dev/zero", p); },
         "The file is a device",
         {"show", "sync"}},
        {"User.ini linked to a device of our own",
         "User.ini",
         [](const QString& o, const QString& p) {
             // The device is made first and linked only if that worked. Having its own node lets
             // the test check the link's target afterwards without touching one of the system's.
             return MakeNullDevice(o + "/null") && MakeLink(o + "/null", p);
         },
         "The file is a device",
         {"show", "sync"}},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir, outside;
        const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
        const QString path = QDir(folder).filePath(c.file);
        // The fixture's file has to go first, as neither a FIFO nor a link can be created over an
        // existing name.
        QFile::remove(path);
        ASSERT_TRUE(c.make(outside.path(), path)) << c.name;
        for (const QString& command : c.commands) {
            SCOPED_TRACE(std::string(c.name) + ": " + command.toStdString());
            // Split at each space, so no argument in the table may contain one.
            QStringList arguments = command.split(' ');
            arguments << "--folder" << folder;
            // A FIFO without a writer blocks and /dev/zero never ends, so either would run into
            // this limit if it were read.
            const CliResult run = RunCli(arguments, 20'000);
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.status, 1) << run.err.constData();
            EXPECT_TRUE(QString::fromUtf8(run.err).contains(path + "!" + c.reason))
                << run.err.constData();
            // The link is asked for first because isFile() follows links. A save that replaced the
            // entry would leave a regular file and fail here.
            EXPECT_TRUE(QFileInfo(path).isSymLink() || !QFileInfo(path).isFile());
            // Only the case with its own device has this entry; there a write through the link
            // must not have turned it into a regular file.
            if (QFileInfo::exists(outside.filePath("null"))) {
                EXPECT_TRUE(IsCharacterDevice(outside.filePath("null")) ||
                            QFileInfo(outside.filePath("null")).isSymLink());
            }
        }
    }
}
