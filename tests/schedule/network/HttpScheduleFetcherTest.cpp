#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

#include "schedule/network/HttpScheduleFetcher.h"
#include "support/LocalHttpServer.h"

namespace {

using Response = LocalHttpServer::Response;

constexpr qint64 Cap = HttpScheduleFetcher::DefaultMaxBytes;

Response ok(QByteArray body) {
    Response r;
    r.body = std::move(body);
    return r;
}

Response status(int code) {
    Response r;
    r.status = code;
    r.body = "error page";
    return r;
}

Response redirect(const QString& to, int code = 302) {
    Response r;
    r.status = code;
    r.headers = {{"Location", to.toLatin1()}};
    return r;
}

// The targets asked for, a repeat in a row counted once: the client may send a
// request again on a fresh connection, which is no fault of the fetcher.
QByteArrayList targetsInOrder(const LocalHttpServer& server) {
    QByteArrayList out;
    for (const auto& r : server.requests)
        if (out.isEmpty() || out.last() != r.target) out << r.target;
    return out;
}

}  // namespace

TEST(HttpScheduleFetcher, OutcomesByReply) {
    LocalHttpServer server;
    Response closeDelimited = ok("no length given");
    closeDelimited.sendLength = false;
    Response overCapNoLength = ok(QByteArray(Cap + 1, 'x'));
    overCapNoLength.sendLength = false;

    const struct {
        const char* name;
        Response response;
        std::optional<QByteArray> body;
    } cases[] = {
        {"200", ok("[DRMSchedule]\r\n"), "[DRMSchedule]\r\n"},
        {"200 empty", ok(""), QByteArray()},
        {"200 without length", closeDelimited, "no length given"},
        {"exactly the cap", ok(QByteArray(Cap, 'x')), QByteArray(Cap, 'x')},
        {"over the cap", ok(QByteArray(Cap + 1, 'x')), std::nullopt},
        {"over the cap without length", overCapNoLength, std::nullopt},
        {"404", status(404), std::nullopt},
        {"500", status(500), std::nullopt},
        {"403", status(403), std::nullopt},
        {"304 not followed", status(304), std::nullopt},
        {"redirect without location", status(302), std::nullopt},
        {"redirect to a 404", redirect(server.url("/nowhere")), std::nullopt},
    };
    HttpScheduleFetcher fetcher;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/s", c.response);
        const std::optional<QByteArray> body = fetcher.fetch(server.url("/s"));
        ASSERT_EQ(body.has_value(), c.body.has_value());
        if (body) {
            EXPECT_EQ(*body, *c.body);
        }
    }
}

TEST(HttpScheduleFetcher, FollowsRedirectsOnTheSameScheme) {
    LocalHttpServer server;
    server.route("/old", redirect(server.url("/mid"), 301));
    server.route("/mid", redirect("/new?htx=x", 307));
    server.route("/new?htx=x", ok("moved"));
    server.route("/loop", redirect(server.url("/loop")));
    HttpScheduleFetcher fetcher;
    EXPECT_EQ(fetcher.fetch(server.url("/old")), QByteArray("moved"));
    EXPECT_EQ(targetsInOrder(server), QByteArrayList({"/old", "/mid", "/new?htx=x"}));
    // A server that redirects forever ends as a failure, not a hang.
    EXPECT_EQ(fetcher.fetch(server.url("/loop")), std::nullopt);
}

TEST(HttpScheduleFetcher, EveryRequestBypassesCaches) {
    const QNetworkRequest request =
        HttpScheduleFetcher::scheduleRequest(QUrl("http://example.invalid/"));
    EXPECT_EQ(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
              QNetworkRequest::NoLessSafeRedirectPolicy);
    EXPECT_EQ(request.attribute(QNetworkRequest::CacheLoadControlAttribute).toInt(),
              QNetworkRequest::AlwaysNetwork);

    LocalHttpServer server;
    Response cacheable = ok("first");
    cacheable.headers = {{"Cache-Control", "max-age=3600"},
                         {"Expires", "Thu, 01 Jan 2099 00:00:00 GMT"}};
    server.route("/s", cacheable);
    HttpScheduleFetcher fetcher;
    EXPECT_EQ(fetcher.fetch(server.url("/s")), QByteArray("first"));
    cacheable.body = "second";
    server.route("/s", cacheable);
    EXPECT_EQ(fetcher.fetch(server.url("/s")), QByteArray("second"));
    ASSERT_GE(server.requests.size(), 2);
    for (const auto& r : server.requests) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.headers.value("cache-control"), "no-cache");
        EXPECT_EQ(r.headers.value("pragma"), "no-cache");
    }
}

