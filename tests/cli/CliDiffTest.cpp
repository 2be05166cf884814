// diff and the receiver options, as far as a test without a mounted receiver
// sees them: usage errors end with 2 (diff's trouble too), a --receiver that
// names no receiver ends with 1, and nothing is touched either way. What a
// real receiver-sized volume shows is the end-to-end scripts' part.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "CliProcess.h"

namespace {

struct ReceiverCase {
    const char* name;
    QStringList arguments;  // --folder DIR is added after them
    int status;
    const char* message;  // a part of standard error
};

class CliReceiverChoice : public ::testing::TestWithParam<ReceiverCase> {};

TEST_P(CliReceiverChoice, EndsAsItShouldAndTouchesNothing) {
    const ReceiverCase& c = GetParam();
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const QByteArray before = WorkingCopyBytes(folder);
    const CliResult run = RunCli(c.arguments + QStringList{QStringLiteral("--folder"), folder});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    EXPECT_EQ(WorkingCopyBytes(folder), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"List.ini", "User.ini"}));
}

// The root and /tmp are never of the receiver's size. Whether a receiver is
// mounted at all is left alone: an end-to-end test may have one mounted now.
INSTANTIATE_TEST_SUITE_P(
    Table, CliReceiverChoice,
    ::testing::Values(
        ReceiverCase{"DiffCsv", {"diff", "--format", "csv"}, 2, "--format takes table or json"},
        ReceiverCase{"DiffStray", {"diff", "drm"}, 2, "diff takes no arguments: drm"},
        ReceiverCase{"DiffNotAReceiver",
                     {"diff", "--receiver", "/"},
                     2,
                     "/ is no mounted volume of the receiver's size"},
        ReceiverCase{"SaveNotAReceiver",
                     {"save", "--receiver", "/tmp"},
                     1,
                     "/tmp is no mounted volume of the receiver's size"},
        ReceiverCase{"LoadNotAReceiver", {"load", "--receiver", "/"}, 1, "is no mounted volume"},
        ReceiverCase{
            "ReceiverNotAReceiver", {"receiver", "--receiver", "/"}, 1, "is no mounted volume"},
        // The option's value before the command is not taken for the command.
        ReceiverCase{
            "ReceiverBeforeTheCommand", {"--receiver", "/", "save"}, 1, "is no mounted volume"},
        ReceiverCase{"ForceOnLoad", {"load", "--force"}, 2, "Unknown option 'force'"}),
    [](const ::testing::TestParamInfo<ReceiverCase>& param) {
        return std::string(param.param.name);
    });

}  // namespace
