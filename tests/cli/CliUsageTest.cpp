// The command line itself: help, version, and every way to call it wrongly,
// each ending with status 2 and the reason on standard error, nothing on
// standard output and no file touched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CliProcess.h"
#include "support/TestFiles.h"

namespace {

QString text(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

// The commands the whole program's help lists.
QStringList helpCommands() {
    const CliResult help = RunCli({QStringLiteral("--help")});
    QStringList commands;
    const QString out = text(help.out);
    // The commands are the lines between this heading and the next blank line. mid(1) drops the
    // heading itself, and the first word of each trimmed line is the name.
    const qsizetype from = out.indexOf(QStringLiteral("Commands:\n"));
    const qsizetype to = out.indexOf(QStringLiteral("\n\n"), from);
    for (const QString& line : out.mid(from, to - from).split(u'\n').mid(1))
        commands.append(line.trimmed().section(u' ', 0, 0));
    return commands;
}

TEST(CliUsage, VersionIsTheProjectsVersion) {
    // Before a command or after one, which it then does not run.
    const QList<QStringList> calls = {{"--version"},
                                      {"-v"},
                                      {"show", "--version"},
                                      {"import", "-v"},
                                      {"on-air", "--at", "half past ten", "--version"},
                                      {"load", "--folder", "/nonexistent", "--version"}};
    // The bad time and the folder that does not exist would be errors in a normal run; here they
    // must not matter, so the version has to be answered before such values are used.
    for (const QStringList& arguments : calls) {
        const std::string name = arguments.join(u' ').toStdString();
        const CliResult run = RunCli(arguments);
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.out, QByteArray("tunebook-cli " PROJECT_VERSION "\n")) << name;
        EXPECT_TRUE(run.err.isEmpty()) << name << ": " << run.err.toStdString();
    }
}

TEST(CliUsage, EveryCommandHasItsOwnHelpAndCompletion) {
    const QStringList commands = helpCommands();
    // Spelled out in full and in order. Without this check, an empty result from helpCommands()
    // would let the loop below pass without testing anything.
    EXPECT_EQ(commands, (QStringList{"show", "export", "import", "check", "receiver", "load",
                                     "save", "diff", "sync", "on-air", "calendar", "sources",
                                     "fetch", "backups", "restore"}));
    for (const QString& command : commands) {
        const CliResult run = RunCli({command, QStringLiteral("--help")});
        EXPECT_EQ(run.status, 0) << command.toStdString();
        EXPECT_TRUE(text(run.out).startsWith(QStringLiteral("Usage: tunebook-cli ") + command))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("--folder")) << command.toStdString();
        // The program's own help: none of Qt's wording, no option it does not take.
        EXPECT_FALSE(run.out.contains("--help-all")) << command.toStdString();
        EXPECT_FALSE(run.out.contains("Displays")) << command.toStdString();
        // Help never runs the command, in either of its spellings.
        const CliResult shortly = RunCli({command, QStringLiteral("-h"), "--folder", "/"});
        EXPECT_EQ(shortly.status, 0) << command.toStdString();
        // Both spellings must give the same text, even with another option after the short one.
        EXPECT_EQ(shortly.out, run.out) << command.toStdString();
        EXPECT_TRUE(shortly.err.isEmpty()) << shortly.err.toStdString();
        // "all" is offered where --list takes it, and only there.
        const bool takesAll = command == u"show" || command == u"export";
        // Compared with takesAll in both directions: the words must be there for show and export
        // and missing for the other commands.
        EXPECT_EQ(run.out.contains("fav or all"), takesAll) << command.toStdString();
    }
    // The completion offers the same commands.
    const QString completion =
        text(ReadBytes(QStringLiteral(TUNEBOOK_SOURCE_DIR "/packaging/tunebook-cli.bash")));
    // Takes the text between the quotes of the script's commands variable.
    const QRegularExpressionMatch listed =
        QRegularExpression(QStringLiteral("local commands=\"([^\"]*)\"")).match(completion);
    ASSERT_TRUE(listed.hasMatch());
    // Split at single spaces and compared in order, so the script has to list the commands in the
    // same order as the help, with one space between them.
    EXPECT_EQ(listed.captured(1).split(u' '), commands);
}

