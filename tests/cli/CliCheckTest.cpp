// check: each problem of a pair of list files, where it is and why, through
// the real program; the hostile files the other doors refuse are refused here
// too, without blocking.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "CliProcess.h"
#include "session/ListFileCheck.h"
#include "support/HostilePaths.h"
#include "support/TestFiles.h"

namespace {

// Runs the check command of the real program and compares the table of problems it prints with
// expected rows. crlf and threeHundredAm build list files as raw bytes, and problemRows cuts the
// printed table back into cells joined by "|". The table test writes each list beside a good
// User.ini, so that its problems can only come from the list; the later tests use the same rows
// for fixtures, working copies and hostile paths. A clean pair ends with 0, any problem with 1.
QByteArray crlf(std::initializer_list<const char*> lines) {
    QByteArray text;
    for (const char* line : lines) text += QByteArray(line) + "\r\n";
    return text;
}

// A list past the program's limit, every record of it good.
QByteArray threeHundredAm() {
    // The count and the sections agree, 0AMSchedule to 299AMSchedule, so the size of the list is
    // the one thing to report.
    QByteArray text = "[Total]\r\ndrmnumber=0\r\namnumber=300\r\nfmnumber=0\r\n";
    for (int n = 0; n < 300; ++n)
        text += "[" + QByteArray::number(n) + "AMSchedule]\r\nFrequency=999\r\nProgramme=Station " +
                QByteArray::number(n) + "\r\n";
    return text;
}

// No favourites, but a complete file: it adds no row and nothing to the number of problems found.
const QByteArray GoodUser = crlf({"[Total]", "favnumber=0"});

// Problems as the table's rows: "section|key|value|problem".
QStringList problemRows(const QByteArray& out, const QString& file) {
    QStringList rows;
    const QStringList lines = QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
    // A clean check prints nothing at all, not even the header.
    if (lines.isEmpty()) return rows;
    // The columns start where the header's captions do.
    const QString& header = lines.front();
    // Taken from each output because the place of a column is not fixed. The text is decoded
    // first, so these are positions in characters and a U+FFFD takes up one, not three bytes.
    const qsizetype at[] = {header.indexOf(u"Section"), header.indexOf(u"Key"),
                            header.indexOf(u"Value"), header.indexOf(u"Problem")};
    for (const QString& line : lines.mid(1)) {
        // Every row must belong to the file asked for, so a problem reported for the other file of
        // the pair fails the test here.
        EXPECT_TRUE(line.startsWith(file)) << line.toStdString();
        QStringList cells;
        // A cell runs to the start of the next column: with Key at 40 and Value at 58, the key is
        // the 18 characters from 40, less the padding. The last column has no neighbour, and -1
        // takes the rest of the line.
        for (int c = 0; c < 4; ++c)
            cells.append(line.mid(at[c], c < 3 ? at[c + 1] - at[c] : -1).trimmed());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// The list is kept as bytes, since one case holds some that are not UTF-8. The name becomes part
// of the test's name, so it must be unique and made of letters, digits or underscores.
struct CheckCase {
    const char* name;
    QByteArray list;
    QStringList problems;  // rows of problemRows for List.ini
};

class CliCheckProblems : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CliCheckProblems, EachIsReportedWithItsPlace) {
    const CheckCase& c = GetParam();
    QTemporaryDir dir;
    const QString list = QDir(dir.path()).filePath("List.ini");
    const QString user = QDir(dir.path()).filePath("User.ini");
    WriteBytes(list, c.list);
    WriteBytes(user, GoodUser);
    const CliResult run = RunCli({"check", list, user});
    EXPECT_EQ(run.status, c.problems.isEmpty() ? 0 : 1) << run.err.toStdString();
    // A problem given as ending in "|" is the start of the row: its text is the rules'.
    QStringList rows = problemRows(run.out, list);
    // The expected "0DRMSchedule|StartStopTimeUTC|07:00-06:00|" leaves the problem's text open: a
    // row that begins so is replaced by it and then compares equal. The loop stops at the shorter
    // list, so a missing or extra row remains and fails below.
    for (qsizetype r = 0; r < rows.size() && r < c.problems.size(); ++r)
        if (c.problems[r].endsWith(u'|') && rows[r].startsWith(c.problems[r]))
            rows[r] = c.problems[r];
    EXPECT_EQ(rows, c.problems) << run.out.toStdString();
    // The summary on standard error has three forms: none, one in the singular, and a number with
    // the plural.
    EXPECT_TRUE(run.err.contains(c.problems.isEmpty() ? QByteArray("No problems found")
                                 : c.problems.size() == 1
                                     ? QByteArray("1 problem found")
                                     : QByteArray::number(c.problems.size()) + " problems found"))
        << run.err.toStdString();
    // A check reads only: the files are as they were.
    EXPECT_EQ(ReadBytes(list), c.list);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliCheckProblems,
    ::testing::Values(
        CheckCase{"Clean",
                  crlf({"[Total]", "drmnumber=1", "amnumber=0", "fmnumber=0", "[0DRMSchedule]",
                        "Frequency=3995", "Programme=Radio A", "StartStopTimeUTC=06:00-07:00",
                        "Target=Europe"}),
                  {}},
        CheckCase{"StopBeforeStart",
                  crlf({"[Total]", "drmnumber=1", "amnumber=0", "fmnumber=0", "[0DRMSchedule]",
                        "Frequency=3995", "Programme=Radio A", "StartStopTimeUTC=07:00-06:00",
                        "Target=Europe"}),
                  {"0DRMSchedule|StartStopTimeUTC|07:00-06:00|"}},
        CheckCase{"ThreeHundredRecords",
                  threeHundredAm(),
                  {"Total|amnumber|300|Max number of each list is 256!"}},
        CheckCase{"CountBeyondTheSections",
                  crlf({"[Total]", "drmnumber=0", "amnumber=2", "fmnumber=0", "[0AMSchedule]",
                        "Frequency=999", "Programme=Medium One"}),
                  {"1AMSchedule|||The count is 2, but this section is missing"}},
        CheckCase{"SectionsPastTheCount",
                  crlf({"[Total]", "fmnumber=1", "[0FMSchedule]", "Frequency=88500",
                        "Programme=FM One", "[1FMSchedule]", "Frequency=89000", "Programme=Two",
                        "[7fmschedule]", "Frequency=90000", "Programme=Seven"}),
                  {"1FMSchedule|||The section is past the count (fmnumber = 1) and is not read",
                   "7fmschedule|||The section is past the count (fmnumber = 1) and is not read"}},
        CheckCase{"CountNotWhole",
                  crlf({"[Total]", "drmnumber=1.4"}),
                  {"Total|drmnumber|1.4|The count is not a whole number: 1 records are read",
                   "0DRMSchedule|||The count is 1.4, but this section is missing"}},
        CheckCase{"CountOfWords",
                  crlf({"[Total]", "amnumber=many"}),
                  {"Total|amnumber|many|The count is not a whole number: 0 records are read"}},
        CheckCase{"FrequencyOutOfRange",
                  crlf({"[Total]", "fmnumber=1", "[0FMSchedule]", "Frequency=120000",
                        "Programme=Too High"}),
                  {"0FMSchedule|Frequency|120000|Frequency: Out of range: (87.0-108.0) MHz!"}},
        CheckCase{"EmptyTarget",
                  crlf({"[Total]", "drmnumber=1", "[0DRMSchedule]", "Frequency=3995",
                        "Programme=Radio A", "StartStopTimeUTC=06:00-07:00"}),
                  {"0DRMSchedule|Target||Target: Input can't be empty"}},
        CheckCase{
            "BytesThatAreNoUtf8",
            crlf({"[Total]", "amnumber=1", "[0AMSchedule]", "Frequency=999", "Programme=M\xfcnchen",
                  "; caf\xe9 \xe2\x82"}),
            {"0AMSchedule|Programme|M\uFFFDnchen|Line 5 holds bytes that are no text in "
             "the file's encoding (fc); the next save writes U+FFFD in their place",
             "0AMSchedule||; caf\uFFFD \uFFFD\uFFFD|Line 6 holds bytes that are no text in the "
             "file's encoding (e9 e2 82); the next save writes U+FFFD in their place"}},
        CheckCase{"NoListFile",
                  QByteArray("just some text\r\n"),
                  {"|||The file is not a station list file: it holds no [Total] section"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CliCheck, TheQuirkyFilesTheLoadersTakeAreCheckedAsTheyLoad) {
    const QString list = TestDataPath("quirky-List.ini");
    const QString user = TestDataPath("quirky-User.ini");
    const CliResult run = RunCli({"check", list, user});
    EXPECT_EQ(run.status, 1);
    // The rows also show that User.ini adds no problem, since problemRows accepts only lines that
    // begin with the list's path.
    EXPECT_EQ(problemRows(run.out, list),
              (QStringList{"1DRMSchedule|Target||Target: Input can't be empty",
                           "5DRMSchedule|||The section is past the count (drmnumber = 2) and is "
                           "not read",
                           "Total|amnumber|1.4|The count is not a whole number: 1 records are "
                           "read"}));
}

TEST(CliCheck, TheWorkingCopiesOfTheFolderByDefault) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    // With no files named, the pair checked is the List.ini and User.ini of the folder.
    const CliResult clean = RunCli({"check", "--folder", folder});
    EXPECT_EQ(clean.status, 0) << clean.out.toStdString();
    EXPECT_TRUE(clean.out.isEmpty());
    QFile::remove(QDir(folder).filePath("User.ini"));
    const CliResult missing = RunCli({"check", "--folder", folder});
    EXPECT_EQ(missing.status, 1);
    // The problem concerns the file as a whole, so section, key and value are empty. List.ini is
    // still clean and adds no row.
    EXPECT_EQ(problemRows(missing.out, QDir(folder).filePath("User.ini")),
              QStringList{"|||No such file or directory"});
}

TEST(CliCheck, HostileFilesAreRefusedUnreadWithTheirReason) {
    QTemporaryDir dir;
    const QString user = QDir(dir.path()).filePath("User.ini");
    WriteBytes(user, GoodUser);
    // The limit handed over is that of check itself, so the paths are made to suit this command.
    for (qsizetype c = 0; const HostilePath& hostile : HostileChosenPaths(MaxCheckedFileBytes)) {
        // The counter gives each hostile path a name of its own, List1.ini, List2.ini and so on,
        // so none is made over an earlier one.
        const QString path = QDir(dir.path()).filePath(QStringLiteral("List%1.ini").arg(++c));
        ASSERT_TRUE(hostile.make(dir.path(), path)) << hostile.name;
        const CliResult run = RunCli({"check", path, user}, 30'000);
        // Comes before the other expectations because a run that hung on opening the path has no
        // status or output worth comparing.
        ASSERT_TRUE(run.finished) << hostile.name;
        EXPECT_EQ(run.status, 1) << hostile.name;
        // One row with the reason and no place in the file: it is refused as a whole, and no
        // problem of its contents may follow.
        EXPECT_EQ(problemRows(run.out, path), QStringList{"|||" + hostile.reason})
            << hostile.name << ": " << run.out.toStdString();
    }
}

}  // namespace
