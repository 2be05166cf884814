// sources and fetch through the real program, over the per-user sources file
// and kept copies of a folder of the test's own, against a local server.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "CliProcess.h"
#include "schedule/network/KeptSchedules.h"
#include "schedule/network/ScheduleSourcesFile.h"
#include "support/LocalHttpServer.h"
#include "support/TestFiles.h"

namespace cli_sources_test {

// One entry, on air 06:00 to 07:00 with its Days field empty. The tests also compare its exact
// bytes and its length with the kept copy, so any change here carries over to them.
const QByteArray Sked =
    "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n"
    "5955;0600-0700;;HOL;Test Radio;E;Eu;;1;;\r\n";

LocalHttpServer::Response ok(QByteArray body) {
    LocalHttpServer::Response r;
    r.body = std::move(body);
    return r;
}

// The child's per-user folders and clock, for the length of a test.
class CliSources : public ::testing::Test {
protected:
    // The child inherits this process's environment, so setting the variables here is enough to
    // lead it to the test's own folders.
    void SetUp() override {
        // The old values are read before the first one is overwritten, so that TearDown() can put
        // them back.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TUNEBOOK_TEST_UTC"})
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("XDG_CONFIG_HOME", user.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", user.filePath("cache").toLocal8Bit());
        // A fixed clock makes the results exact: on this date {season} becomes a26, which is the
        // path served below, and 06:10 is the fetch time the tests look for.
        qputenv("TUNEBOOK_TEST_UTC", "2026-03-29T06:10:00Z");
        server.route("/sked-a26.csv", ok(Sked));
    }
    // A variable that was not set is removed again, not set to empty, because programs can tell
    // the two apart.
    void TearDown() override {
        for (const auto& [name, value, set] : m_saved)
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
    }
    QString sourcesFile() const { return user.filePath("config/tunebook/sources.ini"); }
    // Adds --folder itself, so the arguments passed in must not hold one: the program refuses a
    // repeated option.
    CliResult run(QStringList arguments) {
        return RunCli(arguments << QStringLiteral("--folder") << folder.path());
    }

    // Holds both the config and the cache folder, and is removed with the fixture, so no source or
    // kept copy carries over to another test.
    QTemporaryDir user;
    QTemporaryDir folder;
    LocalHttpServer server;

private:
    struct Saved {
        // Points to a string literal from SetUp(), so it stays valid without a copy.
        const char* name;
        QByteArray value;
        bool set;
    };
    QVector<Saved> m_saved;
};

// Follows one source through its whole life. Each step needs the one before it: on-air and
// calendar read the copy that fetch stored, and remove has to find both the entry and that copy.
TEST_F(CliSources, AddFetchListOnAirAndRemove) {
    const QString address = server.url("/sked-{season}.csv");
    ASSERT_EQ(run({"sources", "add", "Shortwave schedule", address, "--kind", "shortwave"}).status,
              0);

    const CliResult fetched = run({"fetch", "Shortwave schedule"});
    EXPECT_EQ(fetched.status, 0) << fetched.err.toStdString();
    EXPECT_TRUE(fetched.err.contains(server.url("/sked-a26.csv").toUtf8()))
        << fetched.err.toStdString();
    // Counts from the start of the test, so it also shows that adding a source downloads nothing.
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].target, "/sked-a26.csv");

