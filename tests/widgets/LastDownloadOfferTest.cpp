/*
 * Checks the button by which the schedule window offers the last downloaded schedule again: when
 * it shows, how its caption gives the time and what a click loads. OfferRig joins a main window
 * and its commands to a fetcher that answers from a test file, and to a cache in a temporary
 * folder. A sync writes the cache file, the tests change that file's time or kind, and
 * refreshLastDownload makes the button follow.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "commands/CommandTable.h"
#include "schedule/network/LastDownload.h"
#include "schedule/network/ScheduleFetcher.h"
#include "support/HostilePaths.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"
#include "support/TestFiles.h"
#include "widgets/MainWindow.h"
#include "widgets/ScheduleWindow.h"

namespace {

class ReplyFetcher : public ScheduleFetcher {
public:
    QByteArray reply;
    // Answers every request with the same bytes and never reports a failure, which would be an
    // empty optional.
    std::optional<QByteArray> fetch(const QString&) override { return reply; }
};

// The window with the real commands, a schedule to download and a cache of
// its own; times in the British form (16:25).
struct OfferRig {
    // Members are built in this order and destroyed in reverse. temp comes first because cache and
    // book take their paths from it, so its folder is removed after the window and the commands
    // are gone.
    QTemporaryDir temp;
    QString cache = temp.filePath("cache");
    StationBook book{temp.path()};
    ReplyFetcher fetcher;
    MessageRecorder boxes;
    MainWindow window{book};
    TestCommands commands{book, window, BorrowFetcher(fetcher)};
    // Built before the constructor's body runs, so it holds the default locale as it was; the
    // destructor puts that back for the tests that follow.
    QLocale before;

    OfferRig() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        fetcher.reply = ReadBytes(TestDataPath("schedule/browse.ini"));
        // Only the path is given and the folder does not exist yet: the first test leaves it to
        // the sync, the second makes it with mkpath.
        commands.setLastDownloadFolder(cache);
        // The commands are destroyed before the window, so the destructor has to take this pointer
        // back first.
        window.setCommands(&commands);
    }
    ~OfferRig() {
        // The receiver watch's thread asks the commands' volumes: it goes first.
        window.setCommands(nullptr);
        QLocale::setDefault(before);
    }

    ScheduleWindow* browse() {
        RunCommand(window, Command::BrowseSchedule);
        return window.scheduleWindow();
    }
    QString keptPath() const { return QDir(cache).filePath(LastDownloadFileName); }
    // ReadWrite opens the file without emptying it, so the schedule stays and only its time
    // changes. A failed ASSERT leaves just this helper; the test itself goes on.
    void keptAt(const QDateTime& when) {
        QFile file(keptPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
};

TEST(LastDownloadOffer, BrowseScheduleOffersWhatTheLastSyncDownloaded) {
    OfferRig rig;
    ScheduleWindow* browser = rig.browse();
    ASSERT_NE(browser, nullptr);
    QPushButton* last = browser->lastDownloadButton();
    // isVisibleTo asks whether the button would show if its window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(last->isVisibleTo(browser));  // nothing downloaded yet

    // The schedule window is already open and nothing refreshes it by hand: the sync itself must
    // bring out the button.
    RunCommand(rig.window, Command::SyncInternet);
    EXPECT_TRUE(last->isVisibleTo(browser));
    EXPECT_EQ(ReadBytes(rig.keptPath()), rig.fetcher.reply);

    // Today is taken in UTC, as the caption's time is. A download of today shows its time alone,
    // one of another day has the date in front.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    rig.keptAt(QDateTime(today, QTime(16, 25), Qt::UTC));
    browser->refreshLastDownload();
    EXPECT_EQ(last->text(), QStringLiteral("&Last download, 16:25 UTC"));
    rig.keptAt(QDateTime(QDate(2026, 3, 9), QTime(7, 5), Qt::UTC));
    browser->refreshLastDownload();
    EXPECT_EQ(last->text(), QStringLiteral("&Last download, 09/03/2026 07:05 UTC"));

    QTest::mouseClick(last, Qt::LeftButton);
    // The 12 rows come from the kept file, as the model is filled by the click.
    EXPECT_EQ(browser->model().rowCount(), 12);
    // Only the sync's own box.
    EXPECT_EQ(rig.boxes.count(), 1) << rig.boxes.lastText().toStdString();
}

TEST(LastDownloadOffer, AFifoOrALinkInTheCacheIsNotOffered) {
    OfferRig rig;
    ASSERT_TRUE(QDir().mkpath(rig.cache));
    // A named pipe and then a link take the place of the kept file. The link leads to the same
    // bytes a sync would keep, so the refusal must come from the kind of file and not from its
    // contents. std::function gives the two lambdas the one type that a braced list needs.
    for (const auto& make : {std::function<bool()>([&] { return MakeFifo(rig.keptPath()); }),
                             std::function<bool()>([&] {
                                 WriteBytes(rig.temp.filePath("browse.ini"), rig.fetcher.reply);
                                 return MakeLink(rig.temp.filePath("browse.ini"), rig.keptPath());
                             })}) {
        // On the second pass the pipe still has the path that the link is to take. On the first
        // there is nothing to remove, and the false result is ignored.
        QFile::remove(rig.keptPath());
        ASSERT_TRUE(make());
        ScheduleWindow* browser = rig.browse();
        browser->refreshLastDownload();
        EXPECT_FALSE(browser->lastDownloadButton()->isVisibleTo(browser));
        // Asked directly too: a hidden button alone would not keep a direct call from opening the
        // file.
        EXPECT_FALSE(browser->openLastDownload());
        EXPECT_EQ(browser->model().rowCount(), 0);
    }
    EXPECT_EQ(rig.boxes.count(), 0);
}

}  // namespace
