/*
 * Checks where a sync takes its address from and what it reports when the download fails. The
 * address in config.ini comes first, then the first enabled DRM entry of the sources file, then
 * the built-in default. The first test uses a stub fetcher that records the address, and compares
 * it with what ReadSyncAddress returns for the same two files. The second lets a real fetcher run
 * into an error page. Both files have to be in place before the command starts.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/StationBook.h"
#include "schedule/network/HttpScheduleFetcher.h"
#include "schedule/network/ScheduleSourcesFile.h"
#include "schedule/network/ScheduleUrl.h"
#include "support/FakeListWindow.h"
#include "support/LocalHttpServer.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"
#include "support/TestFiles.h"

namespace sync_from_sources_test {

const QString DownloadFailed = "Download failed,Please check the network";

// Reports failure for each address, so the sync ends after the address has been chosen and no
// network is needed.
class AddressRecorder : public ScheduleFetcher {
public:
    QStringList urls;
    std::optional<QByteArray> fetch(const QString& url) override {
        urls << url;
        return std::nullopt;
    }
};

ScheduleSource source(const char* name, ScheduleSource::Kind kind, const char* address,
                      bool enabled = true) {
    ScheduleSource s;
    s.name = QString::fromLatin1(name);
    s.kind = kind;
    s.address = QString::fromLatin1(address);
    s.enabled = enabled;
    return s;
}

TEST(SyncFromSources, ConfigFirstThenTheFirstEnabledDrmSourceThenTheDefault) {
    // The order matters: the first entry is switched off and the second is of the wrong kind, so
    // both must be passed over. Third comes the expected one, and the fourth shows that the search
    // stops at the first match.
    const ScheduleSources listed = {
        source("Off", ScheduleSource::Kind::Drm, "https://off.example/s.ini", false),
        source("Shortwave", ScheduleSource::Kind::Shortwave,
               "https://sw.example/sked-{season}.csv"),
        source("First", ScheduleSource::Kind::Drm, "https://first.example/s.ini"),
        source("Second", ScheduleSource::Kind::Drm, "https://second.example/s.ini"),
    };
    // An https address is not accepted from config.ini, so that case moves on to the sources,
    // where https is fine. The case with only the first two entries has sources but no usable one,
    // and ends at the default like an empty list.
    const struct {
        const char* name;
        std::optional<QByteArray> config;
        ScheduleSources sources;
        QString url;
    } cases[] = {
        {"config.ini wins", "http://config.example/x\r\n", listed, "http://config.example/x"},
        {"no config.ini", std::nullopt, listed, "https://first.example/s.ini"},
        {"config.ini with https", "https://config.example/x", listed,
         "https://first.example/s.ini"},
        {"no enabled DRM source", std::nullopt, {listed[0], listed[1]}, DefaultScheduleUrl()},
        {"no sources", std::nullopt, {}, DefaultScheduleUrl()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        QTemporaryDir config;
        StationBook book(folder.path());
        FakeListWindow window(book);
        if (c.config) WriteBytes(book.pathInProgramFolder("config.ini"), *c.config);
        const QString sourcesFile = config.filePath("sources.ini");
        // Written for the empty list too, so that case has a sources file without entries.
        ASSERT_EQ(WriteSourcesFile(sourcesFile, c.sources), std::nullopt);
        AddressRecorder fetcher;
        TestCommands commands(book, window, BorrowFetcher(fetcher));
        // Must come before the sync, which otherwise would not know of this file in its separate
        // folder.
        commands.setSourcesFile(sourcesFile);
        commands.syncFromInternet();
        // The list must hold exactly one address: after a failure the sync does not go on to the
        // next source.
        EXPECT_EQ(fetcher.urls, QStringList{c.url});
        EXPECT_EQ(ReadSyncAddress(book.pathInProgramFolder("config.ini"), sourcesFile, 1252).url,
                  c.url);
    }
}

// The server has no route for this address and answers 404. The box keeps its general text, while
// the address and the HTTP status go to the window as a single note.
TEST(SyncFromSources, TheBoxKeepsItsWordsAndTheStatusBarNamesTheAddressAndWhy) {
    LocalHttpServer server;
    QTemporaryDir folder;
    StationBook book(folder.path());
    FakeListWindow window(book);
    WriteBytes(book.pathInProgramFolder("config.ini"), server.url("/gone").toLatin1());
    MessageRecorder messages;
    HttpScheduleFetcher fetcher;
    TestCommands(book, window, BorrowFetcher(fetcher)).syncFromInternet();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), DownloadFailed);
    EXPECT_EQ(window.notes,
              QStringList{"Download of " + server.url("/gone") + " failed: HTTP 404 Not Found"});
}

}  // namespace sync_from_sources_test
