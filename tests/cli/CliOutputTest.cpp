// Standard output as a script relies on it: results that do not arrive are a
// failure, "-" is standard output, and the table a person reads shows what a
// value holds instead of letting it act on the terminal.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "CliProcess.h"
#include "files/ListCsv.h"
#include "model/StationBook.h"
#include "support/SmallVolume.h"
#include "support/TestFiles.h"

namespace {

// Sends the command line's standard output to a file or device with RunCliInto, or captures it
// with RunCli, and checks what arrives and what is reported when it can't. Both CliLostOutput
// tests first run a command into a place that takes everything, to prove there was output to lose,
// and then into one that runs out of space. There the status must be 1 and standard error must end
// with the line held here, whose reason is the system's text for a full device. The remaining
// tests check that "-" creates no file and that control characters are shown as escapes in tables
// and messages but kept in CSV and JSON.
const QByteArray LostOutput = "The output could not be written: No space left on device\n";

// Every command that prints results, into a device that takes nothing.
TEST(CliLostOutput, EveryResultWrittenToAFullDeviceIsAFailure) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const QString schedule = TestDataPath("schedule/browse.ini");
    // The texts of --version and --help count as results too, so losing them is a failure just as
    // losing a list is.
    const QList<QStringList> commands = {
        {"show", "--folder", folder},
        {"show", "--folder", folder, "--format", "csv"},
        {"show", "--folder", folder, "--format", "json"},
        {"export", "--folder", folder, "--list", "am", "--output", "-"},
        {"on-air", "--schedule", schedule, "--at", "2026-12-18T06:30:00Z"},
        {"backups", "--folder", folder},
        {"--version"},
        {"show", "--help"},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // The same run into a file holds something: there was output to lose.
        const QString file = QDir(dir.path()).filePath("out");
        const CliResult kept = RunCliInto(arguments, file);
        ASSERT_EQ(kept.status, 0) << kept.err.toStdString();
        ASSERT_FALSE(ReadBytes(file).isEmpty());
        // /dev/full opens normally and refuses the writes, so a short result held in a buffer
        // fails only when it is flushed. A command that doesn't check that last flush would end
        // with 0.
        const CliResult lost = RunCliInto(arguments, QStringLiteral("/dev/full"));
        EXPECT_EQ(lost.status, 1);
        EXPECT_TRUE(lost.err.endsWith(LostOutput)) << lost.err.toStdString();
    }
}

TEST(CliLostOutput, AResultCutByAFullDiskIsAFailure) {
    // 64 KiB, which the list below has to exceed as CSV.
    SmallVolume volume(64 * 1024);
    if (!volume.skipReason().isEmpty()) GTEST_SKIP() << volume.skipReason().toStdString();
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), {});
    // More rows than the volume holds as CSV; the working copies take them all.
    QByteArray list = "[Total]\r\namnumber=4000\r\n";
    // Sections count from 0. A row takes at least 30 bytes as CSV, 26 for the shortest name and 4
    // for ",999", so 4000 rows make 120,000 bytes or more against the volume's 65,536.
    for (int i = 0; i < 4000; ++i)
        list += "[" + QByteArray::number(i) +
                "AMSchedule]\r\nFrequency=999\r\nProgramme=A station "
                "of a long name " +
                QByteArray::number(i) + "\r\n";
    WriteBytes(QDir(folder).filePath("List.ini"), list);
    const QString kept = QDir(dir.path()).filePath("kept.csv");
    const CliResult whole =
        RunCliInto({"show", "--folder", folder, "--list", "am", "--format", "csv"}, kept);
    ASSERT_EQ(whole.status, 0) << whole.err.toStdString();
    const QByteArray csv = ReadBytes(kept);
    // Proves the size before the volume is used: a CSV that fitted would make the second run
    // succeed.
    ASSERT_GT(csv.size(), 64 * 1024);
    const QString target = volume.filePath("x.csv");
    // Unlike /dev/full, the volume takes the first part, so the failure comes in the middle of the
    // result.
    const CliResult run =
        RunCliInto({"show", "--folder", folder, "--list", "am", "--format", "csv"}, target);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.endsWith(LostOutput)) << run.err.toStdString();
    EXPECT_LT(ReadBytes(target).size(), csv.size());
}

