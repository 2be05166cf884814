/*
 * Tests the window that manages schedule sources and the dialog that edits one, against a local
 * HTTP server and a temporary folder. A fixture builds the folder layout, fixes the time and
 * replaces the edit dialog by a prepared source. A test sets that source or writes the files
 * first, then makes a window, presses its buttons and compares the table, the status line, the
 * sources file and the kept copies. The files have to be written before the window is made, since
 * it reads them as it is built.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "schedule/network/HttpScheduleFetcher.h"
#include "schedule/network/KeptSchedules.h"
#include "schedule/network/ScheduleSourcesFile.h"
#include "support/LocalHttpServer.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "widgets/SourceDialog.h"
#include "widgets/SourcesWindow.h"

namespace sources_window_test {

// The lines end in CR LF, and the kept copy is compared with these bytes as they are, so any
// conversion on the way to disk would show.
const QByteArray Sked =
    "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n"
    "5955;0600-0700;;HOL;Test Radio;E;Eu;;1;;\r\n";
// The day on which the A26 broadcasting season begins, so {season} in an address has to turn into
// a26.
const QDateTime Now(QDate(2026, 3, 29), QTime(6, 10), Qt::UTC);

LocalHttpServer::Response ok(QByteArray body) {
    LocalHttpServer::Response r;
    r.body = std::move(body);
    return r;
}

// The windows' callbacks capture the fixture, so a window must not outlive it. The tests hold
// theirs in local variables, which are gone first.
class SourcesWindowTest : public testing::Test {
protected:
    // Only the a26 address is served. A season worked out wrongly would ask for another path and
    // fail.
    SourcesWindowTest() {
        server.route("/sked-a26.csv", ok(Sked));
        QDir(folder.path()).mkpath(QStringLiteral("config"));
        QDir(folder.path()).mkpath(QStringLiteral("program"));
        // The folders for both ini files exist, but the cache folder does not, so the code under
        // test has to create it before it can keep a copy.
        places = {folder.filePath("config/sources.ini"), folder.filePath("program/config.ini"),
                  folder.filePath("cache")};
    }
    std::unique_ptr<SourcesWindow> makeWindow() {
        auto window = std::make_unique<SourcesWindow>(places, RecordedMessages());
        window->setClock([] { return Now; });
        window->setFetchers([] { return std::make_unique<HttpScheduleFetcher>(); });
        // Replaces the edit dialog, which would wait for a user. With next set it applies that
        // source at once; left empty, it acts like a dialog closed without OK.
        window->setEditor([this](QWidget*, const ScheduleSource&, const ScheduleSources&, bool,
                                 const std::function<void(const ScheduleSource&)>& apply) {
            if (next) apply(*next);
        });
        return window;
    }
    // The path may hold {season}. It goes into the address unchanged, and the window fills it in
    // when it fetches.
    ScheduleSource shortwave(const QString& path) const {
        ScheduleSource s;
        s.name = QStringLiteral("Shortwave schedule");
        s.kind = ScheduleSource::Kind::Shortwave;
        s.address = server.url(path);
        return s;
    }
    // A table cell that was never filled has no item, which gives an empty text here instead of a
    // null access.
    QString cellText(const SourcesWindow& window, int row, int column) const {
        const QTableWidgetItem* item = window.table()->item(row, column);
        return item ? item->text() : QString();
    }

    QTemporaryDir folder;
    LocalHttpServer server;
    MessageRecorder messages;
    SourcesWindow::Places places;
    std::optional<ScheduleSource> next;
};

TEST_F(SourcesWindowTest, AddFetchNowAndTheTableTellsWhatCame) {
    auto window = makeWindow();
    window->show();
    EXPECT_EQ(window->table()->rowCount(), 0);
    // With no source listed there is nothing to fetch.
    EXPECT_FALSE(window->fetchAllButton()->isEnabled());

    next = shortwave("/sked-{season}.csv");
    window->addButton()->click();
    // The file is read back right after the click: adding saves at once, not when the window
    // closes.
    ASSERT_EQ(PeekSourcesFile(places.sourcesFile).size(), 1);
    ASSERT_EQ(window->table()->rowCount(), 1);
    EXPECT_EQ(cellText(*window, 0, 1), QStringLiteral("Shortwave schedule"));
    EXPECT_EQ(cellText(*window, 0, 3), QStringLiteral("on"));

    // Set up before the fetch, as a spy records only what is emitted after it was made.
    QSignalSpy kept(window.get(), &SourcesWindow::keptCopiesChanged);
    window->table()->selectRow(0);
    ASSERT_TRUE(window->fetchButton()->isEnabled());
    window->fetchButton()->click();
    // Checked with no wait after the click, so the fetch has to be finished by the time the click
    // returns.
    EXPECT_EQ(kept.count(), 1);
    EXPECT_TRUE(window->statusText().contains(server.url("/sked-a26.csv")))
        << window->statusText().toStdString();
    EXPECT_EQ(cellText(*window, 0, 4), QStringLiteral("2026-03-29 06:10 UTC, today"));
    EXPECT_FALSE(cellText(*window, 0, 5).isEmpty());
    EXPECT_EQ(cellText(*window, 0, 6), QStringLiteral("fetched"));
    const ScheduleSources saved = PeekSourcesFile(places.sourcesFile);
    ASSERT_EQ(saved.size(), 1);
    // The address on disk keeps its placeholder, and the season that was fetched is saved beside
    // it. The path of the kept copy is then worked out from that saved source.
    EXPECT_EQ(saved[0].season, QStringLiteral("a26"));
    EXPECT_EQ(ReadBytes(KeptSchedulePath(places.cacheFolder, saved[0])), Sked);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SourcesWindowTest, EditKeepsWhatWasFetchedAndMovesTheCopyWithTheName) {
    ScheduleSource before = shortwave("/sked-{season}.csv");
    auto window = makeWindow();
    window->show();
    next = before;
    window->addButton()->click();
    // No row is selected by hand here. A click on a disabled button does nothing, so this fetch
    // works only if adding leaves the new row selected.
    window->fetchButton()->click();
    const ScheduleSource fetched = window->sources().value(0);
    ASSERT_EQ(fetched.season, QStringLiteral("a26"));
    // Worked out before the renaming, because the path depends on the source's name.
    const QString oldCopy = KeptSchedulePath(places.cacheFolder, fetched);

    // Starts from the fetched source, not the one first added, so that the season is part of what
    // must survive the edit.
    ScheduleSource renamed = fetched;
    renamed.name = QStringLiteral("Seasonal");
    next = renamed;
    window->table()->selectRow(0);
    window->editButton()->click();
    const ScheduleSources saved = PeekSourcesFile(places.sourcesFile);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0], renamed);
    EXPECT_FALSE(QFileInfo::exists(oldCopy));
    EXPECT_EQ(ReadBytes(KeptSchedulePath(places.cacheFolder, renamed)), Sked);
}

TEST_F(SourcesWindowTest, AFailureSaysTheAddressAndWhyAndKeepsNoBox) {
    ASSERT_EQ(WriteSourcesFile(places.sourcesFile, {shortwave("/gone.csv")}), std::nullopt);
    auto window = makeWindow();
    window->show();
    // The server has no route for this path and answers 404. The failure goes to the status line
    // and the result cell, and no box interrupts the user.
    window->fetchAllButton()->click();
    EXPECT_EQ(window->statusText(), QStringLiteral("Shortwave schedule: ") +
                                        server.url("/gone.csv") +
                                        QStringLiteral(": HTTP 404 Not Found"));
    EXPECT_EQ(cellText(*window, 0, 6),
              QStringLiteral("HTTP 404 Not Found (checked 2026-03-29 06:10 UTC, today)"));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SourcesWindowTest, ConfigIniStandsFirstAndReadOnly) {
    WriteBytes(places.configFile, "http://config.example/s.ini\r\n");
    ASSERT_EQ(WriteSourcesFile(places.sourcesFile, {shortwave("/sked-{season}.csv")}),
              std::nullopt);
    auto window = makeWindow();
    window->show();
    ASSERT_EQ(window->table()->rowCount(), 2);
    EXPECT_EQ(cellText(*window, 0, 0), QStringLiteral("config.ini"));
    EXPECT_EQ(cellText(*window, 0, 2), QStringLiteral("http://config.example/s.ini"));
    EXPECT_TRUE(cellText(*window, 0, 6).contains(QStringLiteral("config.ini")));
    window->table()->selectRow(0);
    // The buttons follow the selection: the row from config.ini can be neither edited nor removed,
    // the one below it can.
    EXPECT_FALSE(window->editButton()->isEnabled());
    EXPECT_FALSE(window->removeButton()->isEnabled());
    window->table()->selectRow(1);
    EXPECT_TRUE(window->removeButton()->isEnabled());

    // Delete asks first; Cancel keeps the source, OK removes it.
    window->activateWindow();
    // Key presses are meant for the active window, so the test waits for that before it sends
    // Delete.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    messages.answerNext(MessageAnswer::Cancel);
    QTest::keyClick(window->table(), Qt::Key_Delete);
    EXPECT_EQ(PeekSourcesFile(places.sourcesFile).size(), 1);
    // No answer is queued for this second press. The source is gone afterwards, so the recorder's
    // own answer counts as OK.
    QTest::keyClick(window->table(), Qt::Key_Delete);
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(PeekSourcesFile(places.sourcesFile).isEmpty());
    // Only the config.ini row is left, as it does not come from the sources file.
    EXPECT_EQ(window->table()->rowCount(), 1);
}

// The capped address and result widths leave the last column to fill the
// table, with sources and without.
TEST_F(SourcesWindowTest, TheLastColumnFillsTheTable) {
    for (const bool withRows : {false, true}) {
        SCOPED_TRACE(withRows ? "with rows" : "empty");
        const ScheduleSources sources =
            withRows ? ScheduleSources{shortwave("/sked-{season}.csv")} : ScheduleSources{};
        // Written in both rounds, so each window starts from exactly the list this round is about.
        ASSERT_EQ(WriteSourcesFile(places.sourcesFile, sources), std::nullopt);
        auto window = makeWindow();
        window->resize(1000, 400);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        const QHeaderView* header = window->table()->horizontalHeader();
        // The length is the sum of the column widths. One pixel of difference is allowed.
        EXPECT_GE(header->length(), window->table()->viewport()->width() - 1);
    }
}

TEST_F(SourcesWindowTest, AnUnreadableFileIsSetAsideWithOneBox) {
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end.
    WriteBytes(places.sourcesFile, QByteArray("\x00garbage", 8));
    auto window = makeWindow();
    EXPECT_EQ(window->table()->rowCount(), 0);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.lastText().contains(places.sourcesFile + ".unreadable-"));
    // The first window moved the bad file aside, so a second one finds nothing to complain about
    // and the count stays at one.
    makeWindow();
    EXPECT_EQ(messages.count(), 1);
}

TEST_F(SourcesWindowTest, TheDialogSaysWhatIsWrongAndStaysOpen) {
    ScheduleSource taken = shortwave("/a.csv");
    SourceDialog dialog(ScheduleSource(), {taken}, true, RecordedMessages());
    // Shown without exec, so the test goes on and can press OK several times on the same dialog.
    dialog.show();
    dialog.nameEdit()->setText(QStringLiteral("Other"));
    // Index 1 is the shortwave kind, as the finished source confirms at the end.
    dialog.kindBox()->setCurrentIndex(1);
    dialog.addressEdit()->setText(QStringLiteral("ftp://host/sked.csv"));
    dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("https://")));

    dialog.nameEdit()->setText(taken.name);
    dialog.addressEdit()->setText(QStringLiteral("https://host/sked-{season}.csv"));
    dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    // The address is acceptable now, so the second box can only be about the name, which another
    // source already has.
    EXPECT_EQ(messages.count(), 2);
    EXPECT_TRUE(dialog.isVisible());

    dialog.nameEdit()->setText(QStringLiteral("Other"));
    dialog.enabledBox()->setChecked(false);
    dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    // No further box: with a free name and a good address the dialog accepts, and only then is its
    // source read.
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ScheduleSource made = dialog.source();
    EXPECT_EQ(made.name, QStringLiteral("Other"));
    EXPECT_EQ(made.kind, ScheduleSource::Kind::Shortwave);
    EXPECT_EQ(made.address, QStringLiteral("https://host/sked-{season}.csv"));
    EXPECT_FALSE(made.enabled);
}

}  // namespace sources_window_test
