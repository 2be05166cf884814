// show, export and import against the window's own engines: what the command
// line prints and writes is what the window's start-up loads and its export
// writes, and a folder a Tunebook holds is never touched.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "CliProcess.h"
#include "files/ListCsv.h"
#include "model/StationBook.h"
#include "model/StationColumn.h"
#include "rules/CsvImport.h"
#include "session/SingleInstance.h"
#include "support/HostilePaths.h"
#include "support/LocalHttpServer.h"
#include "support/SmallVolume.h"
#include "support/TestFiles.h"

namespace {

// Each test runs the command line as a child process through RunCli and compares its exit status,
// output and files with what the window's own functions give in this process. LoadAsWindow fills a
// StationBook from a fixture folder, and ComposeListCsv or the lists' cells supply the expected
// values. The statuses checked are 0 for success, 1 for a failure or refused rows, and 3 for a
// folder that is held. Tests that must prove nothing was touched take WorkingCopyBytes before the
// run and compare it afterwards.
QString folderArg() { return QStringLiteral("--folder"); }

TEST(CliShow, TableIsAlignedUnderTheCaptions) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const CliResult run = RunCli({"show", folderArg(), folder, "--list", "am"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Each column is as wide as its widest text plus two spaces: "Rádio Ñ LW" has 10 characters,
    // so the 9 of "Programme" get 3 spaces and a column of 12. The name takes 12 bytes in UTF-8,
    // so padding counted in bytes would shift that row. The last column gets no padding.
    EXPECT_EQ(QString::fromUtf8(run.out), QStringLiteral("AM List (3)\n"
                                                         "Programme   Frequency(kHz)  Band\n"
                                                         "Rádio Ñ LW  198             LW\n"
                                                         "Medium One  999             MW\n"
                                                         "Short One   6005            SW\n"));
}

// Each list in each format against the lists as the window loads them.
struct ShowCase {
    const char* fixture;
    const char* list;
    // The kinds the list name stands for, in the order the CSV prints them. Their number is also
    // the number of keys expected in the JSON object.
    QVector<ListKind> kinds;
};

// Carries the ShowCase into the test; the rows are in the INSTANTIATE_TEST_SUITE_P below.
class CliShowFormats : public ::testing::TestWithParam<ShowCase> {};

TEST_P(CliShowFormats, CsvAndJsonHoldTheWindowsCells) {
    const ShowCase& c = GetParam();
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QString::fromLatin1(c.fixture));
    // Taken before LoadAsWindow as well as before the commands, so the last check covers both ways
    // of reading.
    const QByteArray before = WorkingCopyBytes(folder);
    StationBook window;
    LoadAsWindow(folder, window);

    const CliResult csv =
        RunCli({"show", folderArg(), folder, "--list", c.list, "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    // Lists are joined by an extra CRLF that goes in only once something stands before it, so a
    // single list must match ComposeListCsv byte for byte.
    QByteArray expected;
    for (ListKind kind : c.kinds) {
        if (!expected.isEmpty()) expected += "\r\n";
        expected += ComposeListCsv(window.list(kind));
    }
    EXPECT_EQ(csv.out, expected);

    const CliResult json =
        RunCli({"show", folderArg(), folder, "--list", c.list, "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out.toStdString();
    // A request for one list must not bring the others along as extra keys.
    EXPECT_EQ(object.size(), c.kinds.size());
    // Both tables are indexed by the numeric value of ListKind, and the fields follow the column
    // order of each list's model. Reordering the enum or the columns needs the same change here.
    const char* names[] = {"drm", "am", "fm", "favourite"};
    const QStringList fields[] = {{"programme", "frequency", "time", "target"},
                                  {"programme", "frequency", "band"},
                                  {"programme", "frequency", "band"},
                                  {"programme", "frequency", "system"}};
    for (ListKind kind : c.kinds) {
        const int k = static_cast<int>(kind);
        const QJsonArray rows = object.value(QLatin1StringView(names[k])).toArray();
        const StationList& list = window.list(kind);
        // Stops here on a mismatch, because the loop indexes the JSON rows by the model's row
        // numbers.
        ASSERT_EQ(rows.size(), list.count()) << names[k];
        for (int r = 0; r < list.count(); ++r) {
            const QJsonObject row = rows[r].toObject();
            // A missing key reads as an empty string and would match an empty cell, so the keys
            // are counted too. The values must be JSON strings: toString() on a number gives an
            // empty string, which would not match a frequency such as "198".
            EXPECT_EQ(row.keys().size(), fields[k].size());
            for (int f = 0; f < fields[k].size(); ++f)
                EXPECT_EQ(row.value(fields[k][f]).toString(),
                          list.data(list.index(r, f)).toString())
                    << names[k] << " row " << r << " " << fields[k][f].toStdString();
        }
    }
    // Reading beside a window changes nothing, not even the working copies' form.
    EXPECT_EQ(WorkingCopyBytes(folder), before);
}

// An "all" case expects four JSON keys and the CSV in the order given, while a case of one list
// expects one key and no separator. The command line says "fav" where the JSON key is "favourite".
INSTANTIATE_TEST_SUITE_P(
    Table, CliShowFormats,
    ::testing::Values(
        ShowCase{
            "typical", "all", {ListKind::DRM, ListKind::AM, ListKind::FM, ListKind::Favourite}},
        ShowCase{"receiver", "drm", {ListKind::DRM}}, ShowCase{"rows", "fm", {ListKind::FM}},
        ShowCase{"startup", "fav", {ListKind::Favourite}},
        ShowCase{"", "all", {ListKind::DRM, ListKind::AM, ListKind::FM, ListKind::Favourite}}));

TEST(CliShow, AnUnreadableWorkingCopyIsAFailureNotEmptyLists) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), {});
    ASSERT_TRUE(MakeFifo(QDir(folder).filePath("List.ini")));
    // Opening a FIFO for reading normally waits for a writer, and none comes here. The limit turns
    // such a wait into an unfinished run instead of a test that hangs.
    const CliResult run = RunCli({"show", folderArg(), folder}, 20'000);
    ASSERT_TRUE(run.finished) << "a FIFO in the working copy's place must not block";
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    // The reason follows the path after a "!", the form the other file failures in these tests
    // share.
    EXPECT_TRUE(run.err.contains("Can't read file: " + QDir(folder).filePath("List.ini").toUtf8() +
                                 "!The file is a FIFO"))
        << run.err.toStdString();
}

TEST(CliExport, WritesTheWindowsExportOfOneListAndOfAll) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    StationBook window;
    LoadAsWindow(folder, window);
    // The target lies beside the program folder, not in it.
    const QString one = QDir(dir.path()).filePath("fm.csv");
    const CliResult run = RunCli({"export", folderArg(), folder, "--list", "fm", "--output", one});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadBytes(one), ComposeListCsv(window.list(ListKind::FM)));

    const QString all = QDir(dir.path()).filePath("all");
    // The directory exists before the command runs, so this covers only an export into a directory
    // that is already there.
    QDir().mkpath(all);
    const CliResult both = RunCli({"export", folderArg(), folder, "--all", "--output-dir", all});
    EXPECT_EQ(both.status, 0) << both.err.toStdString();
    // With --all the command picks the file names itself, and they must be those of
    // ListCsvFileName.
    for (ListKind kind : AllListKinds)
        EXPECT_EQ(ReadBytes(QDir(all).filePath(ListCsvFileName(kind))),
                  ComposeListCsv(window.list(kind)))
            << ListCsvFileName(kind).toStdString();
}

TEST(CliExport, ATargetThatIsNoFileIsRefusedAndLeftAlone) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const QString fifo = QDir(dir.path()).filePath("out.csv");
    ASSERT_TRUE(MakeFifo(fifo));
    // Opening a FIFO for writing normally waits for a reader, so the limit guards against a hang
    // here as well.
    const CliResult run =
        RunCli({"export", folderArg(), folder, "--list", "am", "--output", fifo}, 20'000);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Can't write file: " + fifo.toUtf8() + "!The file is a FIFO"))
        << run.err.toStdString();
    // An export that wrote a new file and renamed it over the target would leave a regular file
    // here. The path must still exist and still be something else.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
}

TEST(CliImport, ImportThenExportIsTheWindowsExport) {
    QTemporaryDir dir;
    const QString source = FixtureFolder(dir.path(), QStringLiteral("typical"));
    StationBook window;
    LoadAsWindow(source, window);
    // One target folder serves all four rounds, so an import that dropped a list added by an
    // earlier round shows in the comparison of records at the end.
    const QString empty = FixtureFolder(dir.path(), {});
    for (ListKind kind : AllListKinds) {
        // Indexed by the value of ListKind, with the names that --list takes.
        const char* list[] = {"drm", "am", "fm", "fav"};
        const QString csv = QDir(dir.path()).filePath(ListCsvFileName(kind));
        WriteBytes(csv, ComposeListCsv(window.list(kind)));
        const CliResult in = RunCli({"import", csv, "--list", list[int(kind)], folderArg(), empty});
        EXPECT_EQ(in.status, 0) << in.err.toStdString();
        const QString back = csv + ".back";
        const CliResult out =
            RunCli({"export", "--list", list[int(kind)], "--output", back, folderArg(), empty});
        EXPECT_EQ(out.status, 0) << out.err.toStdString();
        // The exported file must equal the imported one byte for byte, so line ends, quoting and
        // the header count too.
        EXPECT_EQ(ReadBytes(back), ReadBytes(csv)) << list[int(kind)];
    }
    // And the working copies hold them as the window would load them.
    StationBook imported;
    // The round trip alone would pass if import and export shared a mistake, so the records are
    // also read back by the window's loader.
    LoadAsWindow(empty, imported);
    for (ListKind kind : AllListKinds)
        EXPECT_EQ(imported.list(kind).records(), window.list(kind).records());
}

TEST(CliImport, RefusedRowsAreReportedByLineAndTheRestAdded) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    // Two rows are good and two are not: 99999 is refused as a frequency, and the row ",600" has
    // no programme.
    const QByteArray bytes =
        "Programme,Frequency(kHz)\r\nNew One,1000\r\nToo High,99999\r\n,600\r\nNew Two,7300\r\n";
    const QString csv = QDir(dir.path()).filePath("rows.csv");
    WriteBytes(csv, bytes);
    // The same bytes go through the import engine in this process to get the expected line numbers
    // and messages. The 3 is the number of stations the fixture's AM list already holds.
    const CsvImport engine = CheckCsvImport(ListKind::AM, 3, bytes);
    ASSERT_EQ(engine.refused.size(), 2);