TEST(CliExport, DashIsStandardOutputNeverAFile) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    StationBook window;
    LoadAsWindow(folder, window);
    // The command runs in this empty directory, where a file called "-" would turn up if the dash
    // were taken for a name. The captured output goes elsewhere, so the directory must stay empty.
    const QString here = QDir(dir.path()).filePath("here");
    QDir().mkpath(here);
    const QString out = QDir(dir.path()).filePath("out.csv");
    const CliResult run =
        RunCliInto({"export", "--folder", folder, "--list", "fm", "--output", "-"}, out, here);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadBytes(out), ComposeListCsv(window.list(ListKind::FM)));
    EXPECT_TRUE(QDir(here).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A List.ini whose names hold what a terminal would act on.
QByteArray controlList() {
    // A hex escape in C++ takes every hex digit that follows, so "\x07D" would be one character.
    // That is why the literal is split before D, E and F. The last two sequences are U+009B, a
    // control character of two bytes, and U+202E, which reverses the direction of text.
    return "[Total]\r\ndrmnumber=0\r\namnumber=1\r\nfmnumber=0\r\n[0AMSchedule]\r\n"
           "Frequency=999\r\nProgramme=A\x1b[2JB\rC\x07"
           "D\x08"
           "E\x7f"
           "F\xc2\x9b"
           "G"
           "\xe2\x80\xae"
           "H\r\n";
}

TEST(CliTerminal, TheTableShowsControlsAndCsvAndJsonKeepThem) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), {});
    WriteBytes(QDir(folder).filePath("List.ini"), controlList());
    StationBook window;
    LoadAsWindow(folder, window);
    const QString name = window.list(ListKind::AM).records().value(0).cell(0);
    // The loader has to keep the characters, otherwise the checks below would find nothing to
    // escape and prove nothing.
    ASSERT_EQ(name, QString::fromUtf8("A\x1b[2JB\rC\x07"
                                      "D\x08"
                                      "E\x7f"
                                      "F\xc2\x9b"
                                      "G"
                                      "\xe2\x80\xae"
                                      "H"));

    const CliResult table = RunCli({"show", "--folder", folder, "--list", "am"});
    ASSERT_EQ(table.status, 0) << table.err.toStdString();
    EXPECT_TRUE(table.out.contains("A\\x1b[2JB\\rC\\aD\\bE\\x7fF\\x9bG\\u202eH  999"))
        << table.out.toStdString();
    // The cast is needed where char is signed: bytes of UTF-8 text from 0x80 up would be negative
    // there and count as controls.
    for (const char c : table.out)
        EXPECT_TRUE(uchar(c) >= 0x20 || c == '\n') << "raw control " << int(c);
    // Both are made of bytes above 0x20, which the loop lets through, so they are looked for by
    // themselves.
    EXPECT_FALSE(table.out.contains("\xc2\x9b"));
    EXPECT_FALSE(table.out.contains("\xe2\x80\xae"));

    const CliResult csv = RunCli({"show", "--folder", folder, "--list", "am", "--format", "csv"});
    EXPECT_EQ(csv.out, ComposeListCsv(window.list(ListKind::AM)));
    const CliResult json = RunCli({"show", "--folder", folder, "--list", "am", "--format", "json"});
    // Compared after parsing, so JSON may escape the characters in its own way as long as the same
    // name comes back.
    EXPECT_EQ(QJsonDocument::fromJson(json.out)["am"][0]["programme"].toString(), name);

    // check's table, and the messages beside it, show them too.
    const CliResult check = RunCli({"check", "--folder", folder});
    EXPECT_EQ(check.status, 1);
    EXPECT_TRUE(check.out.contains("A\\x1b[2JB\\rC")) << check.out.toStdString();
    EXPECT_FALSE(check.out.contains('\x1b'));
    // The path itself holds the sequence that sets a terminal's title. The file is never created,
    // so the import fails and has to name the path in its message.
    const QString missing = QDir(dir.path()).filePath("no\x1b]0;title\x07.csv");
    const CliResult import = RunCli({"import", missing, "--list", "am", "--folder", folder});
    EXPECT_EQ(import.status, 1);
    EXPECT_TRUE(import.err.contains("no\\x1b]0;title\\a.csv!")) << import.err.toStdString();
    EXPECT_FALSE(import.err.contains('\x1b'));
}

}  // namespace
