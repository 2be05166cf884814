/*
 * Checks a day chart of broadcasts by painting it and reading single pixels back, and by sending
 * it clicks, keys and tooltip events. Two fixtures feed the chart a fixed clock, a list model and
 * a function that returns the broadcast for a row, so the result does not depend on the real time.
 * To find a pixel, the tests ask the view's own geometry where a minute and a row lie, which keeps
 * them valid after a scroll, a zoom or a change of size. The later tests cover the pane around the
 * chart: picture files, export, and the day and zoom boxes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "support/MessageRecorder.h"
#include "widgets/TimelineLook.h"
#include "widgets/TimelinePane.h"
#include "widgets/TimelineView.h"

namespace {

// Saturday 19 December 2026, 13:30 UTC.
const QDate Saturday(2026, 12, 19);
const QDateTime HalfPastOne(Saturday, QTime(13, 30), Qt::UTC);

// Start and end are minutes from midnight, and an end past 1440 lies in the following day. In the
// day mask 0x7F stands for all seven days and 1 for Sunday alone.
Broadcast shortwave(const char* name, int start, int end, std::uint8_t days = 0x7F) {
    Broadcast b;
    b.format = Broadcast::Format::ShortwaveSchedule;
    b.kilohertz = 9420;
    b.band = ScheduleBand::SW;
    b.startMinute = start;
    b.endMinute = end;
    b.dayMask = days;
    b.name = QString::fromLatin1(name);
    b.frequencyText = QStringLiteral("9420");
    b.startText = QStringLiteral("%1:%2")
                      .arg(start / 60 % 24, 2, 10, QChar(u'0'))
                      .arg(start % 60, 2, 10, QChar(u'0'));
    // The hour wraps at 24: an end of 1560 is hour 26, which gives 02:00.
    b.stopText = QStringLiteral("%1:%2")
                     .arg(end / 60 % 24, 2, 10, QChar(u'0'))
                     .arg(end % 60, 2, 10, QChar(u'0'));
    // This text stays the same whatever the mask is. The Sunday row is missing from Saturday's
    // chart because of its mask, not because of this text.
    b.daysText = QStringLiteral("1234567");
    b.language = QStringLiteral("English");
    b.target = QStringLiteral("Europe");
    return b;
}

// Only the format differs; the band remains SW. The DRM colour expected in the tests therefore has
// to come from the format.
Broadcast drm(const char* name, int start, int end) {
    Broadcast b = shortwave(name, start, end);
    b.format = Broadcast::Format::DrmSchedule;
    return b;
}

// Rows 0..3: shortwave 06:00-08:00 daily; DRM 22:00-02:00 daily; Sunday
// only 10:00-12:00; MW 12:00-13:00 daily.
struct ChartFixture {
    // The view reads this through its clock function. After changing it a test must call
    // refreshClock(), or use something that looks at the clock itself.
    QDateTime now = HalfPastOne;
    std::vector<Broadcast> broadcasts;
    QStringListModel model;
    QItemSelectionModel selection{&model};
    // Counts how often the view asks for a row's broadcast; a test sets it to 0 before the
    // painting it wants to measure.
    int asked = 0;
    // Declared last, so it is destroyed first, while the model, the selection and the broadcasts
    // it was given still exist.
    TimelineView view;

    // With no rows given, the four described above are used. A list that is passed in must hold at
    // least four rows, because row 3 is turned into medium wave in either case.
    explicit ChartFixture(std::vector<Broadcast> rows = {}) {
        broadcasts = rows.empty() ? std::vector<Broadcast>{shortwave("Morning", 360, 480),
                                                           drm("Night", 1320, 1560),
                                                           shortwave("Sunday", 600, 720, 1),
                                                           shortwave("Noon", 720, 780)}
                                  : std::move(rows);
        broadcasts[3].band = ScheduleBand::MW;
        QStringList names;
        for (const Broadcast& b : broadcasts) names << b.name;
        model.setStringList(names);
        // Set before the view is shown, so that its today is the fixture's Saturday and not the
        // machine's date.
        view.setClock([this] { return now; });
        view.setRows(&model, &selection, [this](const QModelIndex& index) {
            ++asked;
            return broadcasts[size_t(index.row())];
        });
        view.resize(1000, 400);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // RGB32 has no transparency, so a pixel can be compared directly with an opaque colour.
    QImage grab() {
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Worked out anew on each call, so it matches the current scroll position, zoom and day. A
    // copy kept by a test goes stale when one of these changes.
    TimelineGeometry geometry() const { return view.geometryFor(view.viewport()->size()); }
    // A point in a row's upper part, clear of the DRM band along its middle
    // and of the letter at a bar's left.
    QPoint at(int row, double minute) const {
        const TimelineGeometry g = geometry();
        return QPoint(int(g.xOf(minute)), g.rowTop(row) + 5);
    }
};

const QColor NowRed(0xD0, 0x00, 0x00);

// The match is exact, with no tolerance, so a probe has to land on a flat area and not on a
// blended edge.
bool isColour(const QImage& image, QPoint p, const QColor& colour) {
    return image.pixelColor(p) == colour;
}

}  // namespace

// Row 1 runs from 1320 to 1560, past midnight, so a single day shows it twice: yesterday's
// broadcast up to 02:00 and today's from 22:00.
TEST(TimelineView, PaintsEachBarWhereItsTimeIsAndTheNowLineAtTheClock) {
    ChartFixture f;
    const QImage image = f.grab();
    const QColor sw = TimelineKindColour(TimelineKind::SW);
    const QColor drmColour = TimelineKindColour(TimelineKind::DRM);
    const QColor mw = TimelineKindColour(TimelineKind::MW);
    struct Probe {
        const char* what;
        int row;
        double minute;
        std::optional<QColor> colour;  // none: no bar there
    };
    // The probes for an empty place lie ten minutes outside the bar, clear of its edge: 8 * 60 +
    // 10 is 490, while the bar ends at 480.
    const Probe probes[] = {
        {"shortwave at 07:00", 0, 7 * 60, sw},
        {"shortwave ends by 08:00", 0, 8 * 60 + 10, std::nullopt},
        {"not before 06:00", 0, 5 * 60 + 50, std::nullopt},
        {"yesterday's DRM tail at 01:00", 1, 60, drmColour},
        {"today's DRM start at 23:00", 1, 23 * 60, drmColour},
        {"no DRM at noon", 1, 12 * 60, std::nullopt},
        {"a Sunday broadcast on a Saturday", 2, 11 * 60, std::nullopt},
        {"medium wave at 12:30", 3, 12 * 60 + 30, mw},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const QColor got = image.pixelColor(f.at(p.row, p.minute));
        if (p.colour) {
            EXPECT_EQ(got, *p.colour) << got.name().toStdString();
        } else {
            // The background's own colour is left open; it is enough that the pixel has none of
            // the three bar colours.
            EXPECT_NE(got, sw);
            EXPECT_NE(got, drmColour);
            EXPECT_NE(got, mw);
        }
    }
    // Medium wave carries stripes besides its colour, shortwave none: the
    // pixels darker than the bar's colour inside it, right of the letter.
    const TimelineGeometry g = f.geometry();
    // The margins leave out the letter on the left, the right edge and the top and bottom of the
    // row. A pixel counts only if it is more than 15 steps darker than the fill, so slight
    // differences of shade are not taken for stripes.
    const auto darkerInside = [&](int row, int fromMinute, int toMinute, const QColor& fill) {
        int count = 0;
        for (int x = int(g.xOf(fromMinute)) + 20; x < int(g.xOf(toMinute)) - 2; ++x)
            for (int y = g.rowTop(row) + 5; y < g.rowTop(row) + g.rowHeight - 5; ++y)
                count += image.pixelColor(x, y).lightness() < fill.lightness() - 15;
        return count;
    };
    EXPECT_GT(darkerInside(3, 12 * 60, 13 * 60, mw), 0);
    EXPECT_EQ(darkerInside(0, 6 * 60, 8 * 60, sw), 0);

    // The line of now at 13:30, through a row without a bar there; not at 14:00.
    const int nowX = int(g.xOf(13 * 60 + 30));
    EXPECT_TRUE(isColour(image, {nowX, g.rowTop(2) + 5}, NowRed));
    EXPECT_FALSE(isColour(image, {int(g.xOf(14 * 60)), g.rowTop(2) + 5}, NowRed));
    // It moves with the clock.
    f.now = HalfPastOne.addSecs(30 * 60);
    // Changing the time alone does not tell the view; this call makes it read the clock again.
    f.view.refreshClock();
    const QImage later = f.grab();
    EXPECT_TRUE(isColour(later, {int(g.xOf(14 * 60)), g.rowTop(2) + 5}, NowRed));
    EXPECT_FALSE(isColour(later, {nowX, g.rowTop(2) + 5}, NowRed));
}

TEST(TimelineView, AnotherDayShowsItsOwnBarsAndNoNowLine) {
    ChartFixture f;
    EXPECT_EQ(f.view.day(), Saturday);
    // Row 2 is on the air on Sundays only, so its bar appears here after being absent on Saturday.
    f.view.setDay(Saturday.addDays(1));
    const QImage sunday = f.grab();
    const TimelineGeometry g = f.geometry();
    EXPECT_EQ(sunday.pixelColor(f.at(2, 11 * 60)), TimelineKindColour(TimelineKind::SW));
    // All four rows are probed at 13:30, since the line would run through each of them.
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(isColour(sunday, {int(g.xOf(13 * 60 + 30)), g.rowTop(row) + 5}, NowRed))
            << row;
    // Home comes back to today and its line.
    QTest::keyClick(&f.view, Qt::Key_Home);
    EXPECT_EQ(f.view.day(), Saturday);
    EXPECT_TRUE(isColour(f.grab(), {int(g.xOf(13 * 60 + 30)), g.rowTop(2) + 5}, NowRed));
}

// The view moves on with the clock only while it shows today. At 00:01 on Sunday it goes from
// Saturday to Sunday; once Saturday is chosen by hand, it stays there even when the clock reaches
// Monday.
TEST(TimelineView, TodayFollowsTheClockPastMidnightUnlessAnotherDayWasChosen) {
    ChartFixture f;
    f.now = QDateTime(Saturday.addDays(1), QTime(0, 1), Qt::UTC);
    f.view.refreshClock();
    EXPECT_EQ(f.view.day(), Saturday.addDays(1));
    f.view.setDay(Saturday);
    f.now = QDateTime(Saturday.addDays(2), QTime(0, 1), Qt::UTC);
    f.view.refreshClock();
    EXPECT_EQ(f.view.day(), Saturday);
}

TEST(TimelineView, AClickSelectsTheRowInTheTableAndTheTablesSelectionShows) {
    ChartFixture f;
    QTableView table;
    table.setModel(&f.model);
    // This must follow setModel(), which gives the table a new selection model of its own. Sharing
    // one selection model is what links the table and the chart.
    table.setSelectionModel(&f.selection);
    const TimelineGeometry g = f.geometry();
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {},
                      QPoint(g.chartLeft + 10, g.rowTop(1) + 4));
    // A plain click replaces the selection; the click with Ctrl below adds row 3 to it, which
    // makes two.
    EXPECT_EQ(table.selectionModel()->selectedRows(), (QModelIndexList{f.model.index(1, 0)}));
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      QPoint(g.chartLeft + 10, g.rowTop(3) + 4));
    EXPECT_EQ(table.selectionModel()->selectedRows().size(), 2);
    // Selected in the table: the row's label takes the highlight in the chart.
    f.selection.select(f.model.index(0, 0),
                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QImage image = f.grab();
    // The pixel is near the corner of the row's label, where the background shows and not the
    // text.
    EXPECT_EQ(image.pixelColor(2, g.rowTop(0) + 2), f.view.palette().color(QPalette::Highlight));
    EXPECT_NE(image.pixelColor(2, g.rowTop(1) + 2), f.view.palette().color(QPalette::Highlight));
    // A click off the rows leaves the selection alone.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(g.chartLeft + 10, g.rowTop(6)));
    // There are four rows, so the top of row 6 lies below the last one and the click hits nothing.
    // Row 0 stays selected.
    EXPECT_EQ(table.selectionModel()->selectedRows(), (QModelIndexList{f.model.index(0, 0)}));
}

TEST(TimelineView, KeysChooseRowsScrollAndZoomKeepingNowInView) {
    ChartFixture f;
    f.view.setFocus();
    QTest::keyClick(&f.view, Qt::Key_Down);
    // With no current row the first Down chooses row 0, so two presses end on row 1.
    QTest::keyClick(&f.view, Qt::Key_Down);
    EXPECT_EQ(f.selection.currentIndex().row(), 1);
    EXPECT_EQ(f.selection.selectedRows(), (QModelIndexList{f.model.index(1, 0)}));
    QTest::keyClick(&f.view, Qt::Key_Up);
    EXPECT_EQ(f.selection.currentIndex().row(), 0);

    struct Step {
        int key;
        TimelineZoom zoom;
    };
    // From the whole day Plus goes to six hours and then to one hour, where a third press changes
    // nothing. Minus goes back by one.
    for (const Step step :
         {Step{Qt::Key_Plus, TimelineZoom::SixHours}, Step{Qt::Key_Plus, TimelineZoom::OneHour},
          Step{Qt::Key_Plus, TimelineZoom::OneHour}, Step{Qt::Key_Minus, TimelineZoom::SixHours}}) {
        QTest::keyClick(&f.view, step.key);
        EXPECT_EQ(f.view.zoom(), step.zoom);
        // nowX() has a value only while the line lies in the visible span, so this shows that
        // zooming kept it there.
        EXPECT_TRUE(f.geometry().nowX(f.now, Saturday).has_value()) << int(step.zoom);
    }
    // Scrolled away to the right, Home brings the line back.
    const int before = f.view.firstMinute();
    // At six hours, twelve presses are enough to move 13:30 out on the left, which the check of
    // nowX() below confirms.
    for (int i = 0; i < 12; ++i) QTest::keyClick(&f.view, Qt::Key_Right);
    EXPECT_GT(f.view.firstMinute(), before);
    EXPECT_FALSE(f.geometry().nowX(f.now, Saturday).has_value());
    QTest::keyClick(&f.view, Qt::Key_Home);
    EXPECT_TRUE(f.geometry().nowX(f.now, Saturday).has_value());
    // At a whole day there is nothing to scroll.
    QTest::keyClick(&f.view, Qt::Key_Minus);
    QTest::keyClick(&f.view, Qt::Key_Right);
    EXPECT_EQ(f.view.firstMinute(), 0);
}

TEST(TimelineView, PaintsOnlyTheRowsInView) {
    // Far more rows than fit on the screen, so asking for all of them would stand out clearly in
    // the count.
    std::vector<Broadcast> many(10'000, shortwave("Many", 600, 660));
    ChartFixture f(many);
    // The division drops a partly visible row; the two extra rows allow for one cut off at the top
    // and one at the bottom.
    const int visibleRows = f.view.viewport()->height() / f.geometry().rowHeight + 2;
    // Showing the view has already painted it, so the count starts over here.
    f.asked = 0;
    f.grab();
    // Guards the limit below: a count of 0 would also satisfy it, though nothing had been painted.
    EXPECT_GT(f.asked, 0);
    EXPECT_LE(f.asked, visibleRows);
    // Scrolled to the end, the last rows are the ones asked for.
    f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum());
    f.asked = 0;
    const QImage image = f.grab();
    EXPECT_LE(f.asked, visibleRows);
    const TimelineGeometry g = f.geometry();
    // At the end of the scroll range the lowest pixel must belong to the last row, 9'999 of
    // 10'000, with no empty space below it.
    EXPECT_EQ(g.rowAt(f.view.viewport()->height() - 1, 10'000), 9'999);
}

TEST(TimelineView, TheToolTipNamesStationFrequencyTimesDaysLanguageAndTarget) {
    ChartFixture f;
    EXPECT_EQ(f.view.toolTipOf(1), QStringLiteral("Night\n9420 kHz\n22:00\u201302:00 UTC\nDays: "
                                                  "1234567\nLanguage: English\nTarget: Europe"));
    // An empty days text reads as "every day", whereas an empty language drops its line
    // altogether.
    f.broadcasts[0].daysText.clear();
    f.broadcasts[0].language.clear();
    EXPECT_EQ(f.view.toolTipOf(0), QStringLiteral("Morning\n9420 kHz\n06:00\u201308:00 UTC\nDays: "
                                                  "every day\nTarget: Europe"));
}

namespace {

// A pane with one row, Morning from 06:00 to 08:00, and with its message boxes recorded so that a
// test can count them.
struct PaneFixture {
    MessageRecorder boxes;
    QStringListModel model{QStringList{QStringLiteral("Morning")}};
    QItemSelectionModel selection{&model};
    TimelinePane pane{RecordedMessages()};
    QTemporaryDir dir;

    PaneFixture() {
        pane.view()->setClock([] { return HalfPastOne; });
        pane.view()->setRows(&model, &selection,
                             [](const QModelIndex&) { return shortwave("Morning", 360, 480); });
        pane.resize(900, 300);
        pane.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }
    // Where the bar lies in a picture of that size.
    QPoint barAt(QSize size) const {
        // The geometry is that of the picture's size, not the screen's. 7 * 60 is the middle of
        // the bar, well away from its ends.
        const TimelineGeometry g = pane.view()->geometryFor(size);
        return QPoint(int(g.xOf(7 * 60)), g.rowTop(0) + 5);
    }
};

}  // namespace

// The second size differs from the one on screen, so the chart must be laid out anew for the
// picture; a scaled copy of the screen would put the bar elsewhere.
TEST(TimelinePicture, PngAndSvgAreWrittenWithTheBarsPixels) {
    PaneFixture f;
    const QColor sw = TimelineKindColour(TimelineKind::SW);
    for (const QSize size : {f.pane.view()->viewport()->size(), QSize(1600, 500)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QString png = f.dir.filePath(QStringLiteral("chart.png"));
        const QString svg = f.dir.filePath(QStringLiteral("chart.svg"));
        ASSERT_TRUE(f.pane.writePicture(png, size));
        // The same call writes either kind of file; only the ending of the name differs.
        ASSERT_TRUE(f.pane.writePicture(svg, size));
        EXPECT_EQ(f.boxes.count(), 0);
        const QImage image(png);
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.pixelColor(f.barAt(size)), sw);
        // The SVG drawn again shows the bar at the same place.
        QSvgRenderer renderer(svg);
        ASSERT_TRUE(renderer.isValid());
        // The view box equals the size asked for, so one SVG unit is one pixel and barAt() applies
        // to the redrawn image too.
        EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), size));
        QImage drawn(size, QImage::Format_RGB32);
        // A new QImage has undefined content, so it is filled before anything is drawn on it.
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        // The painter has to let go of the image before its pixels are read.
        painter.end();
        EXPECT_EQ(drawn.pixelColor(f.barAt(size)), sw);
    }
}

TEST(TimelinePicture, ExportAsksThenWritesAndAFailureIsToldOnce) {
    PaneFixture f;
    QSize offered;
    const QString path = f.dir.filePath(QStringLiteral("asked.png"));
    // The chooser is handed the chart's size on screen and answers with a path and a size, or with
    // nothing for a cancel.
    f.pane.setPictureChooser([&](QWidget*, QSize onScreen) {
        offered = onScreen;
        return TimelinePane::PictureTarget{path, onScreen};
    });
    f.pane.exportButton()->click();
    EXPECT_EQ(offered, f.pane.view()->viewport()->size());
    EXPECT_EQ(QImage(path).size(), offered);
    // Cancelled: nothing written, nothing said.
    f.pane.setPictureChooser([](QWidget*, QSize) { return std::nullopt; });
    // The picture from the first export has to go, or it would be taken for one written after the
    // cancel.
    QFile::remove(path);
    f.pane.exportButton()->click();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(f.boxes.count(), 0);
    // A folder that is not there: one box naming the file.
    const QString nowhere = f.dir.filePath(QStringLiteral("gone/chart.svg"));
    EXPECT_FALSE(f.pane.writePicture(nowhere, QSize(400, 200)));
    // No box had appeared until now, so a count of 1 means that this one failure was reported
    // exactly once.
    ASSERT_EQ(f.boxes.count(), 1);
    EXPECT_TRUE(f.boxes.lastText().contains(nowhere)) << f.boxes.lastText().toStdString();
}

// The link is tested both ways: first the boxes are changed and the chart is read, then the chart
// gets a key and the boxes are read.
TEST(TimelinePane, TheDayAndZoomBoxesAndTheChartFollowEachOther) {
    PaneFixture f;
    TimelineView* view = f.pane.view();
    EXPECT_EQ(f.pane.dayBox()->date(), Saturday);
    f.pane.dayBox()->setDate(Saturday.addDays(-1));
    EXPECT_EQ(view->day(), Saturday.addDays(-1));
    // The entry is found by its stored zoom value, so the order of the box's entries does not
    // matter.
    f.pane.zoomBox()->setCurrentIndex(f.pane.zoomBox()->findData(int(TimelineZoom::OneHour)));
    EXPECT_EQ(view->zoom(), TimelineZoom::OneHour);
    // Keys on the chart show in the boxes; Jump to Now comes back to today.
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_EQ(f.pane.zoomBox()->currentData().toInt(), int(TimelineZoom::SixHours));
    f.pane.nowButton()->click();
    EXPECT_EQ(f.pane.dayBox()->date(), Saturday);
    // The zoom is still six hours here, so the button must also have kept or brought 13:30 into
    // the visible span.
    EXPECT_TRUE(view->geometryFor(view->viewport()->size()).nowX(HalfPastOne, Saturday));
}

TEST(TimelineView, PointingAtARowShowsItsToolTip) {
    ChartFixture f;
    const TimelineGeometry g = f.geometry();
    const QPoint at(g.chartLeft + 30, g.rowTop(1) + 4);
    // The event is sent directly, which avoids waiting for the hover delay. It carries the point
    // twice, in the viewport's coordinates and in the screen's.
    QHelpEvent help(QEvent::ToolTip, at, f.view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(f.view.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), f.view.toolTipOf(1));
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Night\n")));
    // The tooltip is shared by the whole application, so it is hidden here and does not linger
    // into later tests.
    QToolTip::hideText();
}