    const CliResult run = RunCli({"import", csv, "--list", "am", folderArg(), folder});
    // Refused rows make the status 1 even though the other rows are added and saved.
    EXPECT_EQ(run.status, 1);
    const QString err = QString::fromUtf8(run.err);
    // The row's text and the message go in through one arg() call, so a "%3" within the text would
    // not be taken for the message's place.
    for (const RefusedCsvRow& row : engine.refused)
        EXPECT_TRUE(err.contains(
            QStringLiteral("Line %1: %2: %3").arg(row.line).arg(row.text(), row.message)))
            << err.toStdString();
    EXPECT_TRUE(err.contains("2 rows added to AM List, 2 refused")) << err.toStdString();
    StationBook after;
    LoadAsWindow(folder, after);
    const StationList& am = after.list(ListKind::AM);
    // The 3 stations of the fixture plus the 2 good rows make 5. New rows go to the end in file
    // order, at indexes 3 and 4.
    ASSERT_EQ(am.count(), 5);
    EXPECT_EQ(am.records()[3].cell(Col::PROG), "New One");
    EXPECT_EQ(am.records()[4].cell(Col::PROG), "New Two");
}

TEST(CliImport, AFileRefusedWholeChangesNothing) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const QByteArray before = WorkingCopyBytes(folder);
    for (qsizetype c = 0; const HostilePath& hostile : HostileChosenPaths(MaxCsvFileBytes)) {
        // The counter gives each case a path of its own, so none meets what the case before it
        // left behind.
        const QString path = QDir(dir.path()).filePath(QStringLiteral("hostile%1.csv").arg(++c));
        ASSERT_TRUE(hostile.make(dir.path(), path)) << hostile.name;
        const CliResult run =
            RunCli({"import", path, "--list", "drm", folderArg(), folder}, 30'000);
        ASSERT_TRUE(run.finished) << hostile.name;
        EXPECT_EQ(run.status, 1) << hostile.name;
        EXPECT_TRUE(run.err.contains(("Can't read file: " + path + u'!' + hostile.reason).toUtf8()))
            << hostile.name << ": " << run.err.toStdString();
        // Compared after each case, as all of them share the folder, so a change is reported under
        // the name of the file that caused it.
        EXPECT_EQ(WorkingCopyBytes(folder), before) << hostile.name;
    }
}

