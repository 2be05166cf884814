/*
 * Runs the whole sync command and checks what a user would notice: the message box, the status
 * texts in order, the DRM list and the files in the program folder. In most tests config.ini
 * points at a local HTTP server, so a real fetcher downloads, the reply passes through
 * DRMSchedule.ini, and the list is rebuilt from it. The test of address variants uses a stub
 * fetcher that notes the address and fails. SyncRig supplies a fresh folder and a list with one
 * old row, so a replaced list can be told from an untouched one. The address must be in config.ini
 * before the command runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>

#include "model/StationBook.h"
#include "schedule/network/HttpScheduleFetcher.h"
#include "schedule/network/ScheduleFetcher.h"
#include "schedule/network/ScheduleUrl.h"
#include "schedule/network/SyncFromInternet.h"
#include "support/FakeListWindow.h"
#include "support/LocalHttpServer.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"
#include "support/TestFiles.h"

namespace {

using Response = LocalHttpServer::Response;

// These texts are compared exactly. Which of them appear shows how far a sync got: the second one
// follows only a download that succeeded.
const QString Downloading = "Downloading,Please wait...";
const QString Synchronizing = "Synchronizing,Please wait...";
const QString DownloadFailed = "Download failed,Please check the network";

// Schedule bytes as the service sends them: Latin-1, CR LF.
QByteArray schedule(const QList<QByteArray>& programmes) {
    // The header is written once and then one entry for each programme. Entries differ only in the
    // programme name, so a test recognises a row by that name.
    QByteArray text = "[DRMSchedule]\r\n";
    for (const QByteArray& prog : programmes)
        text +=
            "StartStopTimeUTC=0600-0700\r\nDays=1234567\r\nFrequency=3995\r\n"
            "Target=Europe\r\nLanguage=Swedish\r\nProgramme=" +
            prog + "\r\nPower=1\r\nSite=x\r\nAzimuth=0\r\n";
    return text;
}

// Status, headers and delay keep the defaults of Response; only the body is set.
Response ok(QByteArray body) {
    Response r;
    r.body = std::move(body);
    return r;
}

// Sets a locale variable for one test and puts the old value back.
class ScopedLocale {
public:
    // The old value and whether it was set are stored apart, because an unset variable and an
    // empty one both read as an empty array. The initialisers run before the body changes the
    // variable.
    explicit ScopedLocale(const char* value)
        : m_all(qgetenv("LC_ALL")), m_hadAll(qEnvironmentVariableIsSet("LC_ALL")) {
        qputenv("LC_ALL", value);
    }
    ~ScopedLocale() {
        // A variable that was not set is removed again instead of being left behind as an empty
        // one. Nested objects are destroyed in reverse order, so each restores the value that the
        // one outside it had set.
        if (m_hadAll)
            qputenv("LC_ALL", m_all);
        else
            qunsetenv("LC_ALL");
    }

private:
    QByteArray m_all;
    bool m_hadAll;
};

// A program folder with a DRM list of one row, a fake window and a recorder.
struct SyncRig {
    // Members are built in this order: the book needs the folder's path and the window needs the
    // book. Destruction goes the other way, so the folder is removed last.
    QTemporaryDir folder;
    StationBook book{folder.path()};
    FakeListWindow window{book};
    MessageRecorder messages;
    // Fixes the language for each test, so that the decoding of bytes above 0x7F does not depend
    // on the machine's own settings. The Swedish locale reads 0xF6 as ö.
    ScopedLocale locale{"sv_SE.UTF-8"};

    SyncRig() { book.list(ListKind::DRM).append(StationRecord("Old", "1000", "00:00-01:00", "X")); }
    QString path(const QString& name) const { return book.pathInProgramFolder(name); }
    void writeConfig(const QByteArray& bytes) const { WriteBytes(path("config.ini"), bytes); }
    QStringList texts() const {
        QStringList out;
        for (const auto& m : messages.shown()) out << m.text;
        return out;
    }
};

// Notes each address it is asked for and reports a failed download, so the choice of address can
// be tested without a network and the list stays as it was.
class RecordingFetcher : public ScheduleFetcher {
public:
    QStringList urls;
    std::optional<QByteArray> fetch(const QString& url) override {
        urls << url;
        return std::nullopt;
    }
};

// The same row that SyncRig puts into the list; a sync that fails must leave exactly this.
const QVector<StationRecord> OldRows = {StationRecord("Old", "1000", "00:00-01:00", "X")};

}  // namespace

TEST(SyncFromInternet, RebuildsTheDrmListFromTheServer) {
    LocalHttpServer server;
    // The name goes out as the single byte 0xF6 and is expected back below as the character ö.
    server.route("/cgi-bin/dbgate.pl?htx=drm/scheduleini2", ok(schedule({"H\xF6rby", "Two"})));
    SyncRig rig;
    // A row in another list shows that the rebuild touches the DRM list alone.
    rig.book.list(ListKind::AM).append(StationRecord("AM", "999", "MW"));
    rig.writeConfig(server.url("/cgi-bin/dbgate.pl?htx=drm/scheduleini2").toLatin1() + "\r\n");
    HttpScheduleFetcher fetcher;
    TestCommands(rig.book, rig.window, BorrowFetcher(fetcher)).syncFromInternet();

    const StationList& drm = rig.book.list(ListKind::DRM);
    // Two and not three: the old row is replaced, not added to.
    ASSERT_EQ(drm.count(), 2);
    EXPECT_EQ(drm.record(0), StationRecord(u"Hörby"_qs, "3995", "06:00-07:00", "Europe"));
    EXPECT_EQ(drm.record(1).cell(0), "Two");
    EXPECT_EQ(rig.book.list(ListKind::AM).count(), 1);
    EXPECT_EQ(rig.texts(), QStringList{"The number of new station is: 2"});
    EXPECT_EQ(rig.messages.lastTitle(), ProgramTitle);
    EXPECT_EQ(rig.window.statusTexts,
              QStringList({Downloading, Synchronizing, "Total Number Of DRM List: 2"}));
    // The downloaded file is only a step on the way and is gone after the sync, while config.ini
    // has to survive the clean-up.
    EXPECT_FALSE(QFile::exists(rig.path("DRMSchedule.ini")));
    EXPECT_TRUE(QFile::exists(rig.path("config.ini")));
    ASSERT_FALSE(server.requests.isEmpty());
    // The query part must reach the server whole, with its equals sign and slash unchanged.
    EXPECT_EQ(server.requests[0].target, "/cgi-bin/dbgate.pl?htx=drm/scheduleini2");
}

TEST(SyncFromInternet, DecodesWithTheLocaleCodePage) {
    LocalHttpServer server;
    server.route("/ja", ok(schedule({"\x93\xFA\x96\x7B"})));  // Shift-JIS
    SyncRig rig;
    // Overrides the Swedish locale of the rig for this test. Declared after the rig, it is
    // destroyed first and puts the Swedish value back before the rig restores the original one.
    // Under it the pairs 93 FA and 96 7B become one character each.
    ScopedLocale japanese("ja_JP.UTF-8");
    rig.writeConfig(server.url("/ja").toLatin1());
    HttpScheduleFetcher fetcher;
    TestCommands(rig.book, rig.window, BorrowFetcher(fetcher)).syncFromInternet();
    ASSERT_EQ(rig.book.list(ListKind::DRM).count(), 1);
    EXPECT_EQ(rig.book.list(ListKind::DRM).text(0, 0), u"日本"_qs);
}

// Each address fails in its own way, yet the result has to be the same: the old row, one box with
// the general text, and an older DRMSchedule.ini with its bytes unchanged.
TEST(SyncFromInternet, FailedDownloadsLeaveListAndOlderFile) {
    LocalHttpServer server;
    Response notFound;
    notFound.status = 404;
    // The error pages carry a valid schedule, so only the status code can be the reason for
    // refusing them.
    notFound.body = schedule({"FromErrorPage"});
    Response serverError = notFound;
    serverError.status = 500;
    Response silent;
    silent.silent = true;
    Response late = ok(schedule({"Late"}));
    // Five times the idle timeout of 300 ms set below, so the client has given up before this
    // valid reply is sent.
    late.delayMs = 1500;
    server.route("/404", notFound);
    server.route("/500", serverError);
    server.route("/silent", silent);
    server.route("/late", late);
    // The filler alone is as long as the limit, so with the schedule in front the body exceeds it.
    // The valid beginning must not be used.
    server.route("/big",
                 ok(schedule({"Big"}) + QByteArray(HttpScheduleFetcher::DefaultMaxBytes, ';')));
    quint16 closedPort = 0;
    {
        // The system picks a free port, and the end of this block closes it again. Connecting to
        // it later is then refused at once.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }

    for (const QString& url :
         {server.url("/404"), server.url("/500"), server.url("/silent"), server.url("/late"),
          server.url("/big"), QString("http://127.0.0.1:%1/refused").arg(closedPort)}) {
        SCOPED_TRACE(url.toStdString());
        SyncRig rig;
        rig.writeConfig(url.toLatin1());
        const QByteArray older = schedule({"Older"});
        WriteBytes(rig.path("DRMSchedule.ini"), older);
        HttpScheduleFetcher fetcher;
        // Set before the sync so that the silent and late cases end quickly; it must stay well
        // below the 1500 ms delay.
        fetcher.setIdleTimeout(300);
        TestCommands(rig.book, rig.window, BorrowFetcher(fetcher)).syncFromInternet();
        EXPECT_EQ(rig.book.list(ListKind::DRM).records(), OldRows);
        EXPECT_EQ(rig.texts(), QStringList{DownloadFailed});
        // The synchronizing text is absent, because a failed download ends the sync before the
        // rebuild starts. The bar goes back to the total of the old list.
        EXPECT_EQ(rig.window.statusTexts,
                  QStringList({Downloading, "Total Number Of DRM List: 1"}));
        EXPECT_EQ(ReadBytes(rig.path("DRMSchedule.ini")), older);
    }
}

// The download itself works here, so the synchronizing text does appear and the content is refused
// afterwards. The list is kept, and the file with the bad content is removed all the same.
TEST(SyncFromInternet, ReplyThatIsNotASchedule) {
    LocalHttpServer server;
    server.route("/s", ok("<html>maintenance</html>"));
    SyncRig rig;
    rig.writeConfig(server.url("/s").toLatin1());
    HttpScheduleFetcher fetcher;
    TestCommands(rig.book, rig.window, BorrowFetcher(fetcher)).syncFromInternet();
    EXPECT_EQ(rig.book.list(ListKind::DRM).records(), OldRows);
    EXPECT_EQ(rig.texts(), QStringList{"Illegal file,sync failed"});
    EXPECT_EQ(rig.window.statusTexts,
              QStringList({Downloading, Synchronizing, "Total Number Of DRM List: 1"}));
    EXPECT_FALSE(QFile::exists(rig.path("DRMSchedule.ini")));
}

TEST(SyncFromInternet, TwoSyncsBothReachTheServer) {
    LocalHttpServer server;
    Response first = ok(schedule({"A"}));
    // Allows any cache to keep the first reply for 86400 seconds, one day. The second sync must
    // ask the server nevertheless.
    first.headers = {{"Cache-Control", "public, max-age=86400"}};
    server.route("/s", first);
    SyncRig rig;
    rig.writeConfig(server.url("/s").toLatin1());
    HttpScheduleFetcher fetcher;
    TestCommands(rig.book, rig.window, BorrowFetcher(fetcher)).syncFromInternet();
    Response second = first;
    second.body = schedule({"B", "C"});
    // Gives the same address a new body, so a reply taken from a cache would show up as one
    // station called A.
    server.route("/s", second);
    TestCommands(rig.book, rig.window, BorrowFetcher(fetcher)).syncFromInternet();
    EXPECT_GE(server.requests.size(), 2);
    // The second box counts the two entries of its own download, not a sum over both syncs.
    EXPECT_EQ(rig.texts(),
              QStringList({"The number of new station is: 1", "The number of new station is: 2"}));
    EXPECT_EQ(rig.book.list(ListKind::DRM).text(0, 0), "B");
}

TEST(SyncFromInternet, FollowsARedirectOnTheSameServer) {
    LocalHttpServer server;
    Response moved;
    moved.status = 302;
    // Only /old stands in config.ini, and its reply has no body, so the row called Moved can come
    // only from following this header.
    moved.headers = {{"Location", server.url("/new").toLatin1()}};
    server.route("/old", moved);
    server.route("/new", ok(schedule({"Moved"})));
    SyncRig rig;
    rig.writeConfig(server.url("/old").toLatin1());
    HttpScheduleFetcher fetcher;
    TestCommands(rig.book, rig.window, BorrowFetcher(fetcher)).syncFromInternet();
    ASSERT_EQ(rig.book.list(ListKind::DRM).count(), 1);
    EXPECT_EQ(rig.book.list(ListKind::DRM).text(0, 0), "Moved");
}

TEST(SyncFromInternet, ConfigLineAsSentToTheServer) {
    LocalHttpServer server;
    server.route("/a", ok(schedule({"A"})));
    server.route("/b", ok(schedule({"B"})));
    // Spaces in the address travel as %20, so the route has to be registered in its encoded form.
    server.route("/a%20%20", ok(schedule({"A spaced"})));
    const QByteArray a = server.url("/a").toLatin1(), b = server.url("/b").toLatin1();
    const struct {
        const char* name;
        QByteArray config;
        const char* target;
    } cases[] = {
        {"second line ignored, CR LF", a + "\r\n" + b + "\r\n", "/a"},
        {"second line ignored, LF", a + "\n" + b + "\n", "/a"},
        {"trailing spaces kept", a + "  \r\n", "/a%20%20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SyncRig rig;
        rig.writeConfig(c.config);
        HttpScheduleFetcher fetcher;
        // The server is shared by all cases; without this, requests of the previous case would be
        // compared with this target.
        server.requests.clear();
        TestCommands(rig.book, rig.window, BorrowFetcher(fetcher)).syncFromInternet();
        // Needed before the loop below, which would pass without checking anything if no request
        // had been made.
        ASSERT_FALSE(server.requests.isEmpty());
        for (const auto& r : server.requests) EXPECT_EQ(r.target, c.target);
        EXPECT_EQ(rig.book.list(ListKind::DRM).count(), 1);
    }
}

TEST(SyncFromInternet, ConfigVariantsThatGiveTheBuiltInAddress) {
    const QString fallback = DefaultScheduleUrl();
    // Checks the built-in address by its parts first, since the cases below merely compare against
    // whatever it returns.
    ASSERT_TRUE(fallback.startsWith("http://"));
    ASSERT_TRUE(fallback.contains("/cgi-bin/dbgate.pl?htx="));
    ASSERT_TRUE(fallback.endsWith("scheduleini2"));
    const struct {
        const char* name;
        std::optional<QByteArray> config;  // nullopt: no config.ini
        QString url;
    } cases[] = {
        {"missing", std::nullopt, fallback},
        {"empty", QByteArray(), fallback},
        {"empty first line", "\r\nhttp://127.0.0.1/x\r\n", fallback},
        {"capitals", "HTTP://127.0.0.1/x", fallback},
        {"secure scheme", "https://127.0.0.1/x", fallback},
        {"byte-order mark", "\xEF\xBB\xBFhttp://127.0.0.1/x", fallback},
        {"leading space", " http://127.0.0.1/x", fallback},
        {"scheme only", "http://", "http://"},
        {"no line end", "http://127.0.0.1/x", "http://127.0.0.1/x"},
        {"trailing spaces", "http://127.0.0.1/x  \r\n", "http://127.0.0.1/x  "},
        {"Latin-1 in the line", "http://127.0.0.1/H\xF6rby", u"http://127.0.0.1/Hörby"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SyncRig rig;
        if (c.config) rig.writeConfig(*c.config);
        RecordingFetcher fetcher;
        TestCommands(rig.book, rig.window, BorrowFetcher(fetcher)).syncFromInternet();
        EXPECT_EQ(fetcher.urls, QStringList{c.url});
        EXPECT_EQ(rig.texts(), QStringList{DownloadFailed});
        // The sync neither creates nor rewrites config.ini. For the missing file an empty result
        // is expected.
        EXPECT_EQ(ReadBytes(rig.path("config.ini")), c.config.value_or(QByteArray()));
    }
}

TEST(SyncFromInternet, UnwritableScheduleFileIsNamedWithItsReason) {
    LocalHttpServer server;
    server.route("/s", ok(schedule({"A"})));
    SyncRig rig;
    rig.writeConfig(server.url("/s").toLatin1());
    // DRMSchedule.ini cannot be created where a folder of that name stands.
    ASSERT_TRUE(QDir(rig.folder.path()).mkdir("DRMSchedule.ini"));
    HttpScheduleFetcher fetcher;
    TestCommands(rig.book, rig.window, BorrowFetcher(fetcher)).syncFromInternet();
    // The download succeeds but cannot be stored, so the box gives the full path and the system's
    // own reason, not the download text.
    EXPECT_EQ(rig.texts(),
              QStringList{"Can't write file: " + rig.path("DRMSchedule.ini") + "!Is a directory"});
    EXPECT_EQ(rig.book.list(ListKind::DRM).records(), OldRows);
    EXPECT_EQ(rig.window.statusText(), "Total Number Of DRM List: 1");
    // The clean-up after the failure must not remove the folder that was in the way.
    EXPECT_TRUE(QFileInfo(rig.path("DRMSchedule.ini")).isDir());
}
