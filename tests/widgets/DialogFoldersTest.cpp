/*
 * Checks where the file dialogs start, first through the commands of a window and then by calling
 * DialogFolders directly. The window tests put a lambda in place of the dialog, which records the
 * path it was offered and hands back a prepared answer. What is remembered lives in a settings
 * file that outlasts a window, so the fixture removes that file around the tests. The folders
 * handed out as answers lie in a temporary directory that belongs to the fixture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "MainWindowTestSupport.h"
#include "commands/CommandTable.h"
#include "widgets/DialogFolders.h"
#include "widgets/MainWindow.h"

namespace {

// Each test starts with no folder kept (the test main gives the run a
// configuration folder of its own).
class DialogFoldersTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir::cleanPath(DialogFolders::settingsPath())
                        .startsWith(QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME"))));
        // The result is ignored because a missing file is the usual case: remove() then returns
        // false and nothing has to be done.
        QFile::remove(DialogFolders::settingsPath());
        ASSERT_TRUE(QDir().mkpath(temp.filePath("a")));
        ASSERT_TRUE(QDir().mkpath(temp.filePath("b")));
    }
    // GoogleTest calls TearDown even after a failed ASSERT in the test body, so a folder kept by a
    // broken test does not reach the next one.
    void TearDown() override { QFile::remove(DialogFolders::settingsPath()); }

    // Where the dialogs start: the Documents folder, or home where it is missing.
    QString documents() const {
        // writableLocation() can name a folder that does not exist, so the path has to be checked
        // on disk before it is expected.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileInfo(folder).isDir() ? folder : QDir::homePath();
    }

    QTemporaryDir temp;
};

TEST_F(DialogFoldersTest, StartInTheDocumentsFolderThenRememberTheLastOnePerKind) {
    using Kind = MainWindow::PathQuestion;
    StationBook book(temp.filePath("program"));
    FillSampleLists(book);
    RecordingWindow window(book);
    struct Asked {
        Kind question;
        QString suggested;
    };
    // The chooser holds asked and answer by reference. It is set once, and the steps below change
    // what it returns by assigning to answer.
    QVector<Asked> asked;
    QString answer;
    window.setPathChooser([&](Kind question, const QString& suggested) {
        asked.append({question, suggested});
        return answer;
    });
    struct Step {
        const char* what;
        Command command;
        QString answer;
        QString suggested;  // what the dialog was offered
    };
    const QString a = temp.filePath("a");
    const QString b = temp.filePath("b");
    // The order of the rows matters, as they build on the folders left by the rows before.
    // Exporting to a/mine.csv keeps a, so the third row is offered a/DRM.csv. Its empty answer
    // stands for a cancelled dialog and keeps a for Export All, which then moves the export folder
    // to b. A single export is offered a folder with a file name, the others a bare folder.
    const Step steps[] = {
        {"Export at first", Command::ExportList, a + "/mine.csv", documents() + "/DRM.csv"},
        {"Import at first: not the export's folder", Command::Import, b + "/in.csv", documents()},
        {"Export again", Command::ExportList, "", a + "/DRM.csv"},
        {"Export All: the same kind", Command::ExportAll, b, a},
        {"Export after Export All", Command::ExportList, "", b + "/DRM.csv"},
        {"Import again", Command::Import, "", b},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        answer = step.answer;
        asked.clear();
        RunCommand(window, step.command);
        // This has to stop the test on failure, since front() on an empty vector is undefined.
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.front().suggested, step.suggested);
    }
    // Kept between runs: a new window starts where the last one left off.
    RecordingWindow next(book);
    next.setPathChooser([&](Kind question, const QString& suggested) {
        asked.append({question, suggested});
        return QString();
    });
    asked.clear();
    RunCommand(next, Command::Import);
    ASSERT_EQ(asked.size(), 1);
    // b comes from the second step, where b/in.csv was chosen; the cancelled import in the last
    // step did not replace it.
    EXPECT_EQ(asked.front().suggested, b);
}

TEST_F(DialogFoldersTest, AKeptFolderThatIsGoneGivesTheDocumentsFolder) {
    using DialogFolders::Kind;
    const QString gone = temp.filePath("gone");
    ASSERT_TRUE(QDir().mkpath(gone));
    // Only the folder part is kept: gone/x.ini gives gone. The file itself is never created, so it
    // need not exist.
    DialogFolders::rememberFile(Kind::Schedule, gone + "/x.ini");
    EXPECT_EQ(DialogFolders::folder(Kind::Schedule), gone);
    EXPECT_EQ(DialogFolders::folder(Kind::Import), documents());
    ASSERT_TRUE(QDir(gone).removeRecursively());
    // Nothing was written since the check that gave the gone folder, so the fallback is decided
    // when the folder is read.
    EXPECT_EQ(DialogFolders::folder(Kind::Schedule), documents());
    // A cancelled dialog keeps what was kept.
    DialogFolders::rememberFolder(Kind::Schedule, temp.filePath("a"));
    DialogFolders::rememberFile(Kind::Schedule, QString());
    EXPECT_EQ(DialogFolders::folder(Kind::Schedule), temp.filePath("a"));
}

}  // namespace

TEST_F(DialogFoldersTest, StartAtHomeWhereThereIsNoDocumentsFolder) {
    // The environment belongs to the whole process, so the real home is kept here to be put back
    // for the tests that follow.
    const QByteArray home = qgetenv("HOME");
    const QString fakeHome = temp.filePath("home");
    ASSERT_TRUE(QDir().mkpath(fakeHome));
    qputenv("HOME", fakeHome.toLocal8Bit());
    EXPECT_EQ(DialogFolders::folder(DialogFolders::Kind::Import), fakeHome);
    const QString documentsFolder = QDir(fakeHome).filePath("Documents");
    ASSERT_TRUE(QDir().mkpath(documentsFolder));
    // The Documents folder was made after the first question, so this also shows that the place is
    // looked up at the call and not held from earlier.
    EXPECT_EQ(DialogFolders::folder(DialogFolders::Kind::Export), documentsFolder);
    qputenv("HOME", home);
}