// Every command that changes the working copies waits for no one: while a
// Tunebook holds the folder it ends at once with 3 and leaves every file.
TEST(CliLock, ChangesRefuseAFolderARunningTunebookHolds) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const QString csv = QDir(dir.path()).filePath("rows.csv");
    WriteBytes(csv, "Programme,Frequency(kHz)\r\nNew One,1000\r\n");
    // Gives restore a backup of that name to find, so its refusal comes from the lock and not from
    // a missing backup. It has to exist before the entries are listed.
    QDir().mkpath(QDir(folder).filePath("backups/20260101-000000-000"));
    SingleInstance window;
    // The test process plays the window. Acquiring comes before the two snapshots, so whatever the
    // lock itself puts in the folder is part of them.
    ASSERT_TRUE(window.acquire(folder));
    const QByteArray before = WorkingCopyBytes(folder);
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The address of sync need not answer: a held folder has to give 3 before any download, while
    // a failed download gives 1.
    const QList<QStringList> changes = {{"import", csv, "--list", "am"},
                                        {"load"},
                                        {"save"},
                                        {"sync", "--url", "http://127.0.0.1:9/none"},
                                        {"restore", "20260101-000000-000"}};
    // Taken by value, because the folder argument is appended to each command.
    for (QStringList arguments : changes) {
        arguments << folderArg() << folder;
        const CliResult run = RunCli(arguments, 20'000);
        EXPECT_EQ(run.status, 3) << arguments.front().toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("is in use by a running Tunebook"));
        EXPECT_EQ(WorkingCopyBytes(folder), before) << arguments.front().toStdString();
        // The bytes cover only the working copies; the listing also shows a new entry left in the
        // folder by a refused command.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    }
    // Reading is no change: show still works beside the window.
    const CliResult show = RunCli({"show", folderArg(), folder});
    EXPECT_EQ(show.status, 0);
    // The same import now succeeds, which shows that the lock alone was the reason for the
    // refusal.
    window.release();
    const CliResult after = RunCli({"import", csv, "--list", "am", folderArg(), folder});
    EXPECT_EQ(after.status, 0) << after.err.toStdString();
}