struct UsageCase {
    // Also becomes the name of the test, so it must be unique in the table and hold only
    // characters that gtest accepts in a name.
    const char* name;
    QStringList arguments;  // --folder DIR is added after them unless noFolder
    const char* message;    // a part of standard error
    // Set where an added --folder would spoil the case: NoCommand must have no arguments at all,
    // and FolderWithoutValue ends in --folder, which would then receive a value.
    bool noFolder = false;
};

class CliUsageErrors : public ::testing::TestWithParam<UsageCase> {};

// Each wrong call is run on a fresh copy of the lists. Besides the status and message, the test
// checks that the bytes of both files and the contents of the folder are as before.
TEST_P(CliUsageErrors, EndWithStatusTwoAndTouchNothing) {
    const UsageCase& c = GetParam();
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const QByteArray before = WorkingCopyBytes(folder);
    QStringList arguments = c.arguments;
    // For RepeatedFolder this is the second --folder, the very repeat that the case expects to be
    // refused.
    if (!c.noFolder) arguments << QStringLiteral("--folder") << folder;
    const CliResult run = RunCli(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    // Where help is: the command's own once there is one.
    const QString command = c.arguments.isEmpty() || c.arguments.front() == u"frobnicate"
                                ? QString()
                                : u' ' + c.arguments.front();
    // Without arguments the usage itself is printed, so the closing hint is not looked for.
    if (!c.arguments.isEmpty()) {
        // The command brings its own leading space: show gives "Try 'tunebook-cli show --help'."
        // and the unknown frobnicate gives "Try 'tunebook-cli --help'." The hint has to be the
        // last thing written.
        EXPECT_TRUE(run.err.endsWith(("Try 'tunebook-cli" + command + " --help'.\n").toUtf8()))
            << run.err.toStdString();
    }
    EXPECT_EQ(WorkingCopyBytes(folder), before);
    // Hidden entries are listed too, so a lock or temporary file left behind would be found.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"List.ini", "User.ini"}));
}

// The messages are parts of the text, so a case may give just its start, as ExportNeither does
// with "Give either". The function at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, CliUsageErrors,
    ::testing::Values(
        UsageCase{"NoCommand", {}, "Usage: tunebook-cli COMMAND", true},
        UsageCase{"UnknownCommand", {"frobnicate"}, "Unknown command: frobnicate"},
        UsageCase{"UnknownOption", {"show", "--colour"}, "Unknown option 'colour'"},
        UsageCase{
            "FolderWithoutValue", {"show", "--folder"}, "Missing value after '--folder'", true},
        UsageCase{"UnknownList", {"show", "--list", "dab"}, "--list takes drm, am, fm, fav or all"},
        UsageCase{
            "UnknownFormat", {"show", "--format", "xml"}, "--format takes table, csv or json"},
        UsageCase{"StrayArgument", {"show", "drm"}, "show takes no arguments: drm"},
        UsageCase{"ExportBothWays",
                  {"export", "--all", "--list", "am", "--output", "x.csv"},
                  "Give either --list L --output FILE or --all --output-dir DIR"},
        UsageCase{"ExportNeither", {"export"}, "Give either"},
        UsageCase{"ExportAllList",
                  {"export", "--list", "all", "--output", "x.csv"},
                  "--list takes one list"},
        UsageCase{"ExportWithoutOutput", {"export", "--list", "fm"}, "--list needs --output FILE"},
        UsageCase{"ExportAllWithoutFolder", {"export", "--all"}, "--all needs --output-dir DIR"},
        UsageCase{"ImportWithoutFile", {"import", "--list", "am"}, "import takes one CSV file"},
        UsageCase{"ImportWithoutList", {"import", "rows.csv"}, "--list is needed"},
        UsageCase{"CheckOneFile", {"check", "List.ini"}, "check takes a List.ini and a User.ini"},
        UsageCase{"RestoreWithoutName", {"restore"}, "restore takes the name of one backup"},
        UsageCase{"OnAirBadTime",
                  {"on-air", "--at", "half past ten", "--schedule", "x.ini"},
                  "--at takes an ISO 8601 time: half past ten"},
        UsageCase{"SyncBadFormat", {"sync", "--dry-run", "--format", "yaml"}, "--format takes"},
        UsageCase{"RepeatedOption",
                  {"show", "--list", "am", "--list", "fm"},
                  "Option 'list' is given more than once"},
        UsageCase{"RepeatedFolder",
                  {"import", "rows.csv", "--list", "am", "--folder", "/"},
                  "Option 'folder' is given more than once"},
        UsageCase{"RepeatedFlag",
                  {"export", "--all", "--all", "--output-dir", "out"},
                  "Option 'all' is given more than once"},
        UsageCase{"ExportToNoFile",
                  {"export", "--list", "am", "--output", ""},
                  "--output needs the name of a file, or - for standard output"},
        UsageCase{"ExportToNoFolder",
                  {"export", "--all", "--output-dir", ""},
                  "--output-dir needs the name of a folder"}),
    [](const auto& test) { return std::string(test.param.name); });

