/*
 * Drives a main window, with its commands working over a temporary program folder, and checks what
 * the status bar and the column headers say after a change. Each test builds a StatusRig, which
 * ties the station lists, the window and the commands together and answers the path questions and
 * the download itself. The tests act through the rig and read back the step text, the panels'
 * geometry or the sort arrow. The tests that loop over cases take a fresh rig per case, except the
 * last one, whose steps build on each other in a single rig.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "MainWindowTestSupport.h"
#include "commands/CommandTable.h"
#include "schedule/network/ScheduleFetcher.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"
#include "widgets/ElidedLabel.h"
#include "widgets/MainWindow.h"

namespace {

class CannedFetcher : public ScheduleFetcher {
public:
    // The address is ignored and the same one-entry schedule comes back, so a sync has data to
    // work with and needs no network.
    std::optional<QByteArray> fetch(const QString&) override {
        return QByteArray(
            "[DRMSchedule]\r\nStartStopTimeUTC=0600-0700\r\nDays=1234567\r\nFrequency=3995\r\n"
            "Target=Europe\r\nLanguage=English\r\nProgramme=Test\r\nPower=1\r\nSite=x\r\n"
            "Azimuth=0\r\n");
    }
};

// The window with the real commands over a program folder of its own.
struct StatusRig {
    // The order of these members matters: the book needs the folder's path, the window needs the
    // book, and the commands refer to the book, the window and the fetcher. Destruction runs the
    // other way, so the commands go before what they refer to.
    QTemporaryDir temp;
    StationBook book{temp.path()};
    CannedFetcher fetcher;
    MessageRecorder boxes;
    MainWindow window{book};
    TestCommands commands{book, window, BorrowFetcher(fetcher)};

    // The receiver watch's thread asks the commands' volumes: it goes first.
    ~StatusRig() { window.setCommands(nullptr); }
    StatusRig() {
        FillSampleLists(book);
        window.setCommands(&commands);
        // Export List and Import are both given list.csv, so an import reads back what an export
        // has just written. Only the folder question gets the folder itself.
        window.setPathChooser([this](MainWindow::PathQuestion question, const QString&) {
            return question == MainWindow::PathQuestion::ExportFolder
                       ? temp.path()
                       : temp.filePath(QStringLiteral("list.csv"));
        });
    }
    void deleteFirstRow(ListKind kind) {
        window.listView(kind)->selectRow(0);
        window.deleteSelectedRows(kind);
    }
    QHeaderView* header(ListKind kind) { return window.listView(kind)->horizontalHeader(); }
};

// The step text is searched for this fragment, so the wording here must match what the window
// appends to an undoable step.
const QString TakesItBack = QStringLiteral("Ctrl+Z takes it back");

// Two things must agree for an action: whether it put a step on the undo stack and whether its
// text offers Ctrl+Z. An export leaves a text but no step, so it must not make the offer.
TEST(StatusTexts, CtrlZIsOfferedOnlyAfterAChangeThatIsAnUndoStep) {
    struct Case {
        const char* what;
        std::function<void(StatusRig&)> run;
        bool step;
    };
    const Case cases[] = {
        {"a delete", [](StatusRig& r) { r.deleteFirstRow(ListKind::AM); }, true},
        {"a sort", [](StatusRig& r) { r.window.sortByHeader(ListKind::AM, 1); }, true},
        {"Export List", [](StatusRig& r) { RunCommand(r.window, Command::ExportList); }, false},
        {"Export All Lists", [](StatusRig& r) { RunCommand(r.window, Command::ExportAll); }, false},
        {"an import",
         [](StatusRig& r) {
             // The export comes first because a new folder has no list.csv to import. It adds no
             // undo step, as the case above checks, so any growth of the stack comes from the
             // import.
             RunCommand(r.window, Command::ExportList);
             RunCommand(r.window, Command::Import);
         },
         true},
        {"Sync From Internet", [](StatusRig& r) { RunCommand(r.window, Command::SyncInternet); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatusRig rig;
        // Counted after the rig is set up, so that only steps added by the case itself make the
        // difference.
        const int steps = rig.commands.undoStack().count();
        c.run(rig);
        EXPECT_EQ(rig.commands.undoStack().count() > steps, c.step);
        EXPECT_FALSE(rig.window.stepText().isEmpty());
        EXPECT_EQ(rig.window.stepText().contains(TakesItBack), c.step)
            << rig.window.stepText().toStdString();
    }
}

TEST(StatusTexts, ALongStepTextGivesWayToTheClockWholeInItsTooltip) {
    StatusRig rig;
    rig.window.resize(700, 400);
    rig.window.show();
    // The panels' geometry means something only once the window is on screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    auto* step = rig.window.statusBar()->findChild<ElidedLabel*>(QStringLiteral("stepPanel"));
    auto* date = rig.window.statusBar()->findChild<QLabel*>(QStringLiteral("datePanel"));
    auto* time = rig.window.statusBar()->findChild<QLabel*>(QStringLiteral("timePanel"));
    ASSERT_TRUE(step && date && time);

    const QString longText = QStringLiteral(
        "Add 25 rows to DRM List from a schedule with a very long name indeed, "
        "chosen in Browse Schedule \u2014 Ctrl+Z takes it back");
    rig.window.showNote(longText);
    // Lets the pending layout and paint events run before the sizes are read; the same is done
    // after each change below.
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.window.stepText(), longText);
    EXPECT_TRUE(step->elided());
    // 0x2026 is the ellipsis character: the label shows a shortened text, while stepText() and the
    // tooltip keep the whole one.
    EXPECT_TRUE(step->shownText().endsWith(QChar(0x2026))) << step->shownText().toStdString();
    EXPECT_EQ(step->toolTip(), longText);
    // The clock keeps its room and its whole text.
    EXPECT_LE(step->geometry().right(), date->geometry().left());
    EXPECT_LE(time->geometry().right(), rig.window.statusBar()->width());
    // A plain QLabel cuts its text off without a sign, so a width of at least the size hint is
    // what shows that the time is whole.
    EXPECT_GE(time->width(), time->sizeHint().width());

    // Narrower still: the text panel and the clock stay whole, the others give way.
    rig.window.resize(560, 400);
    QCoreApplication::processEvents();
    auto* text = rig.window.statusBar()->findChild<QLabel*>(QStringLiteral("textPanel"));
    auto* receiver =
        rig.window.statusBar()->findChild<ElidedLabel*>(QStringLiteral("receiverPanel"));
    ASSERT_TRUE(text && receiver);
    // A window does not shrink below its minimum size, whatever resize() asks for. Without this
    // check the window could stay wide and the checks below would prove little.
    ASSERT_LE(rig.window.width(), 600);
    EXPECT_GE(text->width(), text->sizeHint().width());
    EXPECT_GE(time->width(), time->sizeHint().width());
    EXPECT_GE(date->width(), date->sizeHint().width());
    EXPECT_LE(time->geometry().right(), rig.window.statusBar()->width());
    // Whether the receiver text fits at this width is left open; the rule is that it has a tooltip
    // exactly when it is shortened.
    EXPECT_EQ(receiver->toolTip().isEmpty(), !receiver->elided());
    rig.window.resize(700, 400);
    QCoreApplication::processEvents();

    rig.window.showNote(QStringLiteral("Short"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(step->elided());
    EXPECT_EQ(step->shownText(), QStringLiteral("Short"));
    EXPECT_TRUE(step->toolTip().isEmpty());
}

// A change to the DRM list itself takes the arrow away, even a delete, which leaves the remaining
// rows in order. A change to another list does not touch it.
TEST(StatusTexts, TheSortArrowShowsOnlyWhileTheListIsInThatOrder) {
    struct Case {
        const char* what;
        std::function<void(StatusRig&)> run;
        bool arrow;
    };
    const Case cases[] = {
        {"nothing else", [](StatusRig&) {}, true},
        {"a change on another list", [](StatusRig& r) { r.deleteFirstRow(ListKind::AM); }, true},
        {"a delete", [](StatusRig& r) { r.deleteFirstRow(ListKind::DRM); }, false},
        {"an edit",
         [](StatusRig& r) { r.book.list(ListKind::DRM).setText(0, 0, QStringLiteral("Other")); },
         false},
        {"an undo of the sort",
         [](StatusRig& r) { r.window.barAction(QStringLiteral("Undo"))->trigger(); }, false},
        {"an import",
         [](StatusRig& r) {
             RunCommand(r.window, Command::ExportList);
             RunCommand(r.window, Command::Import);
         },
         false},
        {"a sync", [](StatusRig& r) { RunCommand(r.window, Command::SyncInternet); }, false},
        {"the sort again",
         [](StatusRig& r) {
             // The delete hides the arrow, as an earlier case checks, so its return here is the
             // work of the second sort.
             r.deleteFirstRow(ListKind::DRM);
             r.window.sortByHeader(ListKind::DRM, 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatusRig rig;
        rig.window.tabs()->setCurrentIndex(0);
        rig.window.sortByHeader(ListKind::DRM, 0);
        // The arrow has to be there first, or the cases that expect it gone would pass without
        // testing anything.
        ASSERT_TRUE(rig.header(ListKind::DRM)->isSortIndicatorShown());
        c.run(rig);
        EXPECT_EQ(rig.header(ListKind::DRM)->isSortIndicatorShown(), c.arrow);
        if (c.arrow) {
            EXPECT_EQ(rig.header(ListKind::DRM)->sortIndicatorSection(), 0);
        }
    }
}

}  // namespace

// The step text belongs to the page it was made on: leaving the page clears it, and coming back
// does not restore it. Choosing the FM page while it is already in front changes no page, so the
// text stays.
TEST(StatusTexts, AStepTextAboutAnotherListGoesWithThePage) {
    StatusRig rig;
    rig.window.show();
    const struct {
        const char* what;
        std::function<void()> run;
        bool shown;
    } steps[] = {
        {"a delete on the DRM list", [&] { rig.deleteFirstRow(ListKind::DRM); }, true},
        {"to the AM page", [&] { rig.window.tabs()->setCurrentIndex(1); }, false},
        {"back to the DRM page", [&] { rig.window.tabs()->setCurrentIndex(0); }, false},
        {"Undo on the DRM page", [&] { rig.window.barAction(QStringLiteral("Undo"))->trigger(); },
         true},
        {"a delete on the FM page",
         [&] {
             rig.window.tabs()->setCurrentIndex(2);
             rig.deleteFirstRow(ListKind::FM);
         },
         true},
        {"the FM page again", [&] { rig.window.tabs()->setCurrentIndex(2); }, true},
        {"to Favourite", [&] { rig.window.tabs()->setCurrentIndex(3); }, false},
    };
    // The steps share one rig and depend on their order: Undo, for example, takes back the delete
    // made in the first step.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(!rig.window.stepText().isEmpty(), step.shown)
            << rig.window.stepText().toStdString();
    }
}