// A command that fails, or changes no list, leaves the working copies' bytes
// as they were: no comment dropped, no key put in order, no count clamped.
TEST(CliChange, AFailedOrEmptyChangeWritesNothing) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), {});
    // amnumber stands here twice, as 1 and as 7, over a single AM section, so rewriting the file
    // from the loaded lists would change its bytes.
    WriteBytes(QDir(folder).filePath("List.ini"),
               "; kept by hand\r\n[Total]\r\namnumber=1\r\namnumber=7\r\n[0AMSchedule]\r\n"
               "Programme=One\r\nFrequency=999\r\n");
    WriteBytes(QDir(folder).filePath("User.ini"), "[Total]\r\nfavnumber=40000\r\n");
    const QByteArray before = WorkingCopyBytes(folder);
    const QString badHeader = QDir(dir.path()).filePath("header.csv");
    WriteBytes(badHeader, "Name,Where\r\nOne,999\r\n");
    const QString allRefused = QDir(dir.path()).filePath("refused.csv");
    WriteBytes(allRefused, "Programme,Frequency(kHz)\r\nToo High,99999\r\n,600\r\n");
    // Three ways to end with nothing to save: a header that doesn't fit, a file whose rows are all
    // refused, and a download that fails.
    const QList<QStringList> commands = {{"import", badHeader, "--list", "am"},
                                         {"import", allRefused, "--list", "am"},
                                         {"sync", "--url", "http://127.0.0.1:9/none"}};
    for (QStringList arguments : commands) {
        arguments << folderArg() << folder;
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const CliResult run = RunCli(arguments);
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_EQ(WorkingCopyBytes(folder), before);
        // The folder must hold the two files and no third, such as a half-written copy.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"List.ini", "User.ini"}));
    }
    // A change that does get through writes, as closing the window does.
    const QString one = QDir(dir.path()).filePath("one.csv");
    WriteBytes(one, "Programme,Frequency(kHz)\r\nTwo,1000\r\n");
    const CliResult added = RunCli({"import", one, "--list", "am", folderArg(), folder});
    EXPECT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_NE(WorkingCopyBytes(folder), before);
    StationBook after;
    LoadAsWindow(folder, after);
    // The one station in the file plus "Two" makes 2; the count of 7 adds no empty rows.
    EXPECT_EQ(after.list(ListKind::AM).count(), 2);
}

