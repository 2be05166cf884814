/*
 * Runs the Sync From Internet command from start to finish against a small HTTP server on this
 * machine. The fixture puts the server's address into config.ini, a test decides how slowly the
 * answer comes, and the command downloads it and rebuilds the DRM list. The command returns only
 * when the transfer is over, so the progress dialog is observed by timers that are set beforehand
 * and fire while it runs. Their findings are checked afterwards, with the messages and the list.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "commands/CommandTable.h"
#include "model/StationBook.h"
#include "schedule/network/HttpScheduleFetcher.h"
#include "schedule/network/SyncFromInternet.h"
#include "support/LocalHttpServer.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "support/widgets/TestWindow.h"
#include "widgets/DownloadProgressDialog.h"
#include "widgets/MainWindow.h"

namespace {

using Response = LocalHttpServer::Response;

// This entry turns into the record Test, 3995, 06:00-07:00, Europe. It is 124 bytes long, which is
// the progress bar's maximum when the server sends a length.
const QByteArray OneEntry =
    "[DRMSchedule]\nStartStopTimeUTC=0600-0700\nDays=1\nFrequency=3995\nTarget=Europe\n"
    "Lang=x\nProgramme=Test\nPower=1\nSite=x\nAzimuth=0\n";

class SyncCommandTest : public testing::Test {
protected:
    SyncCommandTest() : book(folder.path()), window(book) {
        // The list starts with a row that is not in the download. A successful sync replaces it
        // and a failed one leaves it, and since both end with one row, the tests look at its
        // content as well as the count.
        book.list(ListKind::DRM).append(StationRecord("Old", "1000", "00:00-01:00", "X"));
        // The command takes its address from this file, so the answer must be routed at /s before
        // the command runs.
        WriteBytes(book.pathInProgramFolder("config.ini"), server.url("/s").toLatin1() + "\r\n");
        window.show();
    }

    // What the progress dialog looks like partway through the transfer.
    struct Seen {
        // The defaults are values that a running transfer does not show. A maximum of 0 means a
        // busy bar, so -1 is used for a bar that was not seen.
        bool modal = false;
        bool visible = false;
        QString label;
        QString title;
        int width = 0;
        int maximum = -1;
        int value = -1;
    };
    // Call this before the command that blocks, with a time that falls inside the transfer. The
    // timer writes into seen by reference, so seen must live until it has fired.
    void watchAt(int ms, Seen& seen, bool cancel = false) {
        QTimer::singleShot(ms, &window, [&seen, cancel] {
            auto* dialog = qobject_cast<DownloadProgressDialog*>(QApplication::activeModalWidget());
            // Without a dialog seen keeps its defaults, and the caller's check of visible fails.
            if (!dialog) return;
            seen.modal = dialog->windowModality() == Qt::ApplicationModal;
            seen.visible = dialog->isVisible();
            seen.label = dialog->labelText();
            seen.title = dialog->windowTitle();
            seen.width = dialog->width();
            if (auto* bar = dialog->findChild<QProgressBar*>()) {
                seen.maximum = bar->maximum();
                seen.value = bar->value();
            }
            // The click comes last, because it ends the transfer and the values above have to be
            // read while it still runs.
            if (cancel)
                if (auto* button = dialog->findChild<QPushButton*>()) button->click();
        });
    }

    QTemporaryDir folder;
    LocalHttpServer server;
    StationBook book;
    TestWindow window;
    MessageRecorder messages;
};

}  // namespace

TEST_F(SyncCommandTest, MenuItemRebuildsTheDrmList) {
    Response r;
    r.body = OneEntry;
    server.route("/s", r);
    window.menuAction("SyncInternet")->trigger();
    ASSERT_EQ(book.list(ListKind::DRM).count(), 1);
    EXPECT_EQ(book.list(ListKind::DRM).record(0),
              StationRecord("Test", "3995", "06:00-07:00", "Europe"));
    EXPECT_EQ(messages.lastText(), "The number of new station is: 1");
    EXPECT_EQ(window.statusText(), "Total Number Of DRM List: 1");
    // The downloaded schedule must not stay behind in the program folder.
    EXPECT_FALSE(QFile::exists(book.pathInProgramFolder("DRMSchedule.ini")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SyncCommandTest, ModalProgressWithBytesWhileTheTransferRuns) {
    Response r;
    r.body = OneEntry;
    r.trickleMs = 5;  // about a second in all
    server.route("/s", r);
    Seen seen;
    watchAt(400, seen);
    RunCommand(window, Command::SyncInternet);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.visible);
    // The first digit may not be 0, so some bytes must have arrived after 400 ms.
    EXPECT_TRUE(QRegularExpression("[1-9][0-9]* bytes received").match(seen.label).hasMatch())
        << seen.label.toStdString();
    // 400 ms is still 0:00 in whole seconds; 5:00 is the limit in force when none is set.
    EXPECT_TRUE(seen.label.endsWith("0:00 elapsed (at most 5:00)")) << seen.label.toStdString();
    EXPECT_EQ(book.list(ListKind::DRM).count(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SyncCommandTest, TheBarIsRealWhenTheServerSendsALengthAndTheLabelNamesTheHost) {
    for (bool sendLength : {true, false}) {
        SCOPED_TRACE(sendLength ? "length sent" : "no length");
        Response r;
        r.body = OneEntry;
        r.trickleMs = 4;
        r.sendLength = sendLength;
        server.route("/s", r);
        Seen seen;
        watchAt(400, seen);
        RunCommand(window, Command::SyncInternet);
        ASSERT_TRUE(seen.visible);
        EXPECT_TRUE(seen.label.startsWith("Downloading the DRM schedule from 127.0.0.1..."))
            << seen.label.toStdString();
        EXPECT_EQ(seen.title, "Sync From Internet");
        // The dialog must be wider than its title's text, or the title would be cut.
        EXPECT_GT(seen.width, QFontMetrics(QApplication::font()).horizontalAdvance(seen.title));
        if (sendLength) {
            // With a length the bar runs to the body's 124 bytes, and partway through its value
            // lies strictly between 0 and that.
            EXPECT_EQ(seen.maximum, OneEntry.size());
            EXPECT_GT(seen.value, 0);
            EXPECT_LT(seen.value, seen.maximum);
        } else {
            EXPECT_EQ(seen.maximum, 0);  // busy
        }
    }
}

TEST_F(SyncCommandTest, CancelIsAFailedDownload) {
    Response r;
    r.body = OneEntry;
    // The cancel at 200 ms comes long before the answer does, so the command ends by the click and
    // not by a finished download.
    r.delayMs = 2000;
    server.route("/s", r);
    Seen seen;
    watchAt(200, seen, true);
    RunCommand(window, Command::SyncInternet);
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(messages.lastText(), "Download failed,Please check the network");
    ASSERT_EQ(book.list(ListKind::DRM).count(), 1);
    EXPECT_EQ(book.list(ListKind::DRM).text(0, 0), "Old");
    EXPECT_EQ(window.statusText(), "Total Number Of DRM List: 1");
}

// The time goes on while nothing arrives, up to the overall limit, which ends
// the transfer as a failed download.
TEST_F(SyncCommandTest, ElapsedTimeRunsUpToTheOverallLimit) {
    Response r;
    r.body = OneEntry;
    r.delayMs = 5000;  // not a byte before the limit
    server.route("/s", r);
    HttpScheduleFetcher fetcher;
    // The limit of 2500 ms shows as 0:02, since parts of a second are dropped. The looks at 300
    // and 1700 ms show 0:00 and 0:01, well away from the moments when the text changes.
    fetcher.setOverallTimeout(2500);
    // The dialog is tied to this test's own fetcher, which is declared first and so outlives it.
    DownloadProgressDialog progress(fetcher, &window);
    Seen early, late;
    watchAt(300, early);
    watchAt(1700, late);
    TestCommands(book, window, BorrowFetcher(fetcher)).syncFromInternet();
    EXPECT_TRUE(early.label.endsWith("0 bytes received\n0:00 elapsed (at most 0:02)"))
        << early.label.toStdString();
    EXPECT_TRUE(late.label.endsWith("0 bytes received\n0:01 elapsed (at most 0:02)"))
        << late.label.toStdString();
    EXPECT_EQ(messages.lastText(), "Download failed,Please check the network");
    EXPECT_EQ(book.list(ListKind::DRM).text(0, 0), "Old");
    EXPECT_FALSE(progress.isVisible());
}

// Time is rounded down, so 59'999 ms is 0:59. Minutes do not turn into hours: 3'725'000 ms is 3725
// s, or 62 minutes and 5 seconds. A negative time shows as 0:00.
TEST(DownloadProgressDialog, MinutesAndSeconds) {
    const struct {
        qint64 ms;
        const char* shown;
    } cases[] = {{0, "0:00"},      {999, "0:00"},     {1000, "0:01"},       {59'999, "0:59"},
                 {60'000, "1:00"}, {300'000, "5:00"}, {3'725'000, "62:05"}, {-5, "0:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(DownloadProgressDialog::minutesAndSeconds(c.ms), c.shown) << c.ms;
}
