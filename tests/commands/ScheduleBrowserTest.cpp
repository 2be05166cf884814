/*
 * Feeds files, texts and stubbed downloads to a ScheduleBrowser and checks what it shows, says and
 * passes on to the lists. A text that parses replaces the schedule on view; one that does not
 * leaves the view alone and shows one box. Rows picked in the proxy become entries, entries become
 * a ScheduleChoice measured against the DRM list, and add or replace carries it out through the
 * commands as an undo step. The tests set the clock, which fixes the on-air counts.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include "commands/MessagePresenter.h"
#include "commands/ScheduleBrowser.h"
#include "model/StationBook.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"
#include "support/TestFiles.h"

namespace {

// Saturday 01:00 UTC: four entries of browse.ini are on air.
const QDateTime BrowserSaturdayOneAm(QDate(2024, 3, 9), QTime(1, 0), Qt::UTC);

// On air from 06:00 to 07:00 every day, so never at the rig's 01:00. The download test swaps the
// word "Only" for other bytes.
const QString OneEntrySchedule = QStringLiteral(
    "[DRMSchedule]\nStartStopTimeUTC=0600-0700\nDays=1111111\nFrequency=5875\nTarget=Europe\n"
    "Language=English\nProgramme=Only\nSite=x\nCountry=y\nPower=1\n");

// A browser over real commands and a DRM list of one row.
struct BrowserRig {
    // Member order matters: book needs the folder's path, window and commands are built on book,
    // and browser takes commands. Destruction runs the other way, so browser goes first and the
    // folder last.
    QTemporaryDir folder;
    StationBook book{folder.path()};
    FakeListWindow window{book};
    TestCommands commands{book, window};
    MessageRecorder boxes;
    QDateTime now = BrowserSaturdayOneAm;
    ScheduleBrowser browser{commands.messages(), &commands};

    BrowserRig() {
        book.list(ListKind::DRM).append({"Old", "1000", "00:00-01:00", "X"});
        // The clock reads now afresh on each call, so a test moves time by assigning to rig.now.
        browser.setClock([this] { return now; });
        browser.setCodePage(1252);
        browser.setDrmList(&book.list(ListKind::DRM));
    }
    QVector<StationRecord> drm() const { return book.list(ListKind::DRM).records(); }
    // The shown rows of the proxy, in the given order.
    QModelIndexList shownRows(std::initializer_list<int> rows) const {
        // Row numbers count within the current filter, so the same number can name another entry
        // after setFilter.
        QModelIndexList indexes;
        for (int row : rows) indexes << browser.proxy().index(row, 0);
        return indexes;
    }
    QStringList programmes(const QVector<ScheduleEntry>& entries) const {
        QStringList names;
        for (const ScheduleEntry& entry : entries) names << entry.programme().toString();
        return names;
    }
};

}  // namespace

TEST(ScheduleBrowser, OpensAFileAndTellsWhatIsShown) {
    BrowserRig rig;
    EXPECT_EQ(rig.browser.statusText(), "Open a schedule file or download the schedule");
    QSignalSpy shown(&rig.browser, &ScheduleBrowser::scheduleShown);
    ASSERT_TRUE(rig.browser.openFile(TestDataPath("schedule/browse.ini")));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0][0].toInt(), 12);
    EXPECT_EQ(rig.browser.model().rowCount(), 12);
    EXPECT_EQ(rig.browser.statusText(),
              "browse.ini: 12 entries, 12 shown, 4 on air, 7 left out by Sync From Internet");

    ScheduleFilter onAir;
    onAir.onAirOnly = true;
    // The filter lowers the shown count from 12 to 4; the other three numbers still describe the
    // whole schedule.
    rig.browser.setFilter(onAir);
    EXPECT_EQ(rig.browser.statusText(),
              "browse.ini: 12 entries, 4 shown, 4 on air, 7 left out by Sync From Internet");
    // Rows come back in the order the table shows them, whatever the order picked.
    EXPECT_EQ(rig.programmes(rig.browser.entriesOfRows(rig.shownRows({3, 0}))),
              (QStringList{"Radio Bravo", "Foxtrot"}));
    EXPECT_EQ(rig.boxes.count(), 0);
}

TEST(ScheduleBrowser, RefusesWhatIsNoScheduleAndKeepsTheOneOnView) {
    // Stays empty, which is how a download source reports failure.
    std::optional<QByteArray> reply;
    const struct {
        const char* name;
        std::function<bool(ScheduleBrowser&)> act;
        QString box;  // the start of the one box; empty: none
    } cases[] = {
        {"missing file",
         [](ScheduleBrowser& b) { return b.openFile(TestDataPath("schedule/missing.ini")); },
         "Cannot open the schedule file " + TestDataPath("schedule/missing.ini") + "!"},
        {"folder", [](ScheduleBrowser& b) { return b.openFile(TestDataPath("schedule")); },
         "Cannot open the schedule file " + TestDataPath("schedule") + "!The file is a folder"},
        {"text without the section",
         [](ScheduleBrowser& b) { return b.showScheduleText("no schedule here\n", "x.ini"); },
         "Illegal file,sync failed"},
        {"failed download", [](ScheduleBrowser& b) { return b.download(); },
         "Download failed,Please check the network"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BrowserRig rig;
        rig.browser.setDownloadSource([&] { return reply; });
        ASSERT_TRUE(rig.browser.showScheduleText(OneEntrySchedule, "first.ini"));
        const QString status = rig.browser.statusText();
        // Made after first.ini is on view, so it counts nothing but signals from the refused act.
        QSignalSpy shown(&rig.browser, &ScheduleBrowser::scheduleShown);
        EXPECT_FALSE(c.act(rig.browser));
        ASSERT_EQ(rig.boxes.count(), 1);
        // Only the start is compared, because a reason may follow the exclamation mark, as it does
        // for the folder.
        EXPECT_TRUE(rig.boxes.lastText().startsWith(c.box)) << rig.boxes.lastText().toStdString();
        EXPECT_EQ(rig.boxes.lastTitle(), ProgramTitle);
        EXPECT_EQ(shown.size(), 0);
        EXPECT_EQ(rig.browser.model().rowCount(), 1);
        EXPECT_EQ(rig.browser.statusText(), status);
    }
}

TEST(ScheduleBrowser, DownloadsFromItsSourceInTheCodePage) {
    BrowserRig rig;
    EXPECT_FALSE(rig.browser.canDownload());
    EXPECT_FALSE(rig.browser.download());  // no source: nothing to do, nothing said
    int downloads = 0;
    rig.browser.setDownloadSource([&]() -> std::optional<QByteArray> {
        ++downloads;
        // A mark is no mark in the code page.
        return QByteArray("\xEF\xBB\xBF") +
               OneEntrySchedule.toUtf8().replace("Only", "H\xC3\xB6rby");
    });
    ASSERT_TRUE(rig.browser.canDownload());
    ASSERT_TRUE(rig.browser.download());
    EXPECT_EQ(downloads, 1);
    ASSERT_EQ(rig.browser.model().rowCount(), 1);
    EXPECT_EQ(rig.browser.model().entry(0).programme().toString(), "H\u00c3\u00b6rby");
    EXPECT_TRUE(rig.browser.statusText().startsWith("download: 1 entries"));
    EXPECT_EQ(rig.boxes.count(), 0);
}

// A shortwave schedule downloaded is read as UTF-8, as it is when opened,
// not in the DRM schedule's code page.
TEST(ScheduleBrowser, DownloadsAShortwaveScheduleAsItsPublisherWritesIt) {
    BrowserRig rig;
    rig.browser.setDownloadSource([]() -> std::optional<QByteArray> {
        return QByteArray(
            "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n"
            "6000;1300-1400;;S;Radio H\xC3\xB6rby;E;Eu;;1;;\r\n");
    });
    ASSERT_TRUE(rig.browser.download());
    ASSERT_TRUE(rig.browser.showsShortwave());
    ASSERT_EQ(rig.browser.shortwaveModel().entries().size(), 1);
    // The same bytes C3 B6 now give one letter, although the rig has set code page 1252.
    EXPECT_EQ(rig.browser.shortwaveModel().entries()[0].station().toString(), "Radio H\u00f6rby");
}

TEST(ScheduleBrowser, ClockMovesTheMarksOnANewMinuteOnly) {
    BrowserRig rig;
    EXPECT_TRUE(rig.browser.refreshClock());  // the clock set after construction
    EXPECT_EQ(rig.browser.clockText(), "UTC Sat 01:00");
    ASSERT_TRUE(rig.browser.openFile(TestDataPath("schedule/browse.ini")));
    EXPECT_EQ(rig.browser.model().onAirCount(), 4);

    rig.now = rig.now.addSecs(30);
    EXPECT_FALSE(rig.browser.refreshClock());
    rig.now = QDateTime(QDate(2024, 3, 9), QTime(13, 30, 20), Qt::UTC);
    EXPECT_TRUE(rig.browser.refreshClock());
    EXPECT_EQ(rig.browser.clockText(), "UTC Sat 13:30");
    // The marks are recounted by refreshClock itself, from 4 down to 3, without opening the file
    // again.
    EXPECT_EQ(rig.browser.model().onAirCount(), 3);
    // A time in another zone is read as UTC.
    rig.now = QDateTime(QDate(2024, 3, 10), QTime(1, 30), QTimeZone(3600));
    // 01:30 less the zone's offset of 3600 seconds is 00:30 UTC, still on Sunday.
    EXPECT_TRUE(rig.browser.refreshClock());
    EXPECT_EQ(rig.browser.clockText(), "UTC Sun 00:30");
}

TEST(ScheduleBrowser, AddAndReplaceAreUndoSteps) {
    BrowserRig rig;
    ASSERT_TRUE(rig.browser.openFile(TestDataPath("schedule/browse.ini")));
    // Radio Alpha and Foxtrot, neither over midnight.
    ScheduleFilter search;
    search.text = "Foxtrot";
    rig.browser.setFilter(search);
    // Each entry is fetched while its own search is set, since row 0 is the first match of the
    // current filter. The entries stay usable after the filter changes.
    QVector<ScheduleEntry> chosen = rig.browser.entriesOfRows(rig.shownRows({0}));
    search.text = "Radio Alpha";
    rig.browser.setFilter(search);
    chosen.prepend(rig.browser.entriesOfRows(rig.shownRows({0})).front());
    ASSERT_EQ(rig.programmes(chosen), (QStringList{"Radio Alpha", "Foxtrot"}));

    const QVector<StationRecord> before = rig.drm();
    QUndoStack& undo = rig.commands.undoStack();
    const ScheduleChoice add = rig.browser.choiceToAdd(chosen, false);
    ASSERT_EQ(add.records.size(), 2);
    EXPECT_EQ(rig.browser.add(add), std::optional<QString>("2 stations added"));
    EXPECT_EQ(rig.drm().size(), 3);
    EXPECT_EQ(rig.drm().mid(1), add.records);
    EXPECT_EQ(undo.count(), 1);
    // What the list now holds is not chosen again.
    EXPECT_EQ(rig.browser.choiceToAdd(chosen, false).duplicates, 2);

    const ScheduleChoice replace = rig.browser.choiceToReplace(chosen.mid(1), false);
    EXPECT_EQ(rig.browser.replace(replace),
              std::optional<QString>("The DRM list now holds 1 station"));
    EXPECT_EQ(rig.drm(), replace.records);
    EXPECT_EQ(undo.count(), 2);
    // The first undo takes back the replace and the second the add, so the list returns to the one
    // old row.
    undo.undo();
    undo.undo();
    EXPECT_EQ(rig.drm(), before);
    EXPECT_EQ(rig.boxes.count(), 0);
}

TEST(ScheduleBrowser, WithoutCommandsChoicesChangeNoList) {
    MessageRecorder boxes;
    StationList drm(ListKind::DRM);
    ScheduleBrowser browser(RecordedMessages());
    browser.setDrmList(&drm);
    ASSERT_TRUE(browser.showScheduleText(OneEntrySchedule, "one.ini"));
    const QVector<ScheduleEntry> chosen = browser.model().entries();
    // Making a choice needs just the entries and the list to compare with; carrying it out needs
    // the commands, so add and replace below return nothing.
    const ScheduleChoice add = browser.choiceToAdd(chosen, false);
    ASSERT_EQ(add.records.size(), 1);
    EXPECT_EQ(browser.add(add), std::nullopt);
    EXPECT_EQ(browser.replace(browser.choiceToReplace(chosen, false)), std::nullopt);
    EXPECT_EQ(drm.count(), 0);
    // Without a list to add to, nothing counts as already there.
    drm.append(add.records.front());
    // The list is looked at when the choice is made, so the row appended a moment ago already
    // counts.
    EXPECT_EQ(browser.choiceToAdd(chosen, false).duplicates, 1);
    browser.setDrmList(nullptr);
    EXPECT_EQ(browser.choiceToAdd(chosen, false).duplicates, 0);
    EXPECT_EQ(boxes.count(), 0);
}

// The table, its columns, the choices and the status follow the schedule on
// view, each time another format takes its place.
TEST(ScheduleBrowser, EverythingShownFollowsTheFormatOnView) {
    BrowserRig rig;
    const QString shortwave = QStringLiteral(
        "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n"
        "6000;0000-0200;;S;Radio H;E;Eu;;1;;\n"
        "7000;1300-1400;;S;Radio K;GR;As;;1;;\n");
    // The second round covers the way back from shortwave to DRM, which a single round would miss.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(rig.browser.showScheduleText(OneEntrySchedule, "one.ini"));
        EXPECT_FALSE(rig.browser.showsShortwave());
        EXPECT_EQ(rig.browser.shownProxy(), &rig.browser.proxy());
        EXPECT_EQ(rig.browser.daysColumn(), int(ScheduleTableModel::Days));
        EXPECT_EQ(rig.browser.distinctTargets(), QStringList{"Europe"});
        EXPECT_EQ(rig.browser.statusText(), "one.ini: 1 entries, 1 shown, 0 on air");
        EXPECT_EQ(rig.programmes(rig.browser.entriesOfRows(rig.shownRows({0}))),
                  QStringList{"Only"});

        ASSERT_TRUE(rig.browser.showScheduleText(shortwave, "sw.csv"));
        EXPECT_TRUE(rig.browser.showsShortwave());
        EXPECT_EQ(rig.browser.shownProxy(), &rig.browser.shortwaveProxy());
        EXPECT_EQ(rig.browser.daysColumn(), int(ShortwaveTableModel::Days));
        EXPECT_EQ(rig.browser.distinctTargets(), (QStringList{"As", "Eu"}));
        // At 01:00 the entry of 0000-0200 is on air and the one of 1300-1400 is not.
        EXPECT_EQ(rig.browser.statusText(), "sw.csv: 2 entries, 2 shown, 1 on air");
        // Rows of the shortwave table name no DRM entries.
        const QModelIndexList rows{rig.browser.shortwaveProxy().index(0, 0)};
        EXPECT_TRUE(rig.browser.entriesOfRows(rows).isEmpty());
        // Shortwave rows are carried out at once, so done is filled and no DRM choice comes back
        // for the caller to finish.
        const ScheduleBrowser::RowsTaken taken =
            rig.browser.takeRows(rows, ScheduleChoiceKind::Add, false);
        EXPECT_FALSE(taken.drmChoice.has_value());
        EXPECT_TRUE(taken.done.has_value());
    }
    // Both rounds took the same row, yet the AM list holds it once: the second add found it
    // already there.
    EXPECT_EQ(rig.book.list(ListKind::AM).count(), 1);
}