// On a folder that takes no file the save's failure is the whole report.
TEST(CliImport, ASaveThatFailsIsReportedAlone) {
    // The test needs a volume it can fill and remount, and is skipped with the volume's own reason
    // where that can't be had.
    SmallVolume volume;
    if (!volume.skipReason().isEmpty()) GTEST_SKIP() << volume.skipReason().toStdString();
    const QString folder = FixtureFolder(volume.path(), QStringLiteral("typical"));
    const QString csv = QDir(volume.path()).filePath("rows.csv");
    // The CSV lies on the same volume, so it has to be written before the volume is filled.
    WriteBytes(csv, "Programme,Frequency(kHz)\r\nNew One,1000\r\n");
    const QByteArray before = WorkingCopyBytes(folder);
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        if (readOnly) {
            // The filler goes first, while files can still be deleted. Without it the second round
            // fails because the volume is read-only, not because it is full.
            volume.removeFiller();
            ASSERT_TRUE(volume.remount(true));
        } else {
            ASSERT_TRUE(volume.fill());
        }
        const CliResult run = RunCli({"import", csv, "--list", "am", folderArg(), folder});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains("could not be saved")) << run.err.toStdString();
        // The rows were accepted but never reached the file, so the line that counts them must not
        // appear beside the failure.
        EXPECT_FALSE(run.err.contains("rows added")) << run.err.toStdString();
        EXPECT_EQ(WorkingCopyBytes(folder), before);
    }
    // Made writable again before the volume object goes out of scope.
    ASSERT_TRUE(volume.remount(false));
}

// A second command line beside a first is told that it is one, not a window.
TEST(CliLock, TheHolderIsNamed) {
    LocalHttpServer server;
    LocalHttpServer::Response silent;
    // The request gets no answer, which keeps the first command running with the folder held while
    // the second one tries.
    silent.silent = true;
    server.route("/slow", silent);
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const QString csv = QDir(dir.path()).filePath("rows.csv");
    WriteBytes(csv, "Programme,Frequency(kHz)\r\nNew One,1000\r\n");
    // Started directly and not through RunCli, since the test needs the process id while the
    // command is still running.
    QProcess first;
    first.start(QStringLiteral(TUNEBOOK_CLI_EXECUTABLE),
                {"sync", "--url", server.url("/slow"), folderArg(), folder});
    ASSERT_TRUE(first.waitForStarted());
    // Held once the download is asked for: the lock is taken before it.
    for (int i = 0; i < 400 && server.requests.isEmpty(); ++i) {
        // Processing events lets the server in this process take the request. The sleeps alone add
        // up to 4 seconds over 400 rounds, after which the check below fails instead of waiting
        // for ever.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    ASSERT_FALSE(server.requests.isEmpty());
    const CliResult second = RunCli({"import", csv, "--list", "am", folderArg(), folder});
    // Read before the kill, as QProcess gives 0 once the process has ended.
    const qint64 pid = first.processId();
    first.kill();
    first.waitForFinished();
    EXPECT_EQ(second.status, 3);
    EXPECT_TRUE(second.err.contains(
        QStringLiteral("is in use by another tunebook-cli (process %1)").arg(pid).toUtf8()))
        << second.err.toStdString();
}

}  // namespace