// A folder not there yet is made, by --folder and by export's --output-dir;
// one that cannot be is refused once, with the reason.
struct FolderCase {
    const char* name;
    // %F also stands for the fixture folder, so an export has lists to read while its output goes
    // elsewhere.
    QStringList arguments;  // %1: a new folder, %2: one under a plain file
    int status;
    // An empty message therefore means that the program must say nothing at all on standard error.
    const char* message;  // the whole of standard error
};

class CliFolders : public ::testing::TestWithParam<FolderCase> {};

// Fills the placeholders with paths of this run, starts the program once and compares its standard
// error as a whole, so a reason printed twice would fail.
TEST_P(CliFolders, AreMadeOrRefusedOnce) {
    const FolderCase& c = GetParam();
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    // Neither new nor deeper exists yet, so the program must make the missing parent as well.
    const QString fresh = QDir(dir.path()).filePath("new/deeper");
    const QString file = QDir(dir.path()).filePath("plain");
    WriteBytes(file, "x");
    // A path below a plain file cannot be made by any user, so the refusal does not depend on the
    // rights the tests run with.
    const QString blocked = file + "/under";
    QStringList arguments;
    // QString(a) makes a copy because replace() changes the string it is called on, and the
    // table's own arguments are const.
    for (const QString& a : c.arguments)
        arguments << QString(a).replace("%F", folder).replace("%1", fresh).replace("%2", blocked);
    const CliResult run = RunCli(arguments);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.err), QString::fromUtf8(c.message).replace("%2", blocked));
    // Each successful case names %1, so the folder must exist afterwards. The refused cases never
    // mention it, and there it must not appear.
    EXPECT_EQ(QFileInfo(fresh).isDir(), c.status == 0);
}

// Both the program folder and the export folder are tried each way. The two export messages differ
// from the --folder one in wording but give the same reason. --list all with --output-dir has to
// behave like --all.
INSTANTIATE_TEST_SUITE_P(
    Table, CliFolders,
    ::testing::Values(
        FolderCase{"ProgramFolderMade", {"backups", "--folder", "%1"}, 0, ""},
        FolderCase{"ProgramFolderRefused",
                   {"show", "--folder", "%2"},
                   1,
                   "The folder %2 could not be made: Not a directory\n"},
        FolderCase{
            "ExportFolderMade", {"export", "--all", "--output-dir", "%1", "--folder", "%F"}, 0, ""},
        FolderCase{"ExportListAllFolderMade",
                   {"export", "--list", "all", "--output-dir", "%1", "--folder", "%F"},
                   0,
                   ""},
        FolderCase{"ExportFolderRefused",
                   {"export", "--all", "--output-dir", "%2", "--folder", "%F"},
                   1,
                   "Can't write file: %2!Not a directory\n"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
