/*
 * Checks a table model over shortwave schedule entries and the filter proxy laid on it. Entries
 * come from a CSV fixture or from semicolon-separated text built in a test and reach the model
 * through setEntries; setMoment gives it the UTC minute from which it marks rows as on air. The
 * tests read the outcome back as cell texts, counts and signals, from the model itself or in the
 * proxy's order. Source rows keep file order, so a fixed row number names a fixed fixture line,
 * while a proxy row depends on the filter and sort in force. Moment and entries may be given in
 * either order.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTimeZone>

#include "schedule/ScheduleFilterProxy.h"
#include "schedule/shortwave/ShortwaveLanguages.h"
#include "schedule/shortwave/ShortwaveSchedule.h"
#include "schedule/shortwave/ShortwaveTableModel.h"
#include "support/TestFiles.h"

namespace {

// Saturday 13:30 UTC: Long Wave One, Voice Weekend (9420.0) and Weekend Wrap on air.
const QDateTime ShortwaveSaturdayAfternoon(QDate(2026, 12, 19), QTime(13, 30, 25), Qt::UTC);

// EXPECT is used because ASSERT needs a function that returns void. If the file does not open,
// readAll gives no bytes and the caller goes on with whatever an empty text parses to.
QVector<ShortwaveEntry> shortwaveFixture() {
    QFile file(TestDataPath("schedule/sked-t26.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ReadShortwaveSchedule(file.readAll()).entries;
}

// Reads through the base class, in the order of the rows as shown. The source model's column
// number serves for the proxy as well, so the proxy must keep the columns where they are.
QStringList shownStations(const QAbstractItemModel& model) {
    QStringList stations;
    for (int row = 0; row < model.rowCount(); ++row)
        stations << model.index(row, ShortwaveTableModel::Station).data().toString();
    return stations;
}

}  // namespace

TEST(ShortwaveTableModel, ShowsEveryLineWithItsMarkAndReason) {
    ShortwaveTableModel model;
    // Attached while the model is still empty, so that the reset made by setEntries is checked
    // too. Fatal mode ends the run at the first broken model rule.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setMoment(ShortwaveSaturdayAfternoon);
    model.setEntries(shortwaveFixture());
    // An ASSERT, because the checks below use fixed row numbers up to 10.
    ASSERT_EQ(model.rowCount(), 15);
    EXPECT_EQ(model.onAirCount(), 3);
    EXPECT_EQ(model.refusedCount(), 7);

    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers,
              (QStringList{"Frequency (kHz)", "Start (UTC)", "Stop (UTC)", "Days", "Station",
                           "Language", "Target", "Country", "Remarks", "On air", "Refused"}));
    QStringList row2;
    for (int c = 0; c < model.columnCount(); ++c) row2 << model.cellText(2, c);
    EXPECT_EQ(row2, (QStringList{"9420.0", "13:00", "14:00", "Sa,Su", "Voice Weekend", "GR (Greek)",
                                 "Eu", "GRC", "Avlis", "\u25CF", ""}));
    EXPECT_EQ(model.cellText(7, ShortwaveTableModel::Refusal), "frequency outside the AM ranges");
    EXPECT_EQ(model.cellText(10, ShortwaveTableModel::Refusal), "a time it cannot read");
    EXPECT_EQ(model.cellText(4, ShortwaveTableModel::Language), "-TS");
    EXPECT_EQ(model.index(7, ShortwaveTableModel::Refusal).data(Qt::ToolTipRole).toString(),
              "Line 9: frequency outside the AM ranges");
    EXPECT_EQ(model.index(0, 0).data(ShortwaveTableModel::LineRole).toInt(), 2);

    // The band does not depend on acceptance: row 7 is refused for its frequency and still counts
    // as LW, while row 8 falls in no band.
    const struct {
        int row;
        ScheduleBand band;
    } bands[] = {{0, ScheduleBand::LW}, {1, ScheduleBand::MW},   {2, ScheduleBand::SW},
                 {7, ScheduleBand::LW}, {8, ScheduleBand::None}, {9, ScheduleBand::SW}};
    for (const auto& b : bands) EXPECT_EQ(model.band(b.row), b.band) << b.row;
}

// ShortwaveOnAir judges one entry at one moment and serves as the reference; the model's stored
// marks must agree with it. The 10 times, 5 kinds of days and 3 date ranges make 150 entries,
// checked at 24 moments.
TEST(ShortwaveTableModel, MarksTheEntriesOnAirAsTheRuleDoes) {
    // Times within a day, over midnight, all day, empty and unreadable, on
    // every kind of Days, with dates and without.
    QString text =
        QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n");
    const char* const times[] = {"0000-2400", "2300-0100", "1300-1400", "1400-1300", "0100-0100",
                                 "1359-1400", "0000-0001", "2359-2400", "13-14",     "2500-0100"};
    const char* const days[] = {"", "Mo-Fr", "Sa,Su", "17", "irr"};
    // Each text fills both the Start and the Stop field, so the semicolon inside it is part of the
    // row; a lone one leaves both empty.
    const char* const dates[] = {";", "1101;0331", "0401;1031"};
    for (const char* time : times)
        for (const char* day : days)
            for (const char* date : dates)
                text += QStringLiteral("6070;%1;%2;X;S;E;Eu;;1;%3\n").arg(time, day, date);
    const ShortwaveEntries entries = ParseShortwaveText(text).entries;
    // Unreadable times such as 2500-0100 must still yield an entry, or the count would fall short
    // of 150.
    ASSERT_EQ(entries.size(), qsizetype(std::size(times) * std::size(days) * std::size(dates)));
    // A Saturday, a Monday and a Thursday. The last, 1 April, is the day after the range ending
    // 0331 and the first day of the one starting 0401.
    for (const QDate date : {QDate(2026, 12, 19), QDate(2026, 12, 21), QDate(2027, 4, 1)}) {
        // The times stand on both sides of the limits: for 1300-1400, 12:59 is before the start,
        // 13:00 is the first minute, 13:59 the last and 14:00 already past it.
        for (const QTime time : {QTime(0, 0), QTime(0, 30), QTime(12, 59), QTime(13, 0),
                                 QTime(13, 59), QTime(14, 0), QTime(23, 0), QTime(23, 59)}) {
            const QDateTime moment(date, time, Qt::UTC);
            // A new model for each moment, with the moment set first, so the marks tested are
            // those made by setEntries and not ones carried over from an earlier minute.
            ShortwaveTableModel model;
            model.setMoment(moment);
            model.setEntries(entries);
            int onAir = 0;
            for (int row = 0; row < model.rowCount(); ++row) {
                const bool expected = ShortwaveOnAir(model.line(row), moment);
                // The bool adds 0 or 1, giving a count to hold against the model's own total.
                onAir += expected;
                ASSERT_EQ(model.isOnAir(row), expected)
                    << moment.toString(Qt::ISODate).toStdString() << " line "
                    << model.line(row).lineNumber();
            }
            EXPECT_EQ(model.onAirCount(), onAir);
        }
    }
}

TEST(ShortwaveTableModel, MovesTheMarksWithTheMinuteOnly) {
    ShortwaveTableModel model;
    model.setEntries(shortwaveFixture());
    EXPECT_EQ(model.onAirCount(), 0);  // no moment yet
    EXPECT_TRUE(model.setMoment(ShortwaveSaturdayAfternoon));
    EXPECT_EQ(model.onAirCount(), 3);
    // The spy starts after the first marks are set, so it counts just the signals of the two later
    // calls.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // 13:30:25 plus 20 seconds is 13:30:45, the same minute, so setMoment returns false and no
    // view is told to repaint.
    EXPECT_FALSE(model.setMoment(ShortwaveSaturdayAfternoon.addSecs(20)));
    EXPECT_EQ(changed.size(), 0);
    // Monday 23:30: Medium Night (Mo-Fr 2300-0100) alone besides the all-day one.
    EXPECT_TRUE(model.setMoment(QDateTime(QDate(2026, 12, 21), QTime(23, 30), Qt::UTC)));
    EXPECT_EQ(model.onAirCount(), 2);
    // Row 1 comes on the air while rows 2 and 6 leave it, yet one signal covers the whole change.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_TRUE(model.isOnAir(0));
    EXPECT_TRUE(model.isOnAir(1));
    EXPECT_FALSE(model.isOnAir(2));
}

namespace {

// The proxy over the fixture's lines on Saturday afternoon, under Qt's model
// tester from before it takes the model.
class ShortwaveProxyOverFixture : public testing::Test {
protected:
    ShortwaveProxyOverFixture() {
        model.setMoment(ShortwaveSaturdayAfternoon);
        model.setEntries(shortwaveFixture());
        proxy.setScheduleModel(&model);
    }

    // The order of these members matters. The tester takes the proxy's address and so follows it;
    // destruction runs backwards, so the proxy goes before the model it reads from.
    ShortwaveTableModel model;
    ScheduleFilterProxy proxy;
    QAbstractItemModelTester tester{&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

}  // namespace

// A row must meet every condition that is set. An empty text and ScheduleBand::None set no
// condition: on air alone gives three stations, and adding SW drops Long Wave One.
TEST_F(ShortwaveProxyOverFixture, CombinesTextLanguageTargetBandAndOnAir) {
    const auto filter = [](const char* text, const char* language, const char* target,
                           ScheduleBand band, bool onAir) {
        return ScheduleFilter{QString::fromUtf8(text), QString::fromUtf8(language),
                              QString::fromUtf8(target), band, onAir};
    };
    // Stations are listed in file order, as no sort is set. The language is matched by its shown
    // text, "GR (Greek)"; the free text ignores case, so "avlis" finds the remark "Avlis", and it
    // also searches the refusal reasons.
    const struct {
        ScheduleFilter filter;
        QStringList stations;
    } cases[] = {
        {filter("", "", "", ScheduleBand::None, true),
         {"Long Wave One", "Voice Weekend", "Weekend Wrap"}},
        {filter("", "", "", ScheduleBand::SW, true), {"Voice Weekend", "Weekend Wrap"}},
        {filter("", "GR (Greek)", "", ScheduleBand::None, false),
         {"Voice Weekend", "Voice Weekend"}},
        {filter("", "D (German)", "", ScheduleBand::SW, true), {"Weekend Wrap"}},
        {filter("", "", "NAm", ScheduleBand::None, false), {"Numbers Radio", "Irregular Time"}},
        {filter("", "", "NAm", ScheduleBand::MW, false), {}},
        {filter("avlis", "", "", ScheduleBand::None, true), {"Voice Weekend"}},
        // The language's name is shown, so it is found too.
        {filter("mandarin", "", "", ScheduleBand::None, false), {"China; Radio"}},
        {filter("cannot read", "", "", ScheduleBand::None, false), {"Bad Time", "Bad Date"}},
        {filter("", "", "", ScheduleBand::LW, false), {"Long Wave One", "Too Low"}},
        {filter("", "", "", ScheduleBand::MW, false), {"Medium Night"}},
    };
    // One proxy runs through the whole list, so each filter must fully replace the one before,
    // even when rows come back after NAm with MW has left none.
    for (const auto& c : cases) {
        proxy.setFilter(c.filter);
        EXPECT_EQ(shownStations(proxy), c.stations)
            << c.filter.text.toStdString() << " " << c.filter.language.toStdString();
    }
}

// Compared as text, 15110 would come before 693 and 9420.0; by value the order is 693, 9420.0,
// 15110, hence C, b, a. Stations sort without regard to case, otherwise the capital C would come
// first.
TEST(ScheduleFilterProxy, SortsShortwaveNumbersByValueAndTimesByMinute) {
    ShortwaveTableModel model;
    model.setEntries(
        ParseShortwaveText(
            QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n"
                           "9420.0;2300-0100;;G;b;E;Eu;;1;;\n"
                           "693;0900-1000;;G;C;E;Eu;;1;;\n"
                           "15110;0000-0030;;G;a;E;Eu;;1;;\n"))
            .entries);
    ScheduleFilterProxy proxy;
    proxy.setScheduleModel(&model);
    const struct {
        int column;
        QStringList stations;
    } cases[] = {
        {ShortwaveTableModel::Frequency, {"C", "b", "a"}},
        {ShortwaveTableModel::Start, {"a", "C", "b"}},
        {ShortwaveTableModel::Stop, {"a", "b", "C"}},
        {ShortwaveTableModel::Station, {"a", "b", "C"}},
    };
    for (const auto& c : cases) {
        proxy.sort(c.column, Qt::AscendingOrder);
        EXPECT_EQ(shownStations(proxy), c.stations) << c.column;
    }
    // The list of distinct texts follows the same case-blind order, although the model itself
    // holds the rows as b, C, a.
    EXPECT_EQ(model.distinctTexts(ShortwaveTableModel::Station), (QStringList{"a", "b", "C"}));
}

TEST(ShortwaveTableModel, NamesEachRowsLanguageHoweverManyCodesThereAre) {
    // Short codes, long ones and none, and more distinct codes than a quick
    // table of short codes holds.
    QString text =
        QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n");
    // E and SWA appear twice, so a repeated code must get the same text again; the empty one
    // stands for a line without a language.
    QStringList codes = {"E", "HI", "SWA", "LONGER", "", "E", "SWA"};
    // Writes i as two letters and a digit, the fastest-changing letter first, so no code repeats:
    // 0 gives "aa0", 27 gives "bb0" and 1999 gives "xy2".
    for (int i = 0; i < 2000; ++i)
        codes << QString(QChar(u'a' + i % 26)) + QChar(u'a' + i / 26 % 26) + QChar(u'0' + i / 676);
    for (const QString& code : codes)
        text += QStringLiteral("6070;0100-0200;;X;S;%1;Eu;;1;;\n").arg(code);
    ShortwaveTableModel model;
    model.setEntries(ParseShortwaveText(text).entries);
    ASSERT_EQ(model.rowCount(), codes.size());
    for (int row = 0; row < codes.size(); ++row)
        ASSERT_EQ(model.languageText(row), ShortwaveLanguageText(codes[row])) << row;
    // Fixed texts back up the comparison above, which would also pass if both functions were wrong
    // in the same way. A code with no known name is shown as it stands.
    EXPECT_EQ(model.languageText(2), "SWA (Swahili)");
    EXPECT_EQ(model.languageText(3), "LONGER");
}

namespace {

// selectedRows reports a row when its whole width is selected, so callers must select with the
// Rows flag. The names are sorted because the order of a selection is not fixed.
QStringList selectedStations(const QItemSelectionModel& selection) {
    QStringList stations;
    for (const QModelIndex& row : selection.selectedRows(ShortwaveTableModel::Station))
        stations << row.data().toString();
    stations.sort();
    return stations;
}

// An invalid index gives an empty string, so a lost current row shows up as a plain mismatch.
QString shortwaveStationOf(const QModelIndex& index) {
    return index.siblingAtColumn(ShortwaveTableModel::Station).data().toString();
}

}  // namespace

TEST_F(ShortwaveProxyOverFixture, KeepsTheSelectionOfRowsStillShown) {
    proxy.sort(ShortwaveTableModel::Frequency, Qt::DescendingOrder);
    QItemSelectionModel selection(&proxy);
    // Starts afresh, since clear drops the current index along with the selection. Rows are found
    // by station name among those shown now, so a name the filter hides selects nothing.
    const auto select = [&](const QStringList& stations, const QString& current) {
        selection.clear();
        for (int row = 0; row < proxy.rowCount(); ++row) {
            const QModelIndex index = proxy.index(row, 0);
            if (stations.contains(shortwaveStationOf(index)))
                selection.select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            // NoUpdate moves the current index without touching the selection, which lets the two
            // be checked separately.
            if (shortwaveStationOf(index) == current)
                selection.setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        }
    };

    // Medium Night is off the air: the filter hides it and its selection.
    select({"Medium Night", "Weekend Wrap"}, "Weekend Wrap");
    ScheduleFilter onAir;
    onAir.onAirOnly = true;
    proxy.setFilter(onAir);
    EXPECT_EQ(shownStations(proxy),
              (QStringList{"Voice Weekend", "Weekend Wrap", "Long Wave One"}));
    EXPECT_EQ(selectedStations(selection), QStringList{"Weekend Wrap"});
    EXPECT_EQ(shortwaveStationOf(selection.currentIndex()), "Weekend Wrap");

    // At 14:30 Voice Weekend and Weekend Wrap have ended; Long Wave One stays.
    select({"Long Wave One", "Voice Weekend"}, "Long Wave One");
    // No new filter is set here: the change of minute alone must make the proxy drop the rows that
    // went off the air.
    EXPECT_TRUE(model.setMoment(ShortwaveSaturdayAfternoon.addSecs(3600)));
    EXPECT_EQ(shownStations(proxy), QStringList{"Long Wave One"});
    EXPECT_EQ(selectedStations(selection), QStringList{"Long Wave One"});
    EXPECT_EQ(shortwaveStationOf(selection.currentIndex()), "Long Wave One");
    // The surviving index must still lead to source row 0, not just show the right text.
    EXPECT_EQ(proxy.mapToSource(selection.currentIndex()).row(), 0);

    // A row hidden as the current one hands it on to a row still shown, as
    // in the DRM schedule's table.
    proxy.setFilter({});
    // Source row 1 is Medium Night, off the air at 14:30. It can become current because the empty
    // filter shows it; the next filter then hides it.
    selection.setCurrentIndex(proxy.mapFromSource(model.index(1, 0)),
                              QItemSelectionModel::NoUpdate);
    proxy.setFilter(onAir);
    ASSERT_TRUE(selection.currentIndex().isValid());
    EXPECT_EQ(shortwaveStationOf(selection.currentIndex()), "Long Wave One");
}

TEST_F(ShortwaveProxyOverFixture, PassesOnTheNewMarksOfTheRowsItShows) {
    proxy.sort(ShortwaveTableModel::Frequency, Qt::DescendingOrder);
    // The band is the sole condition. With onAirOnly false, a change of marks gives no reason to
    // hide or move a row.
    proxy.setFilter({{}, {}, {}, ScheduleBand::SW, false});
    const int rows = proxy.rowCount();
    // Plain indexes, not persistent ones: they can be used after the change because no row is
    // added, removed or moved.
    const QModelIndex voice = proxy.mapFromSource(model.index(2, 0));
    const QModelIndex wrap = proxy.mapFromSource(model.index(6, 0));
    ASSERT_TRUE(voice.isValid() && wrap.isValid());
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    QSignalSpy moved(&proxy, &QAbstractItemModel::layoutChanged);

    // 14:30: both have ended; they stay shown, and in their places.
    model.setMoment(ShortwaveSaturdayAfternoon.addSecs(3600));
    EXPECT_EQ(moved.size(), 0);
    EXPECT_EQ(proxy.rowCount(), rows);
    ASSERT_EQ(changed.size(), 1);
    // The signal's first two arguments are the corners of the changed area. It may take in
    // unchanged rows between the two stations, but must stay within the On air column.
    const QModelIndex top = changed[0][0].value<QModelIndex>();
    const QModelIndex bottom = changed[0][1].value<QModelIndex>();
    EXPECT_EQ(top.column(), ShortwaveTableModel::OnAir);
    EXPECT_EQ(bottom.column(), ShortwaveTableModel::OnAir);
    for (const QModelIndex& row : {voice, wrap}) {
        EXPECT_TRUE(top.row() <= row.row() && row.row() <= bottom.row()) << row.row();
        EXPECT_EQ(row.siblingAtColumn(ShortwaveTableModel::OnAir).data().toString(), "");
    }
}

TEST_F(ShortwaveProxyOverFixture, KeepsItsSortThroughFiltersAndNewEntries) {
    const auto shownColumn = [&](int column) {
        QStringList texts;
        for (int row = 0; row < proxy.rowCount(); ++row)
            texts << proxy.index(row, column).data().toString();
        return texts;
    };

    proxy.sort(ShortwaveTableModel::Frequency, Qt::AscendingOrder);
    ScheduleFilter target;
    target.target = QStringLiteral("NAm");
    proxy.setFilter(target);
    EXPECT_EQ(shownStations(proxy), (QStringList{"Irregular Time", "Numbers Radio"}));
    // New entries reset the model; the proxy has to apply both its filter and its sort to them
    // unasked.
    model.setEntries(shortwaveFixture());
    EXPECT_EQ(shownStations(proxy), (QStringList{"Irregular Time", "Numbers Radio"}));
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        // Sorting by frequency first gives column -1 an order to undo. File order then returns
        // whichever direction is passed with it.
        proxy.sort(ShortwaveTableModel::Frequency, Qt::AscendingOrder);
        proxy.sort(-1, order);
        EXPECT_EQ(shownStations(proxy), (QStringList{"Numbers Radio", "Irregular Time"})) << order;
    }

    // 9420.0 and 9420 are the same frequency: both ways they stay in file order.
    ScheduleFilter greek;
    greek.language = QStringLiteral("GR (Greek)");
    proxy.setFilter(greek);
    // Reversing the ascending result would put 08:00 first in the descending pass, so ties must be
    // kept in file order in both directions.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        proxy.sort(ShortwaveTableModel::Frequency, order);
        EXPECT_EQ(shownColumn(ShortwaveTableModel::Start), (QStringList{"13:00", "08:00"}))
            << order;
    }
    proxy.sort(ShortwaveTableModel::Start, Qt::AscendingOrder);
    EXPECT_EQ(shownColumn(ShortwaveTableModel::Start), (QStringList{"08:00", "13:00"}));
    // The column titles stand while no row is shown.
    proxy.setFilter({QStringLiteral("no such text"), {}, {}, ScheduleBand::None, false});
    EXPECT_EQ(proxy.rowCount(), 0);
    EXPECT_EQ(proxy.headerData(ShortwaveTableModel::Station, Qt::Horizontal).toString(), "Station");
}
