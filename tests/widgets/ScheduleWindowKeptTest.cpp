/*
 * Checks how the schedule window offers copies of schedules kept in a cache folder, and how it
 * falls back on one when a download fails. Each test writes its copies first, then gives the
 * window a fixed clock and a function that finds them. The window works out the ages from that
 * clock and its menu from that function, so both have to be set before anything is expected of
 * them.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "schedule/network/KeptSchedules.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "widgets/ScheduleWindow.h"

namespace schedule_window_kept_test {

// The least that loads as a shortwave schedule: the heading and one entry. It serves for the cache
// file and for text handed over directly.
const QByteArray Sked =
    "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n"
    "5955;0600-0700;;HOL;Test Radio;E;Eu;;1;;\r\n";

TEST(ScheduleWindowKept, OffersEachKeptCopyByNameAndAgeAndSaysWhenItsSeasonEnded) {
    QTemporaryDir cache;
    MessageRecorder messages;
    ScheduleSource source;
    source.name = QStringLiteral("Shortwave schedule");
    source.kind = ScheduleSource::Kind::Shortwave;
    source.address = QStringLiteral("https://sw.example/sked-{season}.csv");
    source.season = QStringLiteral("b25");
    source.lastFetched = QDateTime(QDate(2026, 3, 27), QTime(6, 10), Qt::UTC);
    const QString path = KeptSchedulePath(cache.path(), source);
    // No value means no error: the copy was written.
    ASSERT_EQ(KeepSchedule(path, Sked), std::nullopt);

    ScheduleWindow window(RecordedMessages());
    // From 27 March 06:10 to 30 March 08:00 is three days and some hours, shown as 3 days. It is
    // also the day after season b25 ended, on 29 March.
    window.setClock([] { return QDateTime(QDate(2026, 3, 30), QTime(8, 0), Qt::UTC); });
    // isHidden() and not isVisible(): the window is never shown, so isVisible() would be false for
    // the button in any case.
    EXPECT_TRUE(window.keptCopiesButton()->isHidden());
    // The window keeps the function and calls it again on refreshKeptCopies(), which is how it
    // notices below that the file is gone.
    window.setKeptCopies([&] { return FindKeptSchedules(cache.path(), ScheduleSources{source}); });
    ASSERT_FALSE(window.keptCopiesButton()->isHidden());
    ASSERT_NE(window.keptCopiesButton()->menu(), nullptr);
    const QList<QAction*> offered = window.keptCopiesButton()->menu()->actions();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0]->text(),
              QStringLiteral("Shortwave schedule b25, fetched 3 days ago (2026-03-27 06:10 UTC)"));

    offered[0]->trigger();
    EXPECT_EQ(messages.count(), 0);
    // The status starts with the caption of the menu entry, so the user sees which copy is open
    // and how old it is.
    EXPECT_TRUE(window.statusText().startsWith(offered[0]->text()))
        << window.statusText().toStdString();
    EXPECT_TRUE(window.statusText().endsWith(
        QStringLiteral("Season b25 ended on 29 March; Fetch Now gets a26")));

    // Another schedule on view says nothing of that season.
    ASSERT_TRUE(window.showScheduleText(QString::fromLatin1(Sked), QStringLiteral("other")));
    // The season belongs to the copy opened before, so its note has to go when other text is
    // shown.
    EXPECT_FALSE(window.statusText().contains(QStringLiteral("Season")));

    // A copy that went is no longer offered.
    QFile::remove(path);
    window.refreshKeptCopies();
    EXPECT_TRUE(window.keptCopiesButton()->isHidden());
}

TEST(ScheduleWindowKept, AFailedDownloadOpensTheKeptCopyOfADrmSource) {
    QTemporaryDir cache;
    MessageRecorder messages;
    ScheduleSource shortwave;
    shortwave.name = QStringLiteral("Shortwave schedule");
    shortwave.kind = ScheduleSource::Kind::Shortwave;
    shortwave.address = QStringLiteral("https://sw.example/sked.csv");
    shortwave.lastFetched = QDateTime(QDate(2026, 3, 30), QTime(6, 10), Qt::UTC);
    // Copied for its lastFetched, which at 08:00 is under two hours old and so reads as fetched
    // today.
    ScheduleSource drm = shortwave;
    drm.name = QStringLiteral("DRM mirror");
    drm.kind = ScheduleSource::Kind::Drm;
    drm.address = QStringLiteral("https://drm.example/schedule.ini");
    ASSERT_EQ(KeepSchedule(KeptSchedulePath(cache.path(), shortwave), Sked), std::nullopt);
    ASSERT_EQ(KeepSchedule(KeptSchedulePath(cache.path(), drm),
                           ReadBytes(TestDataPath("schedule/browse.ini"))),
              std::nullopt);

    ScheduleWindow window(RecordedMessages());
    window.setClock([] { return QDateTime(QDate(2026, 3, 30), QTime(8, 0), Qt::UTC); });
    // An empty optional is a failed download.
    window.setDownloadSource([] { return std::optional<QByteArray>(); });
    window.downloadButton()->click();
    // No copy at hand: the box alone, the table as it was.
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(window.model().rowCount(), 0);

    window.setKeptCopies([&] {
        return FindKeptSchedules(cache.path(), ScheduleSources{shortwave, drm});
    });
    window.downloadButton()->click();
    // The second failure brings its own box again; the kept copy is opened in addition to the
    // message, not in its place.
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Download failed,Please check the network"));
    EXPECT_GT(window.model().rowCount(), 0);
    // The shortwave source comes first in the list, yet the DRM copy is opened: the choice goes by
    // kind, not by order.
    EXPECT_TRUE(window.statusText().startsWith(QStringLiteral("DRM mirror, fetched today")))
        << window.statusText().toStdString();
}

}  // namespace schedule_window_kept_test
