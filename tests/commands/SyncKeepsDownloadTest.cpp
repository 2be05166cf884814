/*
 * Checks that a sync stores the downloaded bytes in a cache folder, apart from the working copy in
 * the program folder. A stub fetcher supplies the reply, the command runs once, and
 * FindLastDownload then looks for what was kept. The folder has to be given to the command before
 * the sync; without it nothing is stored.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "schedule/network/LastDownload.h"
#include "schedule/network/ScheduleFetcher.h"
#include "schedule/network/SyncFromInternet.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"
#include "support/TestFiles.h"

namespace {

class ReplyFetcher : public ScheduleFetcher {
public:
    // An empty optional stands for a failed download.
    std::optional<QByteArray> reply;
    std::optional<QByteArray> fetch(const QString&) override { return reply; }
};

// A schedule in the receiver's old code page: the cache gets these bytes, not
// a decoded copy.
const QByteArray Schedule =
    "[DRMSchedule]\r\nStartStopTimeUTC=0600-0700\r\nDays=1234567\r\nFrequency=3995\r\n"
    "Target=Europe\r\nLanguage=English\r\nProgramme=T\xE9st\r\nPower=1\r\nSite=x\r\nAzimuth=0\r\n";

TEST(SyncKeepsDownload, TheLastDownloadIsKeptAsItCameForBrowseSchedule) {
    struct Case {
        const char* what;
        std::optional<QByteArray> reply;
        bool withFolder;
        QByteArray kept;  // what the cache holds after; empty for nothing
    };
    // Storing does not depend on whether the reply can be read as a schedule, only on whether
    // there was a reply. The byte 0xE9 in the first case would change if the text were decoded and
    // encoded again on its way.
    const Case cases[] = {
        {"a schedule", Schedule, true, Schedule},
        {"not a schedule: kept all the same, as downloaded", QByteArray("<html>"), true, "<html>"},
        {"a failed download keeps the older one", std::nullopt, true, "older"},
        {"no cache folder: nothing kept", Schedule, false, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir temp;
        const QString program = temp.filePath("program");
        const QString cache = temp.filePath("cache");
        // Only the program folder is made here; KeepLastDownload has to manage with a cache folder
        // that does not exist yet.
        ASSERT_TRUE(QDir().mkpath(program));
        StationBook book(program);
        FakeListWindow window(book);
        ReplyFetcher fetcher;
        fetcher.reply = c.reply;
        TestCommands commands(book, window, BorrowFetcher(fetcher));
        MessageRecorder boxes;
        if (c.withFolder) {
            commands.setLastDownloadFolder(cache);
            // An older download is there before each sync with a cache, so a failure that keeps it
            // differs from one that empties the cache, and a success must replace it.
            ASSERT_EQ(KeepLastDownload(cache, "older"), std::nullopt);
        }
        commands.syncFromInternet();
        const std::optional<LastDownload> last = FindLastDownload(cache);
        // In the case without a folder the lookup goes to the path the command was never given,
        // and must find nothing.
        EXPECT_EQ(last.has_value(), !c.kept.isEmpty());
        if (last) {
            EXPECT_EQ(ReadBytes(last->path), c.kept);
        }
        // The program folder's copy is gone as ever.
        EXPECT_FALSE(QFileInfo::exists(QDir(program).filePath(ScheduleFileName)));
        EXPECT_EQ(boxes.count(), 1);  // the sync's own box, no more
    }
}

}  // namespace
