/*
 * Opens the program's windows and checks that each one's frame, and the least size it can shrink
 * to, lies within the screen's available area. Most tests build a shown main window, open a dialog
 * or tool window from it, and pass that to one shared check which waits for exposure before
 * measuring. Further checks cover what fitting must not cost: no sideways scrolling, whole status
 * and field texts, and reachable buttons. The screen comes from the environment, and a test of its
 * own confirms that it took effect.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "commands/CommandTable.h"
#include "model/StationBook.h"
#include "rules/CsvImport.h"
#include "schedule/network/HttpScheduleFetcher.h"
#include "support/TestFiles.h"
#include "support/widgets/TestWindow.h"
#include "widgets/AddDialog.h"
#include "widgets/DownloadProgressDialog.h"
#include "widgets/ImportReport.h"
#include "widgets/KeysAndMouseWindow.h"
#include "widgets/RestoreBackupDialog.h"
#include "widgets/ScheduleWindow.h"

// Run once per screen and scale factor (see tests/CMakeLists.txt): every
// window, as the program opens it, lies inside the screen's available area.

namespace {

// Failure text with everything needed to see what did not fit, since the same test runs on several
// screens and scales.
QString describe(const QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    return QStringLiteral("%1: frame %2,%3 %4x%5 (minimum %6x%7) on %8x%9 at scale %10")
        .arg(window->objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(window->minimumSizeHint().width())
        .arg(window->minimumSizeHint().height())
        .arg(area.width())
        .arg(area.height())
        .arg(window->devicePixelRatioF());
}

// An ASSERT in here leaves only this helper, not the calling test, so a caller that goes on to use
// the window must check it itself.
void expectInsideScreen(QWidget* window) {
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Lets moves, resizes and layouts still queued after exposure take effect before the frame is
    // measured.
    QApplication::processEvents();
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry())) << describe(window).toStdString();
    // A window held larger by what it must show would be cut by the screen.
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    EXPECT_LE(least.width(), area.width()) << describe(window).toStdString();
    EXPECT_LE(least.height(), area.height()) << describe(window).toStdString();
}

// The book is declared first because the window refers to it; the window is then destroyed before
// it. Dialogs parented to the window go with it.
struct ShownMainWindow {
    StationBook book;
    TestWindow window{book};
    ShownMainWindow() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST(WindowsFitScreen, RunOnTheScreenTheirEntryNames) {
    // The ctest entries name the screen they set up; a configuration the
    // platform ignored would test the default screen instead.
    const QByteArray named = qgetenv("TUNEBOOK_TEST_SCREEN");
    if (named.isEmpty()) GTEST_SKIP() << "run without a named screen";
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    // The variable has the form width, "x", height: "1024x768" gives two parts.
    const QList<QByteArray> wanted = named.split('x');
    ASSERT_EQ(wanted.size(), 2);
    // Logical pixels are whole: 1024 at 1.5 is 683 of them.
    const QSizeF device = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
    EXPECT_NEAR(device.width(), wanted[0].toDouble(), screen->devicePixelRatio());
    EXPECT_NEAR(device.height(), wanted[1].toDouble(), screen->devicePixelRatio());
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty()) {
        // Skipped when no scale is set, as there is then no value to compare with.
        EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), scale.toDouble());
    }
}

TEST(WindowsFitScreen, MainWindow) {
    ShownMainWindow shown;
    expectInsideScreen(&shown.window);
}

TEST(WindowsFitScreen, BrowseScheduleWithASchedule) {
    ShownMainWindow shown;
    RunCommand(shown.window, Command::BrowseSchedule);
    ScheduleWindow* browse = shown.window.scheduleWindow();
    ASSERT_TRUE(browse);
    ASSERT_TRUE(browse->openFile(TestDataPath("schedule/browse.ini")));
    expectInsideScreen(browse);
    // Its rows wrap rather than scroll sideways, and its status line is whole.
    auto* scroll = browse->findChild<QScrollArea*>(QStringLiteral("scrollingBody"));
    ASSERT_TRUE(scroll);
    // A maximum of 0 means that the contents are no wider than the viewport, so there is nothing
    // to scroll to.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
        << scroll->widget()->minimumSizeHint().width() << " in " << scroll->viewport()->width();
    auto* status = browse->findChild<QLabel*>(QStringLiteral("status"));
    ASSERT_TRUE(status);
    ASSERT_FALSE(status->text().isEmpty());
    // A wrapped label needs more height as it gets narrower, so the height is compared with what
    // the text needs at the present width.
    EXPECT_GE(status->height(), status->heightForWidth(status->width()))
        << status->text().toStdString();
    EXPECT_LE(status->geometry().right(), scroll->widget()->width());
    // A button's geometry is in its parent's coordinates, so this holds for buttons placed
    // directly on the scrolled widget.
    for (QPushButton* button : {browse->addButton(), browse->replaceButton()})
        EXPECT_TRUE(scroll->widget()->rect().contains(button->geometry()))
            << button->geometry().x();
}

// The width a line edit paints its text in, as QLineEdit computes it.
int textRoom(const QLineEdit* box) {
    // Follows the order of the painting: the style takes off the frame, then the text margins go,
    // then 2 pixels a side. A contents width of 100 with no margins leaves 96 for text.
    QStyleOptionFrame option;
    option.initFrom(box);
    // A box without a frame must pass 0, or the style would take off a border that is not drawn.
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

TEST(AddDialogBoxes, EachBoxShowsItsWholeText) {
    struct Case {
        ListKind list;
        const char* box;
        QString text;  // empty: the box's placeholder
    };
    // Placeholders and typed texts are both covered, since either can be the wider one in its box.
    const Case cases[] = {
        {ListKind::DRM, "txtLabel", {}},
        {ListKind::DRM, "txtLabel", QStringLiteral("Radio 1234")},
        {ListKind::DRM, "txtTarget", QStringLiteral("Local")},
        {ListKind::DRM, "txtTarget", {}},
        {ListKind::DRM, "txtTarget", QStringLiteral("Middle Eas")},
        {ListKind::DRM, "txtFreq", QStringLiteral("26060")},
        {ListKind::FM, "txtFreq", QStringLiteral("108.0")},
        {ListKind::AM, "txtLabel", QStringLiteral("Radio 1234")},
    };
    for (const Case& c : cases) {
        ShownMainWindow shown;
        // The list's value doubles as its tab index. The tab must be chosen before the command
        // runs, as the dialog is meant to be for the list on show.
        shown.window.tabs()->setCurrentIndex(int(c.list));
        RunCommand(shown.window, Command::AddNew);
        auto* dialog = shown.window.findChild<AddDialog*>();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        auto* box = dialog->findChild<QLineEdit*>(QLatin1String(c.box));
        ASSERT_TRUE(box) << c.box;
        if (!c.text.isEmpty()) box->setText(c.text);
        const QString shownText = c.text.isEmpty() ? box->placeholderText() : c.text;
        // An empty text has no width and would fit any box, so a missing placeholder has to fail
        // here instead of passing below.
        ASSERT_FALSE(shownText.isEmpty()) << c.box;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(shownText), textRoom(box))
            << c.box << " \"" << shownText.toStdString() << "\" in " << box->width() << " at scale "
            << box->devicePixelRatioF();
        dialog->close();
    }
}

TEST(WindowsFitScreen, AddDialogOnEachList) {
    // A new main window for each list, so findChild cannot return a dialog left from the previous
    // round.
    for (ListKind kind : {ListKind::DRM, ListKind::AM, ListKind::FM}) {
        ShownMainWindow shown;
        shown.window.tabs()->setCurrentIndex(int(kind));
        RunCommand(shown.window, Command::AddNew);
        auto* dialog = shown.window.findChild<AddDialog*>();
        ASSERT_TRUE(dialog) << int(kind);
        expectInsideScreen(dialog);
        // Its fields rearrange rather than scroll sideways.
        auto* scroll = dialog->findChild<QScrollArea*>(QStringLiteral("scrollingBody"));
        ASSERT_TRUE(scroll);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
            << scroll->widget()->minimumSizeHint().width() << " in " << scroll->viewport()->width();
        // Measured against the dialog itself rather than the scrolled contents, so the buttons
        // must be in view without scrolling.
        for (QPushButton* button : {dialog->saveCmd, dialog->cancelCmd})
            EXPECT_TRUE(dialog->rect().contains(button->geometry()));
        dialog->close();
    }
}

TEST(WindowsFitScreen, RestoreBackup) {
    ShownMainWindow shown;
    QVector<ReceiverBackupInfo> backups;
    // Forty entries, to give the list more than a small screen can show. The number is padded to
    // two digits, so 7 gives "20260101-000007-000".
    for (int i = 0; i < 40; ++i)
        backups.append({QStringLiteral("20260101-0000%1-000").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("/nowhere/%1").arg(i), QDateTime(), QString()});
    // Created with new because it deletes itself on closing. This test never closes it, so its
    // parent, the main window, deletes it at the end.
    auto* dialog = new RestoreBackupDialog(
        backups, [](const ReceiverBackupInfo&) { return ReceiverBackupContents{}; }, &shown.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once, unlike exec(), which would block until the dialog was closed and leave
    // nothing to measure.
    dialog->open();
    expectInsideScreen(dialog);
}

TEST(WindowsFitScreen, ImportReportWithManyRefusedRows) {
    ShownMainWindow shown;
    // The header names three columns and each row leaves the last one empty, with frequencies from
    // 200 to 259. The count below confirms that all 60 are refused.
    QByteArray csv = "Programme,Frequency(MHz),Band\r\n";
    for (int i = 0; i < 60; ++i)
        csv += "A rather long programme name here," + QByteArray::number(200 + i) + ",\r\n";
    const CsvImport import = CheckCsvImport(ListKind::FM, 0, csv);
    // Refused rows do not make the import as a whole fail; they are listed beside a result that is
    // still ok.
    ASSERT_TRUE(import.ok);
    ASSERT_EQ(import.refused.size(), 60);
    // A guarded pointer, which becomes null if the report is deleted on closing, and the main
    // window owns it until then.
    QPointer<ImportReport> report =
        new ImportReport("FM.csv", import.addedCount(), import.refused, &shown.window);
    report->show();
    expectInsideScreen(report);
    report->close();
}

// A long reason (a row over midnight) reads whole, without scrolling, where
// the screen has the room; else the report takes the screen's width.
TEST(WindowsFitScreen, ImportReportAsWideAsItsLongestReason) {
    ShownMainWindow shown;
    const CsvImport import = CheckCsvImport(
        ListKind::DRM, 0,
        "Programme,Frequency(kHz),Time(UTC),Target\r\nNight,3995,22:00-02:00,Europe\r\n");
    ASSERT_TRUE(import.ok);
    ASSERT_EQ(import.refused.size(), 1);
    QPointer<ImportReport> report =
        new ImportReport("DRM.csv", import.addedCount(), import.refused, &shown.window);
    report->show();
    // Repeated here although the helper waits too: a failure must end this test before the columns
    // are read, which the helper's own ASSERT cannot do.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report));
    expectInsideScreen(report);
    const QTableView* view = report->refusedView;
    const int reasonWidth = view->fontMetrics().horizontalAdvance(import.refused.message(0));
    // Two conditions: the column is as wide as the reason, and its right edge is inside the
    // viewport. A column at 300 that is 200 wide needs a viewport of at least 500, or its end is
    // scrolled out of view.
    const bool whole =
        view->columnWidth(2) >= reasonWidth &&
        view->columnViewportPosition(2) + view->columnWidth(2) <= view->viewport()->width();
    // Sized before it had a frame, it allowed for one of at most 16 pixels.
    const int screenWidth = report->screen()->availableGeometry().width();
    // Where the reason does not fit, the report must have used the screen: on one 1024 wide, a
    // frame of at least 1008.
    EXPECT_TRUE(whole || report->frameGeometry().width() >= screenWidth - 16)
        << "report " << report->frameGeometry().width() << " wide, screen " << screenWidth;
    report->close();
}

TEST(WindowsFitScreen, DownloadProgress) {
    ShownMainWindow shown;
    // Declared before the dialog that uses it, so it is destroyed after it.
    HttpScheduleFetcher fetcher;
    DownloadProgressDialog progress(fetcher, &shown.window);
    // The signal is emitted by hand, so no transfer is needed. The test never calls show(), so
    // this signal has to bring the dialog up for the check to pass.
    emit fetcher.transferStarted(QStringLiteral("http://schedules.example.org/drm.ini"));
    expectInsideScreen(&progress);
    emit fetcher.transferEnded();
}

TEST(WindowsFitScreen, KeysAndMouseHelp) {
    ShownMainWindow shown;
    RunCommand(shown.window, Command::KeysAndMouse);
    // findChild gives null when the command opened no such window, and the helper's first ASSERT
    // reports that.
    expectInsideScreen(shown.window.findChild<KeysAndMouseWindow*>());
}

}  // namespace
