/*
 * Runs the main window with the real commands against a fake receiver, a temporary folder offered
 * as a volume, and reads what the status bar says of it. The window polls for the receiver, so
 * tests that plug it in or pull it out wait for the panel's text to change. Saves, loads and edits
 * then decide whether the lists count as the same as the receiver's. Apart from a save with no
 * receiver, no message box may appear.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindowTestSupport.h"
#include "commands/CommandTable.h"
#include "commands/ListCommands.h"
#include "receiver/FakeVolumeSource.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverLink.h"
#include "receiver/ReceiverWatch.h"
#include "support/MessageRecorder.h"
#include "widgets/MainWindow.h"

namespace {

// The main window with the real commands over a receiver the test plugs in
// and pulls out: a folder presented as a volume of the receiver's size.
struct ReceiverRig {
    // The order of the members matters: the paths come from temp, link refers to volumes and
    // files, and commands to book, window and link. Each must be built before what uses it and is
    // destroyed after it.
    QTemporaryDir temp;
    QString receiver = temp.filePath(QStringLiteral("rx"));
    StationBook book{temp.filePath(QStringLiteral("program"))};
    FakeVolumeSource volumes;
    LocalFileStore files;
    ReceiverLink link{volumes, files};
    MessageRecorder boxes;
    MainWindow window{book};
    ListCommands commands{book, window, RecordedMessages(), link, {}};

    ReceiverRig() {
        // The folder exists from the start; plugging in only adds it to the list of volumes.
        QDir().mkpath(receiver);
        QDir().mkpath(book.programFolder());
        FillSampleLists(book);
        // An ordinary large disk that stays in place, so the search has to pick the receiver out
        // from another volume.
        volumes.add(QStringLiteral("/"), 250'000'000'000);
        // Polling often lets the tests see a change well inside their time limits.
        window.setReceiverPollInterval(20);
        window.setCommands(&commands);
    }
    void plugIn() { volumes.add(receiver, ReceiverDiskSize); }
    // Takes away whatever was added last, so the receiver must be the last volume added when this
    // is called.
    void pullOut() { volumes.presented.removeLast(); }
    void deleteFirstRow(ListKind kind) {
        QTableView* view = window.listView(kind);
        // Goes through the view's selection as a user would, and leaves a step that Undo can take
        // back.
        view->selectRow(0);
        window.deleteSelectedRows(kind);
    }
    // Null if the status bar has no label of that name.
    QLabel* panel(const char* name) {
        return window.statusBar()->findChild<QLabel*>(QString::fromLatin1(name));
    }
};

TEST(ReceiverPanel, ShowsTheReceiverComingAndGoingWithinTwoSeconds) {
    ReceiverRig rig;
    EXPECT_EQ(rig.window.receiverText(), QStringLiteral("No receiver"));
    ASSERT_NE(rig.panel("receiverPanel"), nullptr);
    EXPECT_EQ(rig.panel("receiverPanel")->text(), rig.window.receiverText());

    rig.plugIn();
    const QString at = QStringLiteral("Receiver at ") + rig.receiver;
    // The panel follows at a later poll, not at plugIn() itself, so the text is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.window.receiverText() == at; }, 2000))
        << rig.window.receiverText().toStdString();
    rig.pullOut();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return rig.window.receiverText() == QStringLiteral("No receiver"); }, 2000));
    EXPECT_EQ(rig.boxes.count(), 0);
}

TEST(ReceiverPanel, TellsWhetherTheListsChangedSinceTheLastSave) {
    ReceiverRig rig;
    rig.plugIn();
    QAction* undo = rig.window.barAction(QStringLiteral("Undo"));
    QAction* redo = rig.window.barAction(QStringLiteral("Redo"));
    const QString same = QStringLiteral("Same as the receiver");
    const QString changed = QStringLiteral("Changed since the last save to the receiver");
    const QString changedSinceLoad =
        QStringLiteral("Changed since the last load from the receiver");
    // The steps run in order on one rig, each starting from the lists and undo history the one
    // before left. Moving or removing a step changes what the later ones mean.
    struct Step {
        const char* what;
        std::function<void()> run;
        QString state;
    };
    const Step steps[] = {
        // Nothing is known of the receiver before a save or load this run.
        {"start", [] {}, QString()},
        {"an edit before any save", [&] { rig.deleteFirstRow(ListKind::AM); }, QString()},
        {"a save", [&] { RunCommand(rig.window, Command::SaveToReceiver); }, same},
        {"an edit", [&] { rig.deleteFirstRow(ListKind::DRM); }, changed},
        {"Undo back to the saved lists", [&] { undo->trigger(); }, same},
        {"Redo", [&] { redo->trigger(); }, changed},
        {"a sort",
         [&] {
             // The Redo before this left the lists changed. They are first put back to the saved
             // state, so that the sort alone accounts for the change.
             undo->trigger();
             rig.window.sortByHeader(ListKind::FM, 1);
         },
         changed},
        {"its undo", [&] { undo->trigger(); }, same},
        {"another save",
         [&] {
             // Makes the saved lists differ from those of the first save. The step "undone past
             // the last save" later takes this deletion back.
             rig.deleteFirstRow(ListKind::FM);
             RunCommand(rig.window, Command::SaveToReceiver);
         },
         same},
        {"a load of what was saved", [&] { RunCommand(rig.window, Command::LoadFromReceiver); },
         same},
        {"the load undone", [&] { undo->trigger(); }, same},
        // The load was the last the receiver saw of the lists.
        {"undone past the last save", [&] { undo->trigger(); }, changedSinceLoad},
        {"the receiver pulled out",
         [&] {
             rig.pullOut();
             // The state empties only once a poll has missed the receiver. Without the wait, the
             // next step could plug it in again before its absence was seen.
             EXPECT_TRUE(
                 QTest::qWaitFor([&] { return rig.window.receiverStateText().isEmpty(); }, 3000));
         },
         QString()},
        {"and plugged in again",
         [&] {
             rig.plugIn();
             EXPECT_TRUE(
                 QTest::qWaitFor([&] { return !rig.window.receiverStateText().isEmpty(); }, 3000));
         },
         changedSinceLoad},
        {"a load, then its undo with no save",
         [&] {
             // The first undo takes back the deletion, the second the load. The lists are then
             // those from before the load, one FM row more than the receiver holds, so they still
             // count as changed.
             RunCommand(rig.window, Command::LoadFromReceiver);
             rig.deleteFirstRow(ListKind::AM);
             undo->trigger();
             undo->trigger();
         },
         changedSinceLoad},
        {"a save again", [&] { RunCommand(rig.window, Command::SaveToReceiver); }, same},
        {"an edit after it", [&] { rig.deleteFirstRow(ListKind::DRM); }, changed},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(rig.window.receiverStateText(), step.state);
        // The window is never shown in this test, so isVisible() would be false throughout.
        // isVisibleTo() tells whether the panel would show if the window did.
        EXPECT_EQ(rig.panel("receiverStatePanel")->isVisibleTo(&rig.window), !step.state.isEmpty());
    }
    EXPECT_EQ(rig.boxes.count(), 0) << rig.boxes.lastText().toStdString();
}

TEST(ReceiverPanel, ASaveSaysWhereAndWhatItWroteInTheStepPanelOnly) {
    ReceiverRig rig;
    rig.plugIn();
    rig.deleteFirstRow(ListKind::Favourite);
    // Read after the deletion, so that only the save could alter it before the comparison below.
    const QString totalBefore = rig.window.statusText();
    RunCommand(rig.window, Command::SaveToReceiver);
    EXPECT_EQ(rig.window.stepText(),
              QStringLiteral("Saved to %1: 3 DRM, 3 AM, 3 FM, 2 favourites").arg(rig.receiver));
    EXPECT_EQ(rig.boxes.count(), 0) << rig.boxes.lastText().toStdString();
    // The text panel keeps its own texts.
    EXPECT_EQ(rig.window.statusText(), totalBefore);
    // The receiver holds the lists written.
    EXPECT_TRUE(QFileInfo::exists(QDir(rig.receiver).filePath(QStringLiteral("List.ini"))));

    // No receiver: the box says so, and the panel does not claim a save.
    rig.pullOut();
    // An edit writes its own step text, so it comes before stepBefore is read; the failed save
    // must then leave that text as it is.
    rig.deleteFirstRow(ListKind::DRM);
    const QString stepBefore = rig.window.stepText();
    RunCommand(rig.window, Command::SaveToReceiver);
    EXPECT_EQ(rig.boxes.count(), 1);
    EXPECT_EQ(rig.window.stepText(), stepBefore);
    // Read with no wait after the command, so the panel must already show by now that the receiver
    // is gone.
    EXPECT_EQ(rig.window.receiverText(), QStringLiteral("No receiver"));
    // Nothing to be the same as, or changed from, without a receiver.
    EXPECT_EQ(rig.window.receiverStateText(), QString());
}

TEST(ReceiverPanel, NamesAVolumeThatDoesNotAnswerInTheStepPanelOnce) {
    ReceiverRig rig;
    // A volume that is mounted but gives no answer when asked, as a dead network mount might.
    MountedVolume hung{QStringLiteral("/mnt/hung"), 0, false, true};
    hung.answered = false;
    // Added ahead of the receiver, so the search comes to it first and has to get past it.
    rig.volumes.presented.append(hung);
    rig.plugIn();
    const QString note =
        QStringLiteral("No answer from /mnt/hung: left out of the search for the receiver");
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.window.stepText() == note; }, 5000))
        << rig.window.stepText().toStdString();
    // The receiver is found past it, and later looks do not say it again.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return rig.window.receiverText() == QStringLiteral("Receiver at ") + rig.receiver; },
        5000));
    // The deletion puts another text in the step panel. If a later poll gave the note again, it
    // would replace that text and be noticed.
    rig.deleteFirstRow(ListKind::DRM);
    const QString step = rig.window.stepText();
    ASSERT_NE(step, note);
    // Long enough for several more polls at the rig's short interval.
    QTest::qWait(200);
    EXPECT_EQ(rig.window.stepText(), step);
    EXPECT_EQ(rig.boxes.count(), 0);
}

}  // namespace
