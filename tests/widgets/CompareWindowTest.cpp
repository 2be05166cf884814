/*
 * Checks the window that sets the receiver's lists against the program's, from the comparison to
 * the user's answer. CompareBooks() finds the differences, ComparisonRequest() wraps them in a
 * message request with its buttons, and CompareWindow shows them in one tab for each list and
 * reports the button pressed as a MessageAnswer. QtMessageResponder picks this window when the
 * request carries a comparison and a plain box when it doesn't. The last test runs the whole path
 * in the main window, with fake volumes standing for the receivers and recorded answers for the
 * user's.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "MainWindowTestSupport.h"
#include "commands/CommandTable.h"
#include "commands/CompareTableModel.h"
#include "commands/ListCommands.h"
#include "commands/ReceiverGuard.h"
#include "receiver/FakeVolumeSource.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverComparison.h"
#include "receiver/ReceiverLink.h"
#include "support/MessageRecorder.h"
#include "widgets/ChoiceDialog.h"
#include "widgets/CompareWindow.h"
#include "widgets/MainWindow.h"
#include "widgets/QtMessageResponder.h"

namespace {

// The receiver's lists and the window's: the window added a DRM row at the
// start, changed an FM frequency and dropped a favourite.
std::shared_ptr<ReceiverComparison> compareSample() {
    StationBook receiver, window;
    receiver.list(ListKind::DRM)
        .appendRecords({{"Radio A", "3995", "06:00-07:00", "Europe"},
                        {"Radio B", "5990", "12:00-13:00", "Asia"}});
    receiver.list(ListKind::FM)
        .appendRecords({{"FM One", "88.5", "VHF"}, {"FM Two", "100", "VHF"}});
    receiver.list(ListKind::Favourite).appendRecords({{"FM One", "88.5  MHz", "FM"}});
    window.list(ListKind::DRM)
        .appendRecords({{"New", "7000", "00:00-01:00", "World"},
                        {"Radio A", "3995", "06:00-07:00", "Europe"},
                        {"Radio B", "5990", "12:00-13:00", "Asia"}});
    window.list(ListKind::FM).appendRecords({{"FM One", "88.5", "VHF"}, {"FM Two", "101", "VHF"}});
    auto comparison = std::make_shared<ReceiverComparison>();
    comparison->root = QStringLiteral("/media/me/RX60/");
    // The receiver's book comes first: a row found only in the window counts as added, one found
    // only at the receiver as removed. Swapping the arguments would reverse the marks.
    comparison->lists = CompareBooks(receiver, window);
    return comparison;
}

// Reads the column through the model the view uses, so only the rows that pass the current filter
// are returned.
QStringList compareColumn(QAbstractItemModel* model, int col) {
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, col).data().toString();
    return texts;
}

TEST(CompareWindow, TabsCountTheDifferencesAndRowsAreMarkedBesideThem) {
    const MessageRequest request = ComparisonRequest(compareSample(), MessageButtons::OkCancel,
                                                     QStringLiteral("Save &Anyway"));
    CompareWindow window(request);
    ASSERT_EQ(window.tabs->count(), 4);
    EXPECT_EQ(window.tabs->tabText(0), QStringLiteral("DRM List: 1 added"));
    EXPECT_EQ(window.tabs->tabText(1), QStringLiteral("AM List: same"));
    EXPECT_EQ(window.tabs->tabText(2), QStringLiteral("FM List: 1 changed"));
    EXPECT_EQ(window.tabs->tabText(3), QStringLiteral("Favourite: 1 removed"));
    EXPECT_EQ(window.tabs->currentIndex(), 0);
    EXPECT_EQ(window.headline->text(), request.text);

    // Only the differences at first, each with its mark in a column of its own.
    EXPECT_TRUE(window.onlyDifferences->isChecked());
    QAbstractItemModel* drm = window.view(ListKind::DRM)->model();
    EXPECT_EQ(compareColumn(drm, CompareTableModel::MarkColumn), QStringList{"+"});
    QAbstractItemModel* fm = window.view(ListKind::FM)->model();
    ASSERT_EQ(fm->rowCount(), 1);
    EXPECT_EQ(fm->index(0, CompareTableModel::MarkColumn).data().toString(), QStringLiteral("~"));
    // The changed field says old and new, and is marked as changed; the others are not.
    const int frequency = CompareTableModel::FirstListColumn + 1;
    EXPECT_EQ(fm->index(0, frequency).data().toString(), QStringLiteral("100 \u2192 101"));
    EXPECT_TRUE(fm->index(0, frequency).data(CompareTableModel::ChangedRole).toBool());
    EXPECT_FALSE(fm->index(0, frequency - 1).data(CompareTableModel::ChangedRole).toBool());
    EXPECT_EQ(fm->index(0, CompareTableModel::MarkColumn).data(Qt::ToolTipRole).toString(),
              QStringLiteral("changed"));
    QAbstractItemModel* favourites = window.view(ListKind::Favourite)->model();
    // The mark is the minus sign U+2212, not the ASCII hyphen, so a comparison with "-" would
    // fail.
    EXPECT_EQ(compareColumn(favourites, CompareTableModel::MarkColumn), QStringList{"\u2212"});
    // A removed row exists only at the receiver, so it has no row number on the window's side.
    EXPECT_EQ(compareColumn(favourites, CompareTableModel::WindowRowColumn), QStringList{""});
    EXPECT_EQ(compareColumn(favourites, CompareTableModel::ReceiverRowColumn), QStringList{"1"});

    // Every row, the same ones unmarked.
    window.onlyDifferences->click();
    EXPECT_EQ(compareColumn(drm, CompareTableModel::MarkColumn), (QStringList{"+", "", ""}));
    // The added row pushes the others down: "Radio A" is row 2 in the window and row 1 at the
    // receiver, yet it counts as the same. Rows are matched by content and not by position.
    EXPECT_EQ(compareColumn(drm, CompareTableModel::WindowRowColumn), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(compareColumn(drm, CompareTableModel::ReceiverRowColumn),
              (QStringList{"", "1", "2"}));
}

// Cancel is the default button, so Enter gives the same answer as Escape and only pressing the
// other button gives Ok. Each case needs a fresh window, because answering closes it.
TEST(CompareWindow, TheQuestionBeforeASaveDefaultsToCancel) {
    const struct {
        const char* what;
        std::function<void(CompareWindow&)> act;
        MessageAnswer answer;
    } cases[] = {
        {"Enter", [](CompareWindow& w) { QTest::keyClick(&w, Qt::Key_Return); },
         MessageAnswer::Cancel},
        {"Escape", [](CompareWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); },
         MessageAnswer::Cancel},
        {"Save Anyway", [](CompareWindow& w) { w.yesCmd->click(); }, MessageAnswer::Ok},
        {"Cancel", [](CompareWindow& w) { w.cancelCmd->click(); }, MessageAnswer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CompareWindow window(ComparisonRequest(compareSample(), MessageButtons::OkCancel,
                                               QStringLiteral("Save &Anyway")));
        // An OkCancel request has no third choice, so the No button isn't created and its pointer
        // stays null.
        EXPECT_EQ(window.noCmd, nullptr);
        EXPECT_EQ(window.yesCmd->text(), QStringLiteral("Save &Anyway"));
        EXPECT_EQ(window.cancelCmd->text(), QStringLiteral("Cancel"));
        EXPECT_TRUE(window.cancelCmd->isDefault());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        c.act(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.answer(), c.answer);
    }
}

TEST(CompareWindow, CompareOffersSaveLoadAndClose) {
    const struct {
        const char* button;
        MessageAnswer answer;
    } cases[] = {{"yesCmd", MessageAnswer::Yes},
                 {"noCmd", MessageAnswer::No},
                 {"cancelCmd", MessageAnswer::Cancel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        CompareWindow window(ComparisonRequest(compareSample(), MessageButtons::YesNoCancel,
                                               QStringLiteral("&Save To Receiver"),
                                               QStringLiteral("&Load From Receiver")));
        EXPECT_EQ(window.noCmd->text(), QStringLiteral("&Load From Receiver"));
        // With three choices the cancelling button reads "Close", while an OkCancel request labels
        // it "Cancel"; the answer is Cancel in both.
        EXPECT_EQ(window.cancelCmd->text(), QStringLiteral("&Close"));
        window.show();
        // The buttons are looked up by object name, so these names have to match the ones the
        // window sets.
        window.findChild<QPushButton*>(QLatin1String(c.button))->click();
        EXPECT_EQ(window.answer(), c.answer);
    }
}

// The door shows a request with a comparison as the window, and its answer.
TEST(CompareWindow, TheMessageDoorShowsItModallyAndReturnsItsAnswer) {
    QtMessageResponder door;
    int tries = 0;
    // Held in a std::function so that it can schedule itself again by name. It looks for the modal
    // window every 10 ms, up to 200 times, which allows about two seconds for it to appear.
    std::function<void()> answerWhenUp = [&] {
        auto* window = qobject_cast<CompareWindow*>(QApplication::activeModalWidget());
        if (!window && ++tries < 200) {
            QTimer::singleShot(10, answerWhenUp);
            return;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isModal());
        window->noCmd->click();
    };
    // Has to be queued before present(), which doesn't return until the window is answered; the
    // timer fires inside that call's event loop.
    QTimer::singleShot(0, answerWhenUp);
    EXPECT_EQ(door.present(ComparisonRequest(compareSample(), MessageButtons::YesNoCancel,
                                             QStringLiteral("&Save To Receiver"),
                                             QStringLiteral("&Load From Receiver"))),
              MessageAnswer::No);
}

// Receiver files that cannot be read as lists: the same question in a plain
// box, Cancel still the default.
TEST(CompareWindow, AnUnreadableReceiverAsksInAPlainBoxWithCancelTheDefault) {
    auto comparison = compareSample();
    // Unreadable files leave a comparison with a failure and no lists. The request then carries no
    // comparison, which makes the door use a plain box, and the reason goes into the text instead.
    comparison->lists = {};
    comparison->failure = FileFailure{QStringLiteral("/media/me/RX60/List.ini"),
                                      QStringLiteral("It is no list file")};
    const MessageRequest request =
        ComparisonRequest(comparison, MessageButtons::OkCancel, QStringLiteral("Save &Anyway"));
    EXPECT_FALSE(request.comparison);
    EXPECT_TRUE(request.text.contains(QStringLiteral("It is no list file")));
    const auto box = QtMessageResponder().makeBox(request);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
    // The button text given for the window is used in the plain box too.
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), QStringLiteral("Save &Anyway"));
}

TEST(ChoiceDialog, ListsTheChoicesWithThePreselectedOneCurrent) {
    const ChoiceRequest request{
        QStringLiteral("Choose the Receiver"),
        QStringLiteral("2 volumes have the receiver's size."),
        {QStringLiteral("/media/a \u2014 no label"), QStringLiteral("/media/b \u2014 label RX60")},
        1};
    ChoiceDialog dialog(request);
    ASSERT_EQ(dialog.choiceList->count(), 2);
    EXPECT_EQ(dialog.choiceList->currentRow(), 1);
    dialog.show();
    // Moves away from the preselected row, so the answer 0 can only come from the user's choice.
    dialog.choiceList->setCurrentRow(0);
    dialog.okCmd->click();
    EXPECT_EQ(dialog.chosen(), 0);
    ChoiceDialog cancelled(request);
    cancelled.show();
    cancelled.cancelCmd->click();
    // Cancelling gives no index at all, although the preselected row is still current; callers
    // have to tell this from choice 0.
    EXPECT_EQ(cancelled.chosen(), std::nullopt);
}

// The main window: Compare With Receiver is greyed without a receiver, its
// key and the action reach the command, and two receivers show on the panel.
struct CompareRig {
    // The folders, the link and the commands are each built from members above them, so the
    // declaration order has to stay.
    QTemporaryDir temp;
    QString receiver = temp.filePath(QStringLiteral("rx"));
    QString other = temp.filePath(QStringLiteral("rx2"));
    StationBook book{temp.filePath(QStringLiteral("program"))};
    FakeVolumeSource volumes;
    LocalFileStore files;
    ReceiverLink link{volumes, files};
    MessageRecorder boxes;
    MainWindow window{book};
    ListCommands commands{book, window, RecordedMessages(), link, {}};

    CompareRig() {
        QDir().mkpath(receiver);
        QDir().mkpath(other);
        QDir().mkpath(book.programFolder());
        FillSampleLists(book);
        // A volume counts as a receiver by its size. This one has another size, so the rig starts
        // without a receiver.
        volumes.add(QStringLiteral("/"), 250'000'000'000);
        // Volumes are noticed by polling; a short interval lets one added during a test show up
        // well within the waits below.
        window.setReceiverPollInterval(20);
        window.setCommands(&commands);
    }
};

TEST(CompareWithReceiverInWindow, GreyedWithoutAReceiverAndShownThroughTheDoor) {
    CompareRig rig;
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    QAction* compare = rig.window.commandAction(Command::CompareWithReceiver);
    EXPECT_EQ(compare->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    EXPECT_FALSE(compare->isEnabled());

    rig.volumes.add(rig.receiver, ReceiverDiskSize);
    // The action is enabled by a later poll and not by add() itself, so the test has to wait for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return compare->isEnabled(); }, 3000));
    // The answer has to be in place before the key is pressed, because the question is asked while
    // the key is handled.
    rig.boxes.answerNext(MessageAnswer::Cancel);
    QTest::keyClick(&rig.window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(rig.boxes.count(), 1);
    ASSERT_TRUE(rig.boxes.shown().front().comparison);
    // An empty receiver: every row of the window's lists would be added.
    EXPECT_EQ(rig.boxes.shown().front().comparison->lists.list(ListKind::DRM).diff.added,
              rig.book.list(ListKind::DRM).count());
    // Comparing and then cancelling must write nothing to the receiver.
    EXPECT_TRUE(QDir(rig.receiver).isEmpty());

    // A second volume of the receiver's size: the panel counts them, and the
    // command asks which one first.
    rig.volumes.add(rig.other, ReceiverDiskSize);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return rig.window.receiverText() == QStringLiteral("2 receivers"); }, 3000))
        << rig.window.receiverText().toStdString();
    // Declines the choice of a receiver. The command then stops before comparing, so the box count
    // below stays at the 1 of the first comparison.
    rig.boxes.chooseNext(std::nullopt);
    compare->trigger();
    EXPECT_EQ(rig.boxes.choices().size(), 1);
    EXPECT_EQ(rig.boxes.count(), 1);
}

}  // namespace
