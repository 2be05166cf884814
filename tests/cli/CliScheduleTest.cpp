// on-air and sync through the real program: the entries on air are those the
// schedule window's rule picks, and sync rebuilds the DRM list as the window's
// Sync From Internet does, from a local server.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include "CliProcess.h"
#include "files/ListCsv.h"
#include "model/StationBook.h"
#include "model/StationColumn.h"
#include "schedule/OnAir.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/drm/ScheduleParser.h"
#include "support/LocalHttpServer.h"
#include "support/TestFiles.h"

namespace {

// Read by the program under test and by onAirAsWindow(), so the rows and the expected names come
// from the same data.
const QString Browse = TestDataPath("schedule/browse.ini");

// The programmes the window's rule puts on air at a time, in file order.
QStringList onAirAsWindow(const QDateTime& at) {
    // Evaluates the rule in this process, without the program. The names keep the order of the
    // parsed entries, and the test compares them in that order, so a sorted or regrouped output
    // would fail.
    QStringList names;
    const QString text = QString::fromUtf8(ReadBytes(Browse));
    for (const ScheduleEntry& entry : ParseScheduleEntries(text).entries)
        if (IsOnAir(entry, UtcMomentOf(at))) names.append(entry.programme().toString());
    return names;
}

// The command-line spelling and the moment it must mean are kept apart, so a mistake in reading an
// offset or a missing zone shows as a different set of programmes.
struct OnAirCase {
    const char* at;  // as given on the command line
    QDateTime utc;   // the same moment
};

class CliOnAir : public ::testing::TestWithParam<OnAirCase> {};

// Runs the program for one moment, gathers the names from its JSON and compares them with what the
// window's rule gives for the same moment.
TEST_P(CliOnAir, GivesTheEntriesOnAirWithTheirFields) {
    const OnAirCase& c = GetParam();
    const CliResult run =
        RunCli({"on-air", "--schedule", Browse, "--at", c.at, "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Output that is not JSON gives an empty array here, not an error. The comparison below still
    // fails then, because the expected list is required to have entries.
    const QJsonArray rows = QJsonDocument::fromJson(run.out).array();
    QStringList names;
    for (const QJsonValue& row : rows) {
        const QJsonObject object = row.toObject();
        // QJsonObject returns its keys sorted by name, so this checks which fields exist and not
        // the order they are printed in. The CSV test below checks the order.
        EXPECT_EQ(object.keys(), (QStringList{"country", "days", "frequency_khz", "language",
                                              "name", "power", "site", "start", "stop", "target"}));
        names.append(object.value("name").toString());
    }
    // Must not be empty, or a program that printed no rows at all would match it.
    const QStringList expected = onAirAsWindow(c.utc);
    EXPECT_FALSE(expected.isEmpty()) << "a moment with something on air";
    EXPECT_EQ(names, expected) << c.at;
}

// The same moments, spelled in UTC, with an offset, and without (UTC then).
INSTANTIATE_TEST_SUITE_P(
    Table, CliOnAir,
    ::testing::Values(OnAirCase{"2026-12-18T06:30:00Z",
                                QDateTime(QDate(2026, 12, 18), QTime(6, 30), QTimeZone::utc())},
                      OnAirCase{"2026-12-18T06:30",
                                QDateTime(QDate(2026, 12, 18), QTime(6, 30), QTimeZone::utc())},
                      OnAirCase{"2026-12-18T08:30:00+02:00",
                                QDateTime(QDate(2026, 12, 18), QTime(6, 30), QTimeZone::utc())},
                      OnAirCase{"2026-12-19T23:00:00Z",
                                QDateTime(QDate(2026, 12, 19), QTime(23, 0), QTimeZone::utc())},
                      OnAirCase{"2026-12-20T12:30:00Z",
                                QDateTime(QDate(2026, 12, 20), QTime(12, 30), QTimeZone::utc())}));

// CSV keeps the column order that JSON objects lose, so the header is compared as a whole and the
// first data row shows how each value is spelled. At 06:30 the row for 06:00 to 07:00 is on air.
TEST(CliOnAirFile, FieldsAsTheScheduleSpellsThem) {
    const CliResult run =
        RunCli({"on-air", "--schedule", Browse, "--at", "2026-12-18T06:30:00Z", "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QVector<CsvRow> rows = ParseCsv(run.out);
    // Stops the test before rows[1] is read when only the header, or nothing, came out.
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0].fields, (QStringList{"frequency_khz", "start", "stop", "days", "name",
                                           "language", "target", "site", "country", "power"}));
    EXPECT_EQ(rows[1].fields, (QStringList{"5875", "06:00", "07:00", "SMTWTFS", "Radio Alpha",
                                           "English", "Europe", "Hoerby", "Sweden", "100"}));
}

// The shortwave schedule by its own field names: over midnight on both sides
// by the day it starts (Friday 2026-12-18 23:00-01:00 runs into Saturday, the
// Saturday start is no weekday), and the stations the window's rule puts on air.
struct ShortwaveOnAirCase {
    // Each moment is spelled in UTC here; the other spellings are covered by the CliOnAir cases.
    const char* at;
    QStringList stations;
};

class CliShortwaveOnAir : public ::testing::TestWithParam<ShortwaveOnAirCase> {};

// The expected stations are written out in the table and not computed with the window's rule, so
// this test does not depend on that rule being right.
TEST_P(CliShortwaveOnAir, GivesTheEntriesOnAirByTheirFieldNames) {
    const ShortwaveOnAirCase& c = GetParam();
    const CliResult run = RunCli({"on-air", "--schedule", TestDataPath("schedule/sked-t26.csv"),
                                  "--at", c.at, "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QStringList stations;
    for (const QJsonValue& row : QJsonDocument::fromJson(run.out).array()) {
        const QJsonObject object = row.toObject();
        // This kind of schedule has itu and remarks where the DRM one has site, country and power;
        // the remaining fields have the same names.
        EXPECT_EQ(object.keys(), (QStringList{"days", "frequency_khz", "itu", "language", "name",
                                              "remarks", "start", "stop", "target"}));
        stations.append(object.value("name").toString());
    }
    EXPECT_EQ(stations, c.stations) << c.at;
}

// Medium Night runs 23:00-01:00 on Mo-Fr. It is on at 23:30 on Friday and at 00:30 on Saturday,
// but not at 00:30 on Sunday, as that broadcast would have begun on Saturday. Long Wave One is on
// in all four moments, so no case expects an empty list.
INSTANTIATE_TEST_SUITE_P(
    Table, CliShortwaveOnAir,
    ::testing::Values(ShortwaveOnAirCase{"2026-12-18T23:30:00Z", {"Long Wave One", "Medium Night"}},
                      ShortwaveOnAirCase{"2026-12-19T00:30:00Z", {"Long Wave One", "Medium Night"}},
                      ShortwaveOnAirCase{"2026-12-20T00:30:00Z", {"Long Wave One"}},
                      ShortwaveOnAirCase{"2026-12-19T13:30:00Z",
                                         {"Long Wave One", "Voice Weekend", "Weekend Wrap"}}));

TEST(CliShortwaveOnAirFile, FieldsInTheFilesOrder) {
    const CliResult run = RunCli({"on-air", "--schedule", TestDataPath("schedule/sked-t26.csv"),
                                  "--at", "2026-12-18T23:30:00Z", "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QVector<CsvRow> rows = ParseCsv(run.out);
    // The header and the two stations that the 23:30 case above expects; the exact count also
    // makes rows[2] valid below.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].fields, (QStringList{"frequency_khz", "start", "stop", "days", "name",
                                           "language", "target", "itu", "remarks"}));
    // The second station on air. Days, language and target stay as short codes, and the times are
    // printed with a colon.
    EXPECT_EQ(rows[2].fields, (QStringList{"693", "23:00", "01:00", "Mo-Fr", "Medium Night", "E",
                                           "Eu", "G", "Brookmans Park"}));
}

// Two kinds of failure, both with status 1: a file that can be read but holds no schedule, and a
// path that does not exist. Standard output must stay empty for the first, so a script never takes
// the message for rows.
TEST(CliOnAirFile, AFileThatIsNoScheduleIsRefused) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("notes.txt");
    WriteBytes(path, "just notes\r\n");
    const CliResult run = RunCli({"on-air", "--schedule", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("Illegal file,sync failed")) << run.err.toStdString();
    // The message has to name the path, so the user can see which file was meant.
    const CliResult missing = RunCli({"on-air", "--schedule", path + ".none"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(path.toUtf8() + ".none")) << missing.err.toStdString();
}

// One evening entry per programme, each on a frequency of its own.
QByteArray schedule(const QList<QByteArray>& programmes) {
    QByteArray text = "; test schedule\r\n[DRMSchedule]\r\n";
    // Raised by 10 before each use, so the first programme gets 5910, the second 5920 and the
    // third 5930.
    int frequency = 5900;
    for (const QByteArray& programme : programmes)
        text += "StartStopTimeUTC=1800-1930\r\nDays[SMTWTFS]=1111111\r\nFrequency=" +
                QByteArray::number(frequency += 10) +
                "\r\nTarget=Asia\r\nLanguage=English\r\nProgramme=" + programme +
                "\r\nSite=Here\r\nCountry=There\r\nPower=5\r\n";
    return text;
}

// Sets the body alone; the other fields of the response keep their defaults.
LocalHttpServer::Response reply(QByteArray body) {
    LocalHttpServer::Response response;
    response.body = std::move(body);
    return response;
}

// The new list goes to standard output as JSON and the count to standard error, so the output can
// be parsed as it is. The folder is compared before and after, both by the bytes of the two files
// and by the names in it.
TEST(CliSync, DryRunPrintsTheNewListAndChangesNothing) {
    LocalHttpServer server;
    server.route("/s", reply(schedule({"North", "South"})));
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const QByteArray before = WorkingCopyBytes(folder);
    const CliResult run = RunCli(
        {"sync", "--dry-run", "--url", server.url("/s"), "--format", "json", "--folder", folder});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray drm = QJsonDocument::fromJson(run.out).object().value("drm").toArray();
    // Guards the indexing below. South is the second programme, hence 5920, and its 1800-1930 is
    // printed as 18:00-19:30.
    ASSERT_EQ(drm.size(), 2);
    EXPECT_EQ(drm[0].toObject().value("programme").toString(), "North");
    EXPECT_EQ(drm[1].toObject().value("time").toString(), "18:00-19:30");
    EXPECT_EQ(drm[1].toObject().value("frequency").toString(), "5920");
    EXPECT_TRUE(run.err.contains("The number of new station is: 2")) << run.err.toStdString();
    EXPECT_EQ(WorkingCopyBytes(folder), before);
    // Catches a download or backup left beside the lists, which comparing the bytes of the two
    // files would miss.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"List.ini", "User.ini"}));
}

// The expected lists are built in this process from the same schedule text, then the program syncs
// the folder and the result is loaded again for comparison.
TEST(CliSync, RebuildsTheDrmListInTheWorkingCopies) {
    LocalHttpServer server;
    server.route("/s", reply(schedule({"North", "South", "East"})));
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    StationBook window;
    // Has to come before the run: loaded afterwards, the expected lists would start from what the
    // program wrote and could hide damage to the other lists.
    LoadAsWindow(folder, window);
    // The same rebuild on the window's lists.
    RebuildFromScheduleText(QString::fromLatin1(schedule({"North", "South", "East"})),
                            window.list(ListKind::DRM));
    // No --url is given below, so the address has to come from this config.ini in the program
    // folder.
    WriteBytes(QDir(folder).filePath("config.ini"), server.url("/s").toUtf8() + "\r\n");
    const CliResult run = RunCli({"sync", "--folder", folder});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("The number of new station is: 3")) << run.err.toStdString();
    // Exactly one request shows that the address was found and that the schedule was not
    // downloaded twice.
    ASSERT_EQ(server.requests.size(), 1);
    StationBook after;
    LoadAsWindow(folder, after);
    // Compares every list and not just DRM, so a sync that altered the others on the way would
    // fail.
    for (ListKind kind : AllListKinds)
        EXPECT_EQ(after.list(kind).records(), window.list(kind).records()) << int(kind);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("DRMSchedule.ini")));
}

TEST(CliSync, SaysWhatTheRebuildLeftOutAsTheWindowDoes) {
    // Only time, frequency and programme vary; the rest is the same in each entry, so an entry is
    // left out for its time or its frequency alone.
    const auto entry = [](const QByteArray& time, const QByteArray& frequency,
                          const QByteArray& programme) {
        return "StartStopTimeUTC=" + time + "\r\nDays[SMTWTFS]=1111111\r\nFrequency=" + frequency +
               "\r\nTarget=Asia\r\nLanguage=English\r\nProgramme=" + programme +
               "\r\nSite=Here\r\nCountry=There\r\nPower=5\r\n";
    };
    const QByteArray header = "[DRMSchedule]\r\n";
    // One entry is kept and two are not: Late ends at 0100, before its start at 2200, and High has
    // 30001 as its frequency. The count of new stations is therefore 1, not 3.
    const QByteArray mixed = header + entry("1800-1930", "5910", "North") +
                             entry("2200-0100", "5920", "Late") +
                             entry("0600-0700", "30001", "High");
    // The first two cases use the same body with and without --dry-run, so both ways must give the
    // same words. The third leaves out a single entry, which has a sentence of its own without the
    // bracketed reasons.
    const struct {
        const char* name;
        QByteArray body;
        bool dryRun;
        int stations;
        QString summary;  // empty: none is said
    } cases[] = {
        {"dry run, two left out", mixed, true, 1,
         "1 station; 2 were left out (1 runs over midnight, 1 has a bad frequency) \u2014 Browse "
         "Schedule shows them"},
        {"sync, two left out", mixed, false, 1,
         "1 station; 2 were left out (1 runs over midnight, 1 has a bad frequency) \u2014 Browse "
         "Schedule shows them"},
        {"dry run, one left out",
         header + entry("2200-0100", "5920", "Late") + entry("1800-1930", "5910", "North") +
             entry("0700-0800", "5930", "East"),
         true, 2,
         "2 stations; 1 runs over midnight and was left out \u2014 Browse Schedule shows them"},
        {"sync, nothing left out", header + entry("1800-1930", "5910", "North"), false, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Server and folder are new for each case, so a sync that really writes cannot change the
        // starting lists of the next one.
        LocalHttpServer server;
        server.route("/s", reply(c.body));
        QTemporaryDir dir;
        const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
        StationBook before;
        LoadAsWindow(folder, before);
        QStringList args{"sync", "--url", server.url("/s"), "--folder", folder};
        if (c.dryRun) args << "--dry-run";
        const CliResult run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // Decoded as UTF-8, because the summary contains a dash outside ASCII.
        const QString err = QString::fromUtf8(run.err);
        EXPECT_TRUE(
            err.contains(QStringLiteral("The number of new station is: %1").arg(c.stations)))
            << err.toStdString();
        // With nothing left out the summary must be missing altogether, not say that 0 were left
        // out.
        if (c.summary.isEmpty())
            EXPECT_FALSE(err.contains(QStringLiteral("left out"))) << err.toStdString();
        else
            EXPECT_TRUE(err.contains(c.summary)) << err.toStdString();
        StationBook after;
        LoadAsWindow(folder, after);
        // A real sync replaces the list, so its length is the number of stations kept and not that
        // number added to the old length. A dry run leaves the old length.
        EXPECT_EQ(after.list(ListKind::DRM).count(),
                  c.dryRun ? before.list(ListKind::DRM).count() : c.stations);
    }
}

// The two failures happen at different stages: one download is answered with 404, the other
// arrives but is not a schedule. Each has its own message.
TEST(CliSync, FailuresSayWhyAndKeepTheList) {
    LocalHttpServer server;
    LocalHttpServer::Response missing;
    missing.status = 404;
    server.route("/gone", missing);
    server.route("/text", reply("<html>not a schedule</html>"));
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    StationBook before;
    LoadAsWindow(folder, before);
    const struct {
        const char* target;
        const char* message;
    } cases[] = {{"/gone", "Download failed,Please check the network"},
                 {"/text", "Illegal file,sync failed"}};
    // One folder serves both cases. That works only because a failure must leave the list alone,
    // so the lists loaded before the loop stay the right ones to compare with.
    for (const auto& c : cases) {
        const CliResult run = RunCli({"sync", "--url", server.url(c.target), "--folder", folder});
        EXPECT_EQ(run.status, 1) << c.target;
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        StationBook after;
        LoadAsWindow(folder, after);
        EXPECT_EQ(after.list(ListKind::DRM).records(), before.list(ListKind::DRM).records());
    }
}

// A server that sends a byte a second would hold a download for the whole
// overall limit (five minutes); the least pace ends it in about half a minute.
TEST(CliOnAir, ATricklingDownloadEndsLongBeforeTheOverallLimit) {
    LocalHttpServer server;
    LocalHttpServer::Response trickle = reply(schedule({"North"}));
    // The body is about 180 bytes, so at this pace it would need some three minutes, and the run
    // cannot end within 90 s by simply receiving all of it.
    trickle.trickleMs = 1000;
    server.route("/s", trickle);
    // Allows 90 s in place of the usual 60, which leaves room above the expected half minute and
    // is still far below five minutes.
    const CliResult run = RunCli({"on-air", "--url", server.url("/s")}, 90'000);
    // Checked first, since a run killed at the timeout reports status -1 and no message, which
    // would hide the real cause.
    ASSERT_TRUE(run.finished) << "still running after 90 s";
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Download failed,Please check the network"))
        << run.err.toStdString();
}

}  // namespace
