// Sync From Internet over a program folder whose own files are not what they
// should be: DRMSchedule.ini and config.ini as links, FIFOs and devices.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <functional>

#include "model/StationBook.h"
#include "schedule/network/ScheduleFetcher.h"
#include "support/FakeListWindow.h"
#include "support/HostilePaths.h"
#include "support/MessageRecorder.h"
#include "support/ResourceBounds.h"
#include "support/TestCommands.h"
#include "support/TestFiles.h"

namespace {

const QByteArray OwnFilesSchedule =
    "[DRMSchedule]\r\nStartStopTimeUTC=0600-0700\r\nDays=1234567\r\nFrequency=3995\r\n"
    "Target=Europe\r\nLanguage=Swedish\r\nProgramme=New\r\nPower=1\r\nSite=x\r\nAzimuth=0\r\n";

// Hands over the schedule whatever the address; counts the fetches.
class OwnFilesFetcher : public ScheduleFetcher {
public:
    std::optional<QByteArray> fetch(const QString&) override {
        ++fetches;
        return OwnFilesSchedule;
    }
    int fetches = 0;
};

struct SyncOwnFileCase {
    const char* name;
    const char* file;  // in the program folder
    // Makes what stands there; dir is a scratch folder outside the program folder.
    std::function<bool(const QString& dir, const QString& path)> make;
    QString reason;
    QString box;  // "read" or "write"
};

}  // namespace

// Whatever stands in the place of the program's own files, Sync ends at
// once, names the file and what it is, writes through nothing and leaves the
// DRM list as it was; a device stays a device, a linked file keeps its bytes.
TEST(SyncOwnFiles, LinksFifosAndDevicesInTheirPlacesAreRefused) {
    const SyncOwnFileCase cases[] = {
        {"schedule file linked to a device", "DRMSchedule.ini",
         [](const QString& d, const QString& p) {
             return MakeNullDevice(d + "/null") && MakeLink(d + "/null", p);
         },
         "The file is a symbolic link", "write"},
        {"schedule file linked to a file", "DRMSchedule.ini",
         [](const QString& d, const QString& p) {
             WriteBytes(d + "/mine.txt", "mine");
             return MakeLink(d + "/mine.txt", p);
         },
         "The file is a symbolic link", "write"},
        {"schedule file a FIFO", "DRMSchedule.ini",
         [](const QString&, const QString& p) { return MakeFifo(p); }, "The file is a FIFO",
         "write"},
        {"config a FIFO", "config.ini",
         [](const QString&, const QString& p) { return MakeFifo(p); }, "The file is a FIFO",
         "read"},
        {"config linked to a FIFO", "config.ini",
         [](const QString& d, const QString& p) {
             return MakeFifo(d + "/pipe") && MakeLink(d + "/pipe", p);
         },
         "The file is a FIFO", "read"},
        {"config linked to /dev/zero", "config.ini",
         [](const QString&, const QString& p) { return MakeLink("/dev/zero", p); },
         "The file is a device", "read"},
    };
    for (const SyncOwnFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir program, outside;
        StationBook book(program.path());
        book.list(ListKind::DRM).append(StationRecord("Old", "1000", "00:00-01:00", "X"));
        const QVector<StationRecord> before = book.list(ListKind::DRM).records();
        const QString path = book.pathInProgramFolder(c.file);
        ASSERT_TRUE(c.make(outside.path(), path));
        FakeListWindow window(book);
        MessageRecorder messages;
        OwnFilesFetcher fetcher;
        {
            const Deadline deadline(std::chrono::seconds(20), c.name);
            TestCommands(book, window, BorrowFetcher(fetcher)).syncFromInternet();
        }
        ASSERT_EQ(messages.shown().size(), 1);
        const QString lead = c.box == "read" ? "Can't read file: " : "Can't write file: ";
        EXPECT_EQ(messages.shown().front().text, lead + path + "!" + c.reason);
        EXPECT_EQ(book.list(ListKind::DRM).records(), before);
        EXPECT_EQ(fetcher.fetches, c.box == "write" ? 1 : 0);
        if (QFileInfo::exists(outside.filePath("null"))) {
            EXPECT_TRUE(IsCharacterDevice(outside.filePath("null")) ||
                        QFileInfo(outside.filePath("null")).isSymLink());
        }
        if (QFileInfo::exists(outside.filePath("mine.txt"))) {
            EXPECT_EQ(ReadBytes(outside.filePath("mine.txt")), "mine");
        }
        // What stood there still does.
        EXPECT_TRUE(QFileInfo(path).isSymLink() || !QFileInfo(path).isFile());
    }
}
