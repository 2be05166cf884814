/*
 * Drives a schedule browser window with mouse clicks, typed keys and hand-built drag events, then
 * checks what the user would see and what the window hands on. A fixture feeds the window a clock,
 * a file chooser, a list and a message recorder, and collects the emitted choices, so a test acts
 * on the window and then reads the fixture. Time moves when a test assigns a new instant and
 * either waits for the window's timer or refreshes the clock itself. The later tests build their
 * own window and measure row heights, column widths and window width. Most expectations rest on
 * the twelve entries of browse.ini, so a change to that data file shows up in many tests at once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "model/StationList.h"
#include "support/HostilePaths.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "widgets/ScheduleWindow.h"
#include "widgets/ScreenFit.h"

namespace {

// Saturday 01:00 UTC: Friday's 2200-0300 is still on, and so are the daily
// entries over midnight and the all-day one.
const QDateTime SaturdayOneAm(QDate(2024, 3, 9), QTime(1, 0), Qt::UTC);

// Each test builds its own fixture, so no filter, selection or recorded choice carries over. The
// window's callbacks capture the fixture's address, so it has to stay where it was built.
struct ScheduleWindowFixture {
    QDateTime now = SaturdayOneAm;
    ScheduleWindow window{RecordedMessages()};
    StationList drm{ListKind::DRM};
    MessageRecorder boxes;
    QVector<ScheduleChoice> added;
    QVector<ScheduleChoice> replaced;

    ScheduleWindowFixture() {
        // The lambda reads the member on each call, so assigning f.now is enough to change the
        // time the window gets the next time it asks.
        window.setClock([this] { return now; });
        window.setCodePage(1252);
        // The window gets a pointer to the fixture's list, so a record appended to drm later
        // counts at the next Add without another setDrmList call.
        window.setDrmList(&drm);
        // Stands in for the file dialog, which would otherwise wait for a user when Open is
        // clicked.
        window.setFileChooser([](QWidget*) { return TestDataPath("schedule/browse.ini"); });
        QObject::connect(&window, &ScheduleWindow::addRequested,
                         [this](const ScheduleChoice& c) { added.append(c); });
        QObject::connect(&window, &ScheduleWindow::replaceRequested,
                         [this](const ScheduleChoice& c) { replaced.append(c); });
        window.show();
        // Clicks and geometry need a window that is really on screen. EXPECT is used because the
        // ASSERT macros return from the function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Reads through the table's own model, so the names come in the order and selection of rows
    // that the filters and the sorting leave on view.
    QStringList shownProgrammes() const {
        QStringList names;
        const QAbstractItemModel* model = window.table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, ScheduleTableModel::Programme).data().toString();
        return names;
    }

    // Scrolls first, because the rectangle of a cell out of view lies outside the viewport and the
    // click would miss it. The event goes to the viewport, since that is the widget which receives
    // a table's mouse input.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTableView* table = window.table();
        const QModelIndex index = table->model()->index(row, ScheduleTableModel::Programme);
        table->scrollTo(index);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                          table->visualRect(index).center());
    }

    // With no position given, QTest clicks the middle of the button. A disabled button ignores the
    // click, so an unexpected state shows up as a missing effect in the checks that follow.
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// The text has to match an entry exactly, as findText does by default, and gives -1 when there is
// none. The ASSERT leaves only this helper: the calling test records the failure and runs on with
// the old choice.
void chooseText(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
}

}  // namespace

TEST(ScheduleWindow, OpenFilterOnAirSelectTwoAndAdd) {
    ScheduleWindowFixture f;
    EXPECT_EQ(f.window.windowTitle(), "Browse Schedule");
    EXPECT_FALSE(f.window.addButton()->isEnabled());
    f.click(f.window.openButton());
    // An ASSERT, because the steps below address rows by number and would mean nothing with other
    // data.
    ASSERT_EQ(f.window.model().rowCount(), 12);
    EXPECT_EQ(f.window.clockText(), "UTC Sat 01:00");

    f.click(f.window.onAirBox());
    ASSERT_TRUE(f.window.onAirBox()->isChecked());
    EXPECT_EQ(f.shownProgrammes(),
              (QStringList{"Radio Bravo", "Charlie International", "Delta MW", "Foxtrot"}));
    EXPECT_EQ(f.window.statusText(),
              "browse.ini: 12 entries, 4 shown, 4 on air, 7 left out by Sync From Internet");

    // Row numbers follow the filtered list just checked: 0 is Radio Bravo and 3 is Foxtrot. The
    // Control click adds to the selection, where a plain one would replace it.
    f.clickRow(0);
    f.clickRow(3, Qt::ControlModifier);
    ASSERT_EQ(f.window.selectedEntries().size(), 2);
    ASSERT_TRUE(f.window.addButton()->isEnabled());

    // Without the split, the entry over midnight is refused with its reason.
    f.click(f.window.addButton());
    // The request still goes out when part of the selection is refused: Foxtrot travels as a
    // record and Radio Bravo only as a count under its reason.
    ASSERT_EQ(f.added.size(), 1);
    EXPECT_EQ(f.added[0].records,
              QVector<StationRecord>{StationRecord("Foxtrot", "9670", "00:00-24:00", "Africa")});
    EXPECT_EQ(f.added[0].refused[size_t(ScheduleRefusal::OverMidnight)], 1);

    f.click(f.window.splitBox());
    // With the split on, 22:00-03:00 becomes 22:00-24:00 and 00:00-03:00, so two entries give
    // three records. entriesSplit is 1 because the all-day Foxtrot needs no cut.
    f.click(f.window.addButton());
    ASSERT_EQ(f.added.size(), 2);
    EXPECT_EQ(f.added[1].records, (QVector<StationRecord>{
                                      StationRecord("Radio Bravo", "3965", "22:00-24:00", "Europe"),
                                      StationRecord("Radio Bravo", "3965", "00:00-03:00", "Europe"),
                                      StationRecord("Foxtrot", "9670", "00:00-24:00", "Africa"),
                                  }));
    EXPECT_EQ(f.added[1].refusedTotal(), 0);
    EXPECT_EQ(f.added[1].entriesSplit, 1);

    // What the DRM list holds is not added twice.
    f.drm.append(StationRecord("Foxtrot", "9670", "00:00-24:00", "Africa"));
    // The same three records are built again, but Foxtrot now equals the one in the list: two are
    // sent and one is counted as a duplicate.
    f.click(f.window.addButton());
    ASSERT_EQ(f.added.size(), 3);
    EXPECT_EQ(f.added[2].records.size(), 2);
    EXPECT_EQ(f.added[2].duplicates, 1);

    f.click(f.window.replaceButton());
    ASSERT_EQ(f.replaced.size(), 1);
    // All three records come through although drm already holds Foxtrot. What the list has is left
    // out for Add, not for Replace, where the old content is to go.
    EXPECT_EQ(f.replaced[0].records.size(), 3);
    EXPECT_EQ(f.drm.count(), 1);  // the window itself changes no list
    EXPECT_EQ(f.boxes.count(), 0);
}

TEST(ScheduleWindow, MarksFollowTheClock) {
    ScheduleWindowFixture f;
    ASSERT_TRUE(f.window.openFile(TestDataPath("schedule/browse.ini")));
    f.window.onAirBox()->setChecked(true);
    EXPECT_EQ(f.shownProgrammes().size(), 4);

    // Saturday 13:30: Echo LW (Saturday 12:00-24:00), the all-day Foxtrot and the
    // daily one running to 18:00; Radio Hörby is off on Saturdays.
    f.now = QDateTime(QDate(2024, 3, 9), QTime(13, 30, 20), Qt::UTC);
    // The window's own timer picks the new minute up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.window.clockText() == "UTC Sat 13:30"; }, 3000));
    // The clock text drops the seconds of 13:30:20. Nothing calls refreshClock before this point,
    // so the rows can only have changed through the timer.
    EXPECT_EQ(f.shownProgrammes(), (QStringList{"Charlie International", "Echo LW", "Foxtrot"}));
    // Row 1 is Echo LW in the list just checked. The index is used at once, since the next refresh
    // can remove or move rows and leave it stale.
    const QModelIndex mark = f.window.table()->model()->index(1, ScheduleTableModel::OnAir);
    EXPECT_EQ(mark.data(ScheduleTableModel::OnAirRole), true);
    EXPECT_FALSE(mark.data().toString().isEmpty());

    // Sunday 13:30: Radio Hörby is on; Echo LW ended at 24:00 and is on again.
    f.now = QDateTime(QDate(2024, 3, 10), QTime(13, 30), Qt::UTC);
    // Refreshing by hand gives the new rows at once, without the wait for the timer that the
    // previous step tested.
    f.window.refreshClock();
    EXPECT_EQ(f.shownProgrammes(),
              (QStringList{"Charlie International", "Echo LW", "Foxtrot", "Radio H\u00f6rby"}));
    // Sunday 00:00: the broadcast that stops at 24:00 is over.
    f.now = QDateTime(QDate(2024, 3, 10), QTime(0, 0), Qt::UTC);
    // The clock goes back here, from 13:30 to 00:00 of the same day, so the marks have to be
    // worked out from the time alone and not from what was shown before. A stop time is exclusive:
    // at exactly 24:00 Echo LW no longer counts as on air.
    f.window.refreshClock();
    EXPECT_EQ(f.shownProgrammes(),
              (QStringList{"Radio Bravo", "Charlie International", "Delta MW", "Foxtrot"}));
}

// The steps build on each other: a filter stays set until the test clears it, and each expected
// list is what passes all filters set at that point.
TEST(ScheduleWindow, FilterWidgetsCombineAndSortByHeader) {
    ScheduleWindowFixture f;
    ASSERT_TRUE(f.window.openFile(TestDataPath("schedule/browse.ini")));
    QStringList languages;
    for (int i = 0; i < f.window.languageBox()->count(); ++i)
        languages << f.window.languageBox()->itemText(i);
    // The entry for no filter comes first, followed by the languages in alphabetical order. The
    // index 0 checked at the end of the test relies on that.
    EXPECT_EQ(languages, (QStringList{"All languages", "Chinese", "English", "French", "German",
                                      "Hindi", "Portuguese"}));

    // Typed in small letters, yet it finds "Radio": the search ignores case.
    QTest::keyClicks(f.window.searchBox(), "radio");
    EXPECT_EQ(f.shownProgrammes(),
              (QStringList{"Radio Alpha", "Radio Bravo", "Radio H\u00f6rby", "Radio Alpha"}));
    chooseText(f.window.languageBox(), "English");
    EXPECT_EQ(f.shownProgrammes(), (QStringList{"Radio Alpha", "Radio Alpha"}));
    // English stays chosen when the search is cleared, so the next list holds only the English
    // entries on short wave.
    f.window.searchBox()->clear();
    chooseText(f.window.bandBox(), "SW");
    EXPECT_EQ(f.shownProgrammes(), (QStringList{"Radio Alpha", "Foxtrot", "Hotel", "Radio Alpha"}));
    chooseText(f.window.targetBox(), "Africa");
    EXPECT_EQ(f.shownProgrammes(), QStringList{"Foxtrot"});
    // Language and target are opened up again before the other bands are tried, as a leftover
    // "English" or "Africa" could hide the single row each band is expected to show.
    chooseText(f.window.languageBox(), "All languages");
    chooseText(f.window.targetBox(), "All targets");
    chooseText(f.window.bandBox(), "MW");
    EXPECT_EQ(f.shownProgrammes(), QStringList{"Delta MW"});
    chooseText(f.window.bandBox(), "LW");
    EXPECT_EQ(f.shownProgrammes(), QStringList{"Echo LW"});
    // The sort check below needs all twelve rows back.
    chooseText(f.window.bandBox(), "All bands");

    // A click on the frequency header sorts by number, a second one turns it.
    QHeaderView* header = f.window.table()->horizontalHeader();
    // Aims a few pixels into the section, clear of its left border, where a press could start a
    // column resize instead of a sort.
    const QPoint frequencyHeader(header->sectionViewportPosition(ScheduleTableModel::Frequency) + 5,
                                 header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, frequencyHeader);
    // Sorted as text, 30001 would stand before 3965 and 9670. Finding it last shows that the
    // numbers themselves are compared.
    QStringList ascending = f.shownProgrammes();
    ASSERT_EQ(ascending.size(), 12);
    EXPECT_EQ(ascending.first(), "Echo LW");  // 177 kHz
    EXPECT_EQ(ascending.last(), "Golf");      // 30001 kHz
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, frequencyHeader);
    EXPECT_EQ(f.shownProgrammes().first(), "Golf");

    // A new schedule keeps a language it also has and drops one it has not.
    chooseText(f.window.languageBox(), "Hindi");
    // Loads a schedule from text alone. Its single entry is in Welsh, so the chosen Hindi has no
    // place in the new language list.
    ASSERT_TRUE(f.window.showScheduleText(
        "[DRMSchedule]\nStartStopTimeUTC=0600-0700\nDays=1111111\nFrequency=5875\nTarget=Europe\n"
        "Language=Welsh\nProgramme=Only\nSite=x\nCountry=y\nPower=1\n",
        "other.ini"));
    // Back at "All languages". Had the filter stayed on Hindi, the one Welsh entry would be hidden
    // and the next check would find no row.
    EXPECT_EQ(f.window.languageBox()->currentIndex(), 0);
    EXPECT_EQ(f.shownProgrammes(), QStringList{"Only"});
}

// Moves the clock by hand in both directions and checks three things together: which rows pass,
// what the on-air cells say, and whether the column is wide enough for it.
TEST(ScheduleWindow, SoonFiltersShowTheMinutesAndFollowTheClock) {
    ScheduleWindowFixture f;
    // Saturday 05:40: nothing starts within 15 minutes yet.
    f.now = QDateTime(QDate(2024, 3, 9), QTime(5, 40), Qt::UTC);
    f.window.refreshClock();
    ASSERT_TRUE(f.window.openFile(TestDataPath("schedule/browse.ini")));
    QComboBox* soon = f.window.soonBox();
    QStringList choices;
    for (int i = 0; i < soon->count(); ++i) choices << soon->itemText(i);
    EXPECT_EQ(choices,
              (QStringList{"Any time", "Starting within 15 minutes", "Starting within 30 minutes",
                           "Starting within 60 minutes", "Ending within 10 minutes"}));
    QHeaderView* header = f.window.table()->horizontalHeader();
    // Measured while "Any time" is still chosen, as the width the column must return to at the
    // end.
    const int markWidth = header->sectionSize(ScheduleTableModel::OnAir);
    // Reads the cells from the table's model at the moment of the call, so each use sees the rows
    // as they are after the latest refresh.
    const auto onAirCells = [&] {
        QStringList cells;
        const QAbstractItemModel* model = f.window.table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cells << model->index(row, ScheduleTableModel::OnAir).data().toString();
        return cells;
    };

    chooseText(soon, "Starting within 15 minutes");
    // At 05:40 the broadcasts starting at 06:00 are still 20 minutes away, outside the 15.
    EXPECT_EQ(f.shownProgrammes(), QStringList{});
    // 05:50: two broadcasts start at 06:00.
    f.now = QDateTime(QDate(2024, 3, 9), QTime(5, 50), Qt::UTC);
    f.window.refreshClock();
    EXPECT_EQ(f.shownProgrammes(), (QStringList{"Radio Alpha", "Radio Alpha"}));
    EXPECT_EQ(onAirCells(), (QStringList{"in 10 min", "in 10 min"}));
    EXPECT_TRUE(f.window.statusText().contains("2 shown")) << f.window.statusText().toStdString();
    // The column was widened for minutes before any row showed them.
    const QModelIndex first = f.window.table()->model()->index(0, ScheduleTableModel::OnAir);
    // sizeHintForIndex is the width the cell needs to show its text whole, so anything narrower
    // would cut "in 10 min" short.
    EXPECT_GE(header->sectionSize(ScheduleTableModel::OnAir),
              f.window.table()->sizeHintForIndex(first).width());

    // Saturday 04:40: Delta MW, on since Friday 22:36, ends at 04:58; at 04:50
    // it ends within 10 minutes, in a column widened for it before it showed.
    f.now = QDateTime(QDate(2024, 3, 9), QTime(4, 40), Qt::UTC);
    // The choice is still "Starting within 15 minutes" here, so the empty list also shows that
    // nothing starts between 04:40 and 04:55.
    f.window.refreshClock();
    EXPECT_EQ(f.shownProgrammes(), QStringList{});
    chooseText(soon, "Ending within 10 minutes");
    // 18 minutes remain until 04:58, too many for the limit of 10. Ten minutes later 8 remain and
    // the row appears.
    EXPECT_EQ(f.shownProgrammes(), QStringList{});
    f.now = QDateTime(QDate(2024, 3, 9), QTime(4, 50), Qt::UTC);
    f.window.refreshClock();
    EXPECT_EQ(f.shownProgrammes(), QStringList{"Delta MW"});
    EXPECT_EQ(onAirCells(), QStringList{"ends in 8 min"});
    const QModelIndex ending = f.window.table()->model()->index(0, ScheduleTableModel::OnAir);
    EXPECT_GE(header->sectionSize(ScheduleTableModel::OnAir),
              f.window.table()->sizeHintForIndex(ending).width());
    f.now = QDateTime(QDate(2024, 3, 9), QTime(4, 58), Qt::UTC);
    // At the stop minute itself the broadcast is over, so the row leaves the list and no cell ever
    // counts down to zero.
    f.window.refreshClock();
    EXPECT_EQ(f.shownProgrammes(), QStringList{});

    // Any time: every row, the marks alone and the column as it was.
    chooseText(soon, "Any time");
    // The on-air box was not ticked in this test, so with "Any time" no other filter holds rows
    // back.
    EXPECT_EQ(f.shownProgrammes().size(), 12);
    EXPECT_FALSE(onAirCells().join(QString()).contains("min"));
    EXPECT_EQ(header->sectionSize(ScheduleTableModel::OnAir), markWidth);
}

// Collects the texts of all buttons and captions, derives the access key of each, and reports two
// controls that share one. findChildren searches the whole tree, hidden widgets included.
TEST(ScheduleWindow, EachAccessLetterLeadsToOneControl) {
    ScheduleWindowFixture f;
    QStringList texts;
    for (const QAbstractButton* button : f.window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : f.window.findChildren<QLabel*>())
        if (label->buddy()) texts << label->text();
    QMap<QKeySequence, QString> owners;
    for (const QString& text : std::as_const(texts)) {
        // The letter after the ampersand gives the key, so "&Open" yields Alt+O. A text without
        // one yields an empty sequence and is skipped.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) continue;
        // EXPECT lets the loop run on, so a single run names each clash it meets, with both texts.
        EXPECT_FALSE(owners.contains(key))
            << text.toStdString() << " and " << owners.value(key).toStdString();
        owners.insert(key, text);
    }
    // Open, Download, Kept Copies, On air now, Starts or ends, Split, Add,
    // Replace, and the timeline's Day, Zoom, Jump to Now and Export Picture
    // (Last download has its caption once there is one).
    EXPECT_EQ(owners.size(), 12);
}

// One window goes through all steps, so each refusal is checked against the table that the step
// before it left behind.
TEST(ScheduleWindow, DropDownloadAndRefusals) {
    ScheduleWindowFixture f;
    // The drag events only point at the mime data and do not own it, so it must outlive them and
    // is deleted at the end of the test.
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(TestDataPath("schedule/browse.ini"))});
    const QPoint centre = f.window.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    // The events are sent straight to the window. No real drag runs, so entry and drop have to be
    // delivered one after the other by hand.
    QApplication::sendEvent(&f.window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.window, &drop);
    EXPECT_EQ(f.window.model().rowCount(), 12);

    // A drag of something that is not one local file is not taken.
    auto* web = new QMimeData;
    web->setUrls({QUrl("http://127.0.0.1/schedule.ini")});
    QDragEnterEvent webEnter(centre, Qt::CopyAction, web, Qt::LeftButton, Qt::NoModifier);
    // Starts from a clear flag, so a true afterwards could only come from the window itself.
    webEnter.setAccepted(false);
    QApplication::sendEvent(&f.window, &webEnter);
    EXPECT_FALSE(webEnter.isAccepted());

    // The button stays disabled until a download source is set.
    EXPECT_FALSE(f.window.downloadButton()->isEnabled());
    std::optional<QByteArray> reply;
    int downloads = 0;
    // Captures by reference, so the test changes what the next download brings by assigning reply.
    // An empty optional plays the failed download.
    f.window.setDownloadSource([&] {
        ++downloads;
        return reply;
    });
    ASSERT_TRUE(f.window.downloadButton()->isEnabled());

    // A failed download says so and leaves the table as it was.
    f.click(f.window.downloadButton());
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(f.boxes.lastText(), "Download failed,Please check the network");
    EXPECT_EQ(f.window.model().rowCount(), 12);

    // A download is read from the code page: a mark is no mark there.
    reply = QByteArray(
        "\xEF\xBB\xBF[DRMSchedule]\nStartStopTimeUTC=0600-0700\nDays=1111111\n"
        "Frequency=5875\nTarget=Europe\nLanguage=English\nProgramme=H\xC3\xB6rby\n"
        "Site=x\nCountry=y\nPower=1\n");
    f.click(f.window.downloadButton());
    // The new schedule takes the place of the twelve entries instead of joining them. The three
    // bytes before the section name do not keep it from being found.
    ASSERT_EQ(f.window.model().rowCount(), 1);
    // The bytes C3 B6 would be one letter in UTF-8. Read as Windows-1252 they are two characters,
    // which is what the window has to show.
    EXPECT_EQ(f.window.model().entry(0).programme().toString(), "H\u00c3\u00b6rby");

    f.boxes.clear();
    // This download succeeds but holds no schedule, so it gets a different message from a failed
    // one. The single row from before stays.
    reply = QByteArray("no schedule here\n");
    f.click(f.window.downloadButton());
    EXPECT_EQ(f.boxes.lastText(), "Illegal file,sync failed");
    EXPECT_EQ(f.window.model().rowCount(), 1);

    f.boxes.clear();
    // A refused file is reported twice over: false to the caller and exactly one box to the user.
    EXPECT_FALSE(f.window.openFile(TestDataPath("schedule/missing.ini")));
    ASSERT_EQ(f.boxes.count(), 1);
    EXPECT_TRUE(f.boxes.lastText().startsWith("Cannot open the schedule file"));
    EXPECT_EQ(f.boxes.lastTitle(), ProgramTitle);
    delete web;
    delete mime;
}

// Open and a drop read through the same door: a FIFO, a device or a folder is
// refused at once with its reason, and the schedule on view stays.
TEST(ScheduleWindow, OpenAndDropRefuseWhatIsNoScheduleFileWithoutWaiting) {
    // Opening a FIFO for reading normally blocks until someone writes to it, and /dev/zero never
    // ends, so a plain read of either would hang. The kind of file has to be checked before any
    // reading.
    ScheduleWindowFixture f;
    f.click(f.window.openButton());
    ASSERT_EQ(f.window.model().rowCount(), 12);
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.ini");
    ASSERT_TRUE(MakeFifo(fifo));
    ASSERT_TRUE(MakeFolder(dir.filePath("folder.ini")));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {fifo, "The file is a FIFO"},
        {"/dev/zero", "The file is a device"},
        {dir.filePath("folder.ini"), "The file is a folder"},
    };
    const QPoint centre = f.window.rect().center();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The reason follows the exclamation mark with no space between them, so the comparison is
        // exact.
        const QString expected = "Cannot open the schedule file " + c.path + "!" + c.reason;
        f.boxes.clear();
        // Captures this round's case by reference. Each round sets a new chooser before it clicks
        // Open.
        f.window.setFileChooser([&](QWidget*) { return c.path; });
        f.click(f.window.openButton());
        ASSERT_EQ(f.boxes.count(), 1);
        EXPECT_EQ(f.boxes.lastText(), expected);

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(c.path)});
        // Qt hands a drop only to the widget that took the drag's entry.
        QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.window, &enter);
        // The entry is accepted for these paths too, as they are local files by their address. The
        // refusal comes only with the drop.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.window, &drop);
        // The boxes are cleared once per round, so the second one must come from the drop, after
        // the one from Open.
        ASSERT_EQ(f.boxes.count(), 2);
        EXPECT_EQ(f.boxes.lastText(), expected);
        EXPECT_EQ(f.window.model().rowCount(), 12);
    }
}

namespace {

// A shortwave season whose widest Days text comes after the thousand rows
// the header measures.
QString lateWideDaysSeason() {
    QString text =
        QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n");
    for (int i = 0; i < 1500; ++i)
        text += QStringLiteral("6000;1300-1400;%1;D;Station %2;E;Eu;Site;1;;\n")
                    .arg(i == 1400 ? QStringLiteral("Mo,We,Th,Fr,Sa,Su") : QStringLiteral("Mo"))
                    .arg(i);
    return text;
}

}  // namespace

TEST(ScheduleWindowRows, AsHighAsTheListsRowsWithEveryDaysTextWhole) {
    ScheduleWindow window{RecordedMessages()};
    window.setCodePage(1252);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The row height is the font's height plus 6 pixels, worked out from the table's own font so
    // that the check holds on any desktop.
    const int listRow = window.table()->fontMetrics().height() + 6;
    const struct {
        const char* name;
        QString text;
    } schedules[] = {
        {"DRM",
         [] {
             QFile file(TestDataPath("schedule/browse.ini"));
             EXPECT_TRUE(file.open(QIODevice::ReadOnly));
             return QString::fromLatin1(file.readAll());
         }()},
        {"shortwave", lateWideDaysSeason()},
    };
    for (const auto& s : schedules) {
        SCOPED_TRACE(s.name);
        // Both schedules go through the same window in turn, so the row height must survive a
        // change of schedule and the Days column has to be measured anew.
        ASSERT_TRUE(window.showScheduleText(s.text, QStringLiteral("test")));
        QTableView* table = window.table();
        EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), listRow);
        EXPECT_EQ(table->rowHeight(0), listRow);
        // Asked for again after each load instead of being fixed once, as the column number
        // belongs to the schedule on view.
        const int days = window.browser().daysColumn();
        const QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, days);
            // Compares each row, not a sample, with the width its text needs. ASSERT stops at the
            // first row cut short, where EXPECT could report hundreds.
            ASSERT_GE(table->columnWidth(days), table->sizeHintForIndex(cell).width())
                << row << " " << cell.data().toString().toStdString();
        }
    }
}

TEST(ScheduleWindowRows, WidensToShowEveryColumnWhereTheScreenHasRoom) {
    ScheduleWindow window{RecordedMessages()};
    window.setCodePage(1252);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Taken before the file is loaded, as the size that loading may have to enlarge.
    const int before = window.width();
    ASSERT_TRUE(window.openFile(TestDataPath("schedule/browse.ini")));
    // Lets resize and layout events that are still queued take effect before anything is measured.
    QApplication::processEvents();
    QTableView* table = window.table();
    // Asks for a width far beyond any screen, so what comes back is the most the screen allows
    // this window.
    const int room = BoundedToScreen(&window, QSize(100'000, window.height())).width();
    EXPECT_LE(window.width(), room);
    // The fixture's columns are wider than the window's first size.
    if (before < room) {
        // Checked only where there was room to grow. On a narrow screen the first size may already
        // fill it, and staying the same is then correct.
        EXPECT_GT(window.width(), before);
    }
    // Every column in view, or the window as wide as the screen lets it be.
    EXPECT_TRUE(table->horizontalScrollBar()->maximum() == 0 || window.width() == room)
        << window.width() << " of " << room;
}