    const CliResult listed = run({"sources", "--format", "json"});
    ASSERT_EQ(listed.status, 0) << listed.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(listed.out).array();
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row.value("name").toString(), QStringLiteral("Shortwave schedule"));
    EXPECT_EQ(row.value("kind").toString(), QStringLiteral("shortwave"));
    // The address is listed with {season} still in it; only the request had it filled in, so the
    // same source can follow later seasons.
    EXPECT_EQ(row.value("address").toString(), address);
    EXPECT_EQ(row.value("enabled").toString(), QStringLiteral("on"));
    EXPECT_EQ(row.value("last_fetched").toString(), QStringLiteral("2026-03-29 06:10 UTC, today"));
    // The size is the number of bytes received, given as a string in the JSON.
    EXPECT_EQ(row.value("size").toString(), QString::number(Sked.size()));

    // 06:30 lies within the entry's 0600-0700.
    const CliResult onAir =
        run({"on-air", "--source", "Shortwave schedule", "--at", "2026-03-29T06:30Z"});
    EXPECT_EQ(onAir.status, 0) << onAir.err.toStdString();
    EXPECT_TRUE(onAir.out.contains("Test Radio")) << onAir.out.toStdString();
    EXPECT_TRUE(onAir.err.contains("Shortwave schedule a26, fetched today 06:10 UTC"))
        << onAir.err.toStdString();

    // The kept copy's entries as a calendar.
    const QString ics = user.filePath("kept.ics");
    const CliResult calendar = run({"calendar", "--source", "Shortwave schedule", "--output", ics});
    EXPECT_EQ(calendar.status, 0) << calendar.err.toStdString();
    EXPECT_TRUE(ReadBytes(ics).contains("SUMMARY:Test Radio")) << ReadBytes(ics).toStdString();

    // Read before the source is removed: the path of the kept copy is worked out from this entry,
    // which is gone afterwards.
    const ScheduleSources saved = PeekSourcesFile(sourcesFile());
    ASSERT_EQ(saved.size(), 1);
    const QString copy = KeptSchedulePath(user.filePath("cache/tunebook"), saved[0]);
    EXPECT_EQ(ReadBytes(copy), Sked);
    EXPECT_EQ(run({"sources", "remove", "Shortwave schedule"}).status, 0);
    EXPECT_TRUE(PeekSourcesFile(sourcesFile()).isEmpty());
    // Removing a source must delete its kept copy as well as its entry.
    EXPECT_FALSE(QFileInfo::exists(copy));
}

// Status 2 stands for a call that is incomplete, such as fetch without a name or --all, and status
// 1 for a complete call that is refused or fails. Only the source named Missing exists here.
TEST_F(CliSources, FailuresAndRefusals) {
    const struct {
        const char* name;
        QStringList arguments;
        int status;
        const char* err;  // a part of standard error
    } cases[] = {
        {"no kind", {"sources", "add", "A", "https://a.example/"}, 2, "--kind"},
        {"not http", {"sources", "add", "A", "ftp://a.example/", "--kind", "drm"}, 1, "https://"},
        {"fetch unknown", {"fetch", "Nobody"}, 1, "no source named Nobody"},
        {"fetch nothing", {"fetch"}, 2, "--all"},
        {"on-air without a copy", {"on-air", "--source", "Missing"}, 1, "no kept copy"},
        {"404", {"fetch", "Missing"}, 1, "/gone.ini: HTTP 404 Not Found"},
        {"all", {"fetch", "--all"}, 1, "HTTP 404 Not Found"},
    };
    // The server has no route for this path, yet adding succeeds, as the address is not tried
    // until a fetch.
    ASSERT_EQ(run({"sources", "add", "Missing", server.url("/gone.ini"), "--kind", "drm"}).status,
              0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(result.err.contains(c.err)) << result.err.toStdString();
    }
    // The failed fetch left its reason in the file.
    const ScheduleSources saved = PeekSourcesFile(sourcesFile());
    ASSERT_EQ(saved.size(), 1);
    // Just the reason is stored, while the message on standard error has the address in front of
    // it.
    EXPECT_EQ(saved[0].lastResult, QStringLiteral("HTTP 404 Not Found"));
}

TEST_F(CliSources, SyncTakesTheFirstEnabledDrmSourceWithoutConfigIni) {
    const QByteArray schedule =
        "[DRMSchedule]\r\nStartStopTimeUTC=0600-0700\r\nDays=1\r\nFrequency=3955\r\n"
        "Target=Europe\r\nLanguage=x\r\nProgramme=From source\r\nPower=1\r\nSite=x\r\n"
        "Azimuth=0\r\n";
    server.route("/drm.ini", ok(schedule));
    ASSERT_EQ(run({"sources", "add", "DRM", server.url("/drm.ini"), "--kind", "drm"}).status, 0);
    // Neither --url nor a config.ini is given, so the enabled source is the only place the address
    // can come from.
    const CliResult synced = run({"sync", "--dry-run"});
    EXPECT_EQ(synced.status, 0) << synced.err.toStdString();
    EXPECT_TRUE(synced.out.contains("From source")) << synced.out.toStdString();

    // A failure names the address and the reason beside the box's words.
    server.route("/drm.ini", LocalHttpServer::Response{404, "no", {}, true, false, 0, 0});
    // A real sync this time, with the same address now answering 404.
    const CliResult failed = run({"sync"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.contains("Download failed,Please check the network"));
    EXPECT_TRUE(
        failed.err.contains(server.url("/drm.ini").toUtf8() + " failed: HTTP 404 Not Found"))
        << failed.err.toStdString();
}

}  // namespace cli_sources_test