TEST(HttpScheduleFetcher, IdleLimitEndsASilentTransfer) {
    LocalHttpServer server;
    Response silent;
    silent.silent = true;
    server.route("/silent", silent);
    // Answers well after the idle limit: a fetcher that ignored the limit would
    // get this body.
    Response late = ok("too late");
    late.delayMs = 1500;
    server.route("/late", late);
    // Bytes keep coming, each well within the limit: an idle limit, not a total one.
    Response trickle = ok("0123456789");
    trickle.trickleMs = 60;
    server.route("/trickle", trickle);

    HttpScheduleFetcher fetcher;
    fetcher.setIdleTimeout(300);
    EXPECT_EQ(fetcher.fetch(server.url("/silent")), std::nullopt);
    EXPECT_EQ(fetcher.fetch(server.url("/late")), std::nullopt);
    EXPECT_EQ(fetcher.fetch(server.url("/trickle")), QByteArray("0123456789"));
}

// A server that keeps sending a byte now and then never trips the idle limit;
// the overall limit ends it (five minutes unless set).
TEST(HttpScheduleFetcher, OverallLimitEndsATricklingTransfer) {
    LocalHttpServer server;
    Response trickle = ok(QByteArray(40, 'x'));
    trickle.trickleMs = 50;  // two seconds in all, never 50 ms without a byte
    server.route("/trickle", trickle);

    HttpScheduleFetcher fetcher;
    EXPECT_EQ(fetcher.overallTimeout(), 5 * 60 * 1000);
    fetcher.setIdleTimeout(1000);
    fetcher.setOverallTimeout(500);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(fetcher.fetch(server.url("/trickle")), std::nullopt);
    EXPECT_LT(clock.elapsed(), 1900);  // ended by the limit, not by the end of the body
    fetcher.setOverallTimeout(20'000);
    EXPECT_EQ(fetcher.fetch(server.url("/trickle")), QByteArray(40, 'x'));
}

// Past its grace a transfer must keep the least pace on average: a trickle
// ends long before the overall limit, a slow start or a fast body does not.
TEST(HttpScheduleFetcher, LeastPaceEndsATrickleNotASlowStart) {
    LocalHttpServer server;
    Response trickle = ok(QByteArray(200, 'x'));
    trickle.trickleMs = 50;  // 20 bytes a second, ten seconds in all
    server.route("/trickle", trickle);
    Response slowStart = ok(QByteArray(50'000, 'y'));
    slowStart.delayMs = 400;
    server.route("/slow-start", slowStart);
    server.route("/fast", ok(QByteArray(200'000, 'z')));

    const struct {
        const char* target;
        std::optional<QByteArray> body;
    } cases[] = {
        {"/trickle", std::nullopt},
        {"/slow-start", QByteArray(50'000, 'y')},
        {"/fast", QByteArray(200'000, 'z')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        HttpScheduleFetcher fetcher;
        fetcher.setIdleTimeout(2000);
        // 1 KB a second from 600 ms on.
        fetcher.setLeastPace(1000, 600);
        EXPECT_EQ(fetcher.fetch(server.url(c.target)), c.body);
    }
}

TEST(HttpScheduleFetcher, UnreachableOrMalformedAddresses) {
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    HttpScheduleFetcher fetcher;
    for (const QString& url : {QString("http://127.0.0.1:%1/s").arg(closedPort), QString("http://"),
                               QString("http:///path"), QString()}) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(fetcher.fetch(url), std::nullopt);
    }
}

TEST(HttpScheduleFetcher, ReportsProgressAndCanBeCancelled) {
    LocalHttpServer server;
    server.route("/s", ok(QByteArray(100'000, 'x')));
    Response late = ok("too late");
    late.delayMs = 1500;
    server.route("/late", late);

    HttpScheduleFetcher fetcher;
    QSignalSpy started(&fetcher, &HttpScheduleFetcher::transferStarted);
    QSignalSpy received(&fetcher, &HttpScheduleFetcher::bytesReceived);
    QSignalSpy ended(&fetcher, &HttpScheduleFetcher::transferEnded);
    ASSERT_TRUE(fetcher.fetch(server.url("/s")).has_value());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);
    ASSERT_GE(received.count(), 1);
    EXPECT_EQ(received.last().at(0).toLongLong(), 100'000);

    QTimer::singleShot(100, &fetcher, &HttpScheduleFetcher::cancel);
    EXPECT_EQ(fetcher.fetch(server.url("/late")), std::nullopt);
    EXPECT_EQ(ended.count(), 2);
    fetcher.cancel();  // nothing running: no effect on the next transfer
    EXPECT_TRUE(fetcher.fetch(server.url("/s")).has_value());
}
