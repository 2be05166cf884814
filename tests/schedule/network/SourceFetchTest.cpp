/*
 * Runs FetchSource against local HTTP and HTTPS servers and checks the three things it leaves
 * behind: the returned outcome, the updated fields of the source and the kept copy on disk. A
 * source and its old copy are set up first, then one fetch is made at a fixed time, so that dates
 * and captions can be compared exactly. New content replaces the copy only if it arrives whole and
 * is a schedule of the source's kind; a 304 or a failure leaves the old copy in place. Further
 * tests cover the change of season and a link standing where the copy belongs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <functional>

#include "schedule/ScheduleFile.h"
#include "schedule/network/HttpScheduleFetcher.h"
#include "schedule/network/KeptSchedules.h"
#include "schedule/network/SourceFetch.h"
#include "support/LocalHttpServer.h"
#include "support/TestCertificates.h"
#include "support/TestFiles.h"

namespace source_fetch_test {

using Response = LocalHttpServer::Response;
using Result = SourceFetchOutcome::Result;
using Server = TestCertificates::Server;

const QByteArray DrmSchedule =
    "[DRMSchedule]\r\nStartStopTimeUTC=0600-0700\r\n\r\nFrequency=3955\r\nTarget=Europe\r\n"
    "\r\nProgramme=Test Radio\r\n\r\n\r\n";
const QByteArray ShortwaveSchedule =
    "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n"
    "5955;0600-0700;;HOL;Test Radio;E;Eu;;1;;\r\n";
// Differs from DrmSchedule in content and length, so the bytes on disk and the stored size both
// tell which copy is there.
const QByteArray OldCopy = "[DRMSchedule]\r\nold copy\r\n";
constexpr int CodePage = 1252;

Response ok(QByteArray body, QList<QPair<QByteArray, QByteArray>> headers = {}) {
    Response r;
    r.body = std::move(body);
    r.headers = std::move(headers);
    return r;
}

Response redirect(const QString& to) {
    Response r;
    r.status = 302;
    r.headers = {{"Location", to.toLatin1()}};
    return r;
}

// Builds a fixed 304 and does not look at the request. Whether the client sent its validator is
// therefore checked separately, from the requests the server recorded.
Response notModifiedUnless(const QByteArray& etag) {
    Response r;
    r.status = 304;
    r.headers = {{"ETag", etag}};
    return r;
}

// One server of each kind, with the same routes.
struct Servers {
    LocalHttpServer http;
    LocalHttpServer https{TestCertificates::shared().server(Server::Good)};
    LocalHttpServer expired{TestCertificates::shared().server(Server::Expired)};
    LocalHttpServer wrongHost{TestCertificates::shared().server(Server::WrongHost)};
};

const QDateTime Now(QDate(2026, 4, 2), QTime(6, 10), Qt::UTC);
// Lies 3 days, 1 hour and 10 minutes before Now, which the caption gives as "3 days ago".
const QDateTime Before(QDate(2026, 3, 30), QTime(5, 0), Qt::UTC);

class SourceFetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no server starts without
        // its certificate.
        ASSERT_TRUE(TestCertificates::shared().ok())
            << TestCertificates::shared().error().toStdString();
    }
};

TEST_F(SourceFetchTest, OutcomesByReply) {
    Servers servers;
    servers.https.route("/drm", ok(DrmSchedule, {{"ETag", "\"v2\""}}));
    servers.http.route("/to-https", redirect(servers.https.url("/drm")));
    servers.https.route("/to-http", redirect(servers.http.url("/drm")));
    // The target of the https to http redirect really exists, so that case can fail only because
    // the redirect is refused, not because of a 404.
    servers.http.route("/drm", ok(DrmSchedule));
    servers.http.route("/not", ok("<html>Nothing here</html>"));
    // One byte over the cap for schedule files, the smallest size that must be refused.
    Response big = ok(QByteArray(MaxScheduleFileBytes + 1, 'x'));
    servers.http.route("/big", big);
    Response trickle = ok(DrmSchedule);
    // The gap of 2000 ms between bytes is four times the idle limit of 500 ms set below, so the
    // transfer times out.
    trickle.trickleMs = 2000;
    servers.http.route("/trickle", trickle);
    servers.http.route("/same", notModifiedUnless("\"v1\""));
    servers.expired.route("/drm", ok(DrmSchedule));
    servers.wrongHost.route("/drm", ok(DrmSchedule));
    QTcpServer closed;
    // Port 0 lets the system pick a free port. The number is read while the socket is open, and
    // closing it leaves an address where nothing listens.
    closed.listen(QHostAddress::LocalHost, 0);
    const QString gone = QStringLiteral("http://127.0.0.1:%1/drm").arg(closed.serverPort());
    closed.close();

    const struct {
        const char* name;
        QString address;
        bool trustAuthority;
        Result result;
        const char* reason;  // a part of it
        bool newCopy;
    } cases[] = {
        {"200 over https", servers.https.url("/drm"), true, Result::Fetched, "", true},
        {"304 keeps the copy", servers.http.url("/same"), true, Result::Unchanged, "", false},
        {"404", servers.http.url("/nowhere"), true, Result::Failed, "HTTP 404 Not Found", false},
        {"http to https followed", servers.http.url("/to-https"), true, Result::Fetched, "", true},
        {"https to http refused", servers.https.url("/to-http"), true, Result::Failed,
         "redirected from https to http", false},
        {"untrusted authority", servers.https.url("/drm"), false, Result::Failed,
         "certificate not trusted: The issuer certificate of a locally looked up certificate "
         "could not be found",
         false},
        {"expired", servers.expired.url("/drm"), true, Result::Failed,
         "certificate not trusted: The certificate has expired", false},
        {"wrong host", servers.wrongHost.url("/drm"), true, Result::Failed,
         "certificate not trusted: The host name did not match", false},
        {"trickle past the time-out", servers.http.url("/trickle"), true, Result::Failed,
         "timed out", false},
        {"over the cap", servers.http.url("/big"), true, Result::Failed, "too large", false},
        {"not a schedule", servers.http.url("/not"), true, Result::Failed, "not a schedule", false},
        {"server gone", gone, true, Result::Failed, "connection refused", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir cache;
        ScheduleSource source;
        source.name = QStringLiteral("DRM");
        source.address = c.address;
        // The source starts as if fetched before, with a validator, a date and a size that match
        // the copy written below. Any field that a fetch changes then shows up in the comparisons.
        source.etag = "\"v1\"";
        source.lastFetched = Before;
        source.size = OldCopy.size();
        const QString copy = KeptSchedulePath(cache.path(), source);
        ASSERT_EQ(KeepSchedule(copy, OldCopy), std::nullopt);

        HttpScheduleFetcher fetcher;
        fetcher.setIdleTimeout(500);
        // Without this the client does not know the test authority, so even the good certificate
        // is refused.
        if (c.trustAuthority)
            fetcher.setTlsConfiguration(TestCertificates::shared().clientTrustingAuthority());
        // The source is updated in place, so the checks below read both the outcome and the
        // source.
        const SourceFetchOutcome outcome =
            FetchSource(source, fetcher, cache.path(), Now, CodePage);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.address, c.address);
        EXPECT_TRUE(outcome.reason.contains(QString::fromLatin1(c.reason)))
            << outcome.reason.toStdString();
        // The time of the check moves on with every outcome, failures included, whereas
        // lastFetched moves only with a new copy.
        EXPECT_EQ(source.lastChecked, Now);
        // Bytes, date and size must change together or not at all; otherwise a caption would give
        // the wrong age for the copy on disk.
        EXPECT_EQ(ReadBytes(copy), c.newCopy ? DrmSchedule : OldCopy);
        EXPECT_EQ(source.lastFetched, c.newCopy ? Now : Before);
        EXPECT_EQ(source.size, c.newCopy ? DrmSchedule.size() : OldCopy.size());
        if (c.result == Result::Failed) {
            EXPECT_EQ(source.lastResult, outcome.reason);
            EXPECT_TRUE(SourceFetchFailureText(outcome).startsWith(c.address));
            // Offline the old copy is what opens, with its age.
            const QVector<KeptSchedule> kept = FindKeptSchedules(cache.path(), {source});
            ASSERT_EQ(kept.size(), 1);
            EXPECT_EQ(KeptScheduleCaption(kept[0].source, Now),
                      QStringLiteral("DRM, fetched 3 days ago (2026-03-30 05:00 UTC)"));
        }
    }
    // The validators went with the request; the 200's came back into the source.
    bool askedWithValidator = false;
    for (const auto& r : servers.http.requests)
        if (r.target == "/same") askedWithValidator = r.headers.value("if-none-match") == "\"v1\"";
    EXPECT_TRUE(askedWithValidator);
}

TEST_F(SourceFetchTest, TheSeasonNamesTheFileAndANewSeasonAsksAnew) {
    LocalHttpServer server;
    server.route("/sked-b25.csv", ok(ShortwaveSchedule, {{"ETag", "\"b\""}}));
    // The extra line makes this file differ from the one for b25.
    server.route("/sked-a26.csv", ok(ShortwaveSchedule + "9999;0000-0100;;;New;;;;;;\r\n"));
    ScheduleSource source;
    source.name = QStringLiteral("Shortwave schedule");
    source.kind = ScheduleSource::Kind::Shortwave;
    source.address = server.url("/sked-{season}.csv");
    QTemporaryDir cache;
    HttpScheduleFetcher fetcher;

    // The last day of b25; the changeover is on 29 March 2026, the day used for the second fetch.
    const QDateTime winter(QDate(2026, 3, 28), QTime(12, 0), Qt::UTC);
    ASSERT_EQ(FetchSource(source, fetcher, cache.path(), winter, CodePage).result, Result::Fetched);
    EXPECT_EQ(source.season, QStringLiteral("b25"));
    EXPECT_EQ(source.etag, "\"b\"");
    EXPECT_EQ(SeasonEndedText(source, winter), QString());

    const QDateTime spring(QDate(2026, 3, 29), QTime(6, 10), Qt::UTC);
    // The source still carries b25 from the first fetch. The text compares that with the season of
    // the given day, so it appears before any request is made and goes away once a26 has been
    // fetched.
    EXPECT_EQ(SeasonEndedText(source, spring),
              QStringLiteral("Season b25 ended on 29 March; Fetch Now gets a26"));
    ASSERT_EQ(FetchSource(source, fetcher, cache.path(), spring, CodePage).result, Result::Fetched);
    EXPECT_EQ(source.season, QStringLiteral("a26"));
    EXPECT_EQ(SeasonEndedText(source, spring), QString());
    EXPECT_EQ(KeptScheduleCaption(source, spring),
              QStringLiteral("Shortwave schedule a26, fetched today 06:10 UTC"));
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[1].target, "/sked-a26.csv");
    // The old season's validator is not the new file's.
    EXPECT_FALSE(server.requests[1].headers.contains("if-none-match"));

    // A DRM schedule where a shortwave one belongs is not a schedule of its kind.
    server.route("/sked-a26.csv", ok(DrmSchedule));
    // The path is worked out again because the source has moved to a26 since the first fetch.
    // These are the bytes that the refused reply must leave alone.
    const QByteArray before = ReadBytes(KeptSchedulePath(cache.path(), source));
    const SourceFetchOutcome wrongKind =
        FetchSource(source, fetcher, cache.path(), spring, CodePage);
    EXPECT_EQ(wrongKind.reason, QStringLiteral("not a schedule"));
    EXPECT_EQ(ReadBytes(KeptSchedulePath(cache.path(), source)), before);
}

TEST_F(SourceFetchTest, TheCopyIsNeverWrittenThroughALink) {
    LocalHttpServer server;
    server.route("/drm", ok(DrmSchedule));
    QTemporaryDir cache;
    ScheduleSource source;
    source.name = QStringLiteral("DRM");
    source.address = server.url("/drm");
    const QString copy = KeptSchedulePath(cache.path(), source);
    // Creating a link does not create the folders above it, so they have to be there first.
    QDir().mkpath(QFileInfo(copy).path());
    WriteBytes(cache.filePath("elsewhere"), "keep me");
    ASSERT_TRUE(QFile::link(cache.filePath("elsewhere"), copy));
    HttpScheduleFetcher fetcher;
    const SourceFetchOutcome outcome = FetchSource(source, fetcher, cache.path(), Now, CodePage);
    // The server's reply is a good schedule; the fetch fails because the copy cannot be kept.
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(ReadBytes(cache.filePath("elsewhere")), "keep me");
    // The link is not offered as a kept schedule either, although the file it names can be read.
    EXPECT_TRUE(FindKeptSchedules(cache.path(), {source}).isEmpty());
}

}  // namespace source_fetch_test
