/*
 * Checks the schedule table as a stack: a model holding seven sample rows and a proxy that filters
 * and sorts them. BrowseModels joins the two, sets a fixed moment and loads the rows, while Qt's
 * model testers watch both. The tests then change the filter, the sort column or the moment and
 * read back what is visible, often through the Programme column, since its texts differ for each
 * sample row. Expected lists and row numbers follow the order of the sample, so a change there
 * moves the expectations of several tests.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "schedule/ScheduleBrowserTexts.h"
#include "schedule/ScheduleFilterProxy.h"
#include "schedule/ScheduleTableModel.h"

namespace {

// Wednesday 12:30 UTC.
const UtcMoment WednesdayNoon{3, 12 * 60 + 30};

QVector<BrowseEntry> browseSample() {
    return {
        {.time = "1200-1300",
         .frequency = "5875",
         .target = "Europe",
         .language = "English",
         .programme = "Alpha",
         .site = "Hoerby",
         .power = "100"},
        {.time = "1200-1300",
         .frequency = "1593",
         .target = "Europe",
         .language = "German",
         .programme = "beta",
         .site = "Langenberg",
         .power = "10"},
        {.time = "1200-1300",
         .frequency = "177",
         .target = "Central Europe",
         .language = "German",
         .programme = "\u00c9cho",
         .site = "Zehlendorf",
         .power = "200"},
        {.time = "0600-0700",
         .frequency = "7325",
         .target = "Asia",
         .language = "English",
         .programme = "Delta",
         .site = "Kashi",
         .power = "500"},
        {.time = "2200-1800",
         .days = "0010000",
         .frequency = "9670",
         .target = "Asia",
         .language = "Chinese",
         .programme = "echo",
         .site = "Kashi",
         .power = "250"},
        {.time = "1200-1300",
         .frequency = "30001",
         .target = "Europe",
         .language = "English",
         .programme = "Foxtrot",
         .site = "Nowhere",
         .power = "1"},
        {.time = "1200-1300",
         .frequency = "400",
         .target = "Europe",
         .language = "English",
         .programme = "Gap",
         .site = "Nowhere",
         .power = "1"},
    };
}

// Reads the display text through the proxy, so the list shows both which rows pass the filter and
// how they are sorted.
QStringList programmesShown(const ScheduleFilterProxy& proxy) {
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row)
        names << proxy.index(row, ScheduleTableModel::Programme).data().toString();
    return names;
}

// The testers hold pointers to the two models, so they are declared after them: members are
// destroyed in reverse order, and the testers go before what they watch. In Fatal mode a broken
// model rule aborts the whole run rather than failing one test.
struct BrowseModels {
    ScheduleTableModel model;
    ScheduleFilterProxy proxy;
    QAbstractItemModelTester modelTester{&model,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester proxyTester{&proxy,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};

    explicit BrowseModels(const QVector<BrowseEntry>& entries) {
        // A fixed locale keeps the sort order independent of the machine's settings. The entries
        // are loaded last, with the proxy attached and both testers built, so the load itself is
        // checked too.
        model.setCollationLocale(QLocale(QLocale::English));
        model.setMoment(WednesdayNoon);
        proxy.setScheduleModel(&model);
        model.setEntries(BrowseEntriesOf(entries));
    }
};

}  // namespace

TEST(ScheduleTableModel, CellsMarksAndBands) {
    BrowseModels m(browseSample());
    const ScheduleTableModel& model = m.model;
    ASSERT_EQ(model.rowCount(), 7);
    ASSERT_EQ(model.columnCount(), ScheduleTableModel::ColumnCount);
    const QStringList headers = [&] {
        QStringList h;
        for (int c = 0; c < model.columnCount(); ++c)
            h << model.headerData(c, Qt::Horizontal).toString();
        return h;
    }();
    EXPECT_EQ(headers,
              (QStringList{"On air", "Programme", "Frequency (kHz)", "Start (UTC)", "Stop (UTC)",
                           "Days", "Target", "Language", "Site", "Country", "Power", "Refused"}));
    // In row 4 the time 2200-1800 is split into 22:00 and 18:00, and the last column gives a
    // reason although the row is on air.
    QStringList row4;
    for (int c = 0; c < model.columnCount(); ++c) row4 << model.cellText(4, c);
    EXPECT_EQ(row4, (QStringList{"\u25CF", "echo", "9670", "22:00", "18:00", "0010000", "Asia",
                                 "Chinese", "Kashi", "Country", "250", "runs over midnight"}));
    EXPECT_EQ(model.index(4, ScheduleTableModel::OnAir).data(ScheduleTableModel::OnAirRole), true);
    EXPECT_EQ(model.index(4, 0).data(ScheduleTableModel::FileIndexRole), 4);
    // Days and Power as shown: the days' letters, the unit; the file's value
    // in the tooltip.
    EXPECT_EQ(model.index(4, ScheduleTableModel::Days).data(Qt::ToolTipRole), "0010000: Tue");
    EXPECT_EQ(model.index(0, ScheduleTableModel::Days).data(Qt::ToolTipRole),
              "1111111: Sun Mon Tue Wed Thu Fri Sat");

    std::vector<bool> onAir;
    std::vector<ScheduleBand> bands;
    for (int row = 0; row < model.rowCount(); ++row) {
        onAir.push_back(model.isOnAir(row));
        bands.push_back(model.band(row));
    }
    // echo started on Tuesday 22:00 and runs to 18:00 on Wednesday.
    EXPECT_EQ(onAir, (std::vector<bool>{true, true, true, false, true, true, true}));
    // At Wednesday 12:30 just Delta, 06:00-07:00, is off the air, which leaves six of seven.
    EXPECT_EQ(model.onAirCount(), 6);
    // 30001 and 400 kHz fall in no band, yet both rows are on air above: the band plays no part in
    // that.
    EXPECT_EQ(bands, (std::vector<ScheduleBand>{
                         ScheduleBand::SW, ScheduleBand::MW, ScheduleBand::LW, ScheduleBand::SW,
                         ScheduleBand::SW, ScheduleBand::None, ScheduleBand::None}));
    EXPECT_EQ(model.distinctTexts(ScheduleTableModel::Language),
              (QStringList{"Chinese", "English", "German"}));
    EXPECT_EQ(model.distinctTexts(ScheduleTableModel::Target),
              (QStringList{"Asia", "Central Europe", "Europe"}));
}

TEST(ScheduleFilterProxy, FiltersCombine) {
    BrowseModels m(browseSample());
    const struct {
        const char* name;
        ScheduleFilter filter;
        QStringList shown;
    } cases[] = {
        {"none", {}, {"Alpha", "beta", "\u00c9cho", "Delta", "echo", "Foxtrot", "Gap"}},
        {"text in any column, case ignored", {.text = "KASHI"}, {"Delta", "echo"}},
        {"text in the reason column", {.text = "midnight"}, {"echo"}},
        {"text in the start", {.text = "06:00"}, {"Delta"}},
        {"language", {.language = "German"}, {"beta", "\u00c9cho"}},
        {"target is the whole value", {.target = "Europe"}, {"Alpha", "beta", "Foxtrot", "Gap"}},
        {"band LW", {.band = ScheduleBand::LW}, {"\u00c9cho"}},
        {"band MW", {.band = ScheduleBand::MW}, {"beta"}},
        {"band SW", {.band = ScheduleBand::SW}, {"Alpha", "Delta", "echo"}},
        {"on air", {.onAirOnly = true}, {"Alpha", "beta", "\u00c9cho", "echo", "Foxtrot", "Gap"}},
        {"on air, SW", {.band = ScheduleBand::SW, .onAirOnly = true}, {"Alpha", "echo"}},
        {"English, Europe, on air",
         {.language = "English", .target = "Europe", .onAirOnly = true},
         {"Alpha", "Foxtrot", "Gap"}},
        {"text, language and band",
         {.text = "o", .language = "English", .band = ScheduleBand::SW},
         {"Alpha", "Delta"}},
        {"nothing matches", {.text = "Hoerby", .language = "German"}, {}},
    };
    // One proxy serves all the cases, so each also checks that setFilter replaces the former
    // filter as a whole. Conditions are joined by "and": SW alone leaves Alpha, Delta and echo,
    // and adding on air drops Delta. A target must match in full, so "Europe" leaves out Central
    // Europe, while the free text may match part of a cell.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m.proxy.setFilter(c.filter);
        EXPECT_EQ(programmesShown(m.proxy), c.shown);
    }
}

TEST(ScheduleFilterProxy, OnAirFilterFollowsTheClock) {
    BrowseModels m(browseSample());
    m.proxy.setFilter({.onAirOnly = true});
    m.proxy.sort(ScheduleTableModel::Programme);
    EXPECT_EQ(programmesShown(m.proxy),
              (QStringList{"Alpha", "beta", "echo", "\u00c9cho", "Foxtrot", "Gap"}));
    // From here only the model's moment changes; the proxy must drop and admit rows on its own and
    // keep them sorted. At 06:15 Delta is within 06:00-07:00, and echo still runs from Tuesday.
    m.model.setMoment({3, 6 * 60 + 15});  // Wednesday 06:15
    EXPECT_EQ(programmesShown(m.proxy), (QStringList{"Delta", "echo"}));
    // A stop time is exclusive: at 18:00 sharp the broadcast is over. A start is inclusive, as the
    // Tuesday 22:00 step below shows.
    m.model.setMoment({3, 18 * 60});  // echo stops at 18:00
    EXPECT_EQ(programmesShown(m.proxy), QStringList{});
    EXPECT_EQ(m.model.onAirCount(), 0);
    m.model.setMoment({2, 22 * 60});  // Tuesday 22:00, echo starts
    EXPECT_EQ(programmesShown(m.proxy), QStringList{"echo"});
    EXPECT_EQ(m.model.onAirCount(), 1);
}

TEST(ScheduleFilterProxy, SortsByAnyColumn) {
    BrowseModels m(browseSample());
    // Frequency sorts as a number: by text, 1593 would come before 177 and 30001 before 400. In
    // the descending Refusal case the rows after Foxtrot tie and follow in file order, not
    // reversed, so ties keep their order in both directions.
    const struct {
        int column;
        Qt::SortOrder order;
        QStringList shown;
    } cases[] = {
        // Collation: letter case and accents are secondary, not code-unit order.
        {ScheduleTableModel::Programme,
         Qt::AscendingOrder,
         {"Alpha", "beta", "Delta", "echo", "\u00c9cho", "Foxtrot", "Gap"}},
        {ScheduleTableModel::Frequency,
         Qt::AscendingOrder,
         {"\u00c9cho", "Gap", "beta", "Alpha", "Delta", "echo", "Foxtrot"}},
        {ScheduleTableModel::Frequency,
         Qt::DescendingOrder,
         {"Foxtrot", "echo", "Delta", "Alpha", "beta", "Gap", "\u00c9cho"}},
        // Equal keys keep the order they had.
        {ScheduleTableModel::Start,
         Qt::AscendingOrder,
         {"Delta", "Alpha", "beta", "\u00c9cho", "Foxtrot", "Gap", "echo"}},
        {ScheduleTableModel::Power,
         Qt::AscendingOrder,
         {"Foxtrot", "Gap", "beta", "Alpha", "\u00c9cho", "echo", "Delta"}},
        {ScheduleTableModel::OnAir,
         Qt::AscendingOrder,
         {"Delta", "Alpha", "beta", "\u00c9cho", "echo", "Foxtrot", "Gap"}},
        {ScheduleTableModel::Refusal,
         Qt::DescendingOrder,
         {"echo", "Foxtrot", "Alpha", "beta", "\u00c9cho", "Delta", "Gap"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        m.proxy.sort(-1);
        m.proxy.sort(c.column, c.order);
        EXPECT_EQ(programmesShown(m.proxy), c.shown);
    }
}

TEST(ScheduleTableModel, DaysAsLettersAndPowerInKilowatts) {
    struct Case {
        QString days;
        QString power;
        QString shownDays;
        QString daysTip;
        QString shownPower;
    };
    // The seven places of the day text run from Sunday to Saturday. Both 1 and x mark a day, and 0
    // and - leave it out: -1-x--- is Monday and Wednesday. Power gets its unit when it is a
    // number, zero included; n/a and an empty text stay as they are.
    const Case cases[] = {
        {"1111111", "100", "SMTWTFS", "1111111: Sun Mon Tue Wed Thu Fri Sat", "100 kW"},
        {"0000011", "2.5", "-----FS", "0000011: Fri Sat", "2.5 kW"},
        {"0111110", "n/a", "-MTWTF-", "0111110: Mon Tue Wed Thu Fri", "n/a"},
        {"0000000", "", "-------", "0000000: No day", ""},
        {"-1-x---", "0", "-M-W---", "-1-x---: Mon Wed", "0 kW"},
    };
    QVector<BrowseEntry> entries;
    for (const Case& c : cases) entries.append({.days = c.days, .power = c.power});
    BrowseModels m(entries);
    // A hard stop, since the loop uses the row as an index into cases. The entries carry neither
    // time nor frequency, and still each must give a row.
    ASSERT_EQ(m.model.rowCount(), int(std::size(cases)));
    for (int row = 0; row < m.model.rowCount(); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.days.toStdString());
        const QModelIndex days = m.model.index(row, ScheduleTableModel::Days);
        const QModelIndex power = m.model.index(row, ScheduleTableModel::Power);
        EXPECT_EQ(days.data().toString(), c.shownDays);
        EXPECT_EQ(days.data(Qt::ToolTipRole).toString(), c.daysTip);
        EXPECT_EQ(power.data().toString(), c.shownPower);
        // Search and sorting keep to the file's own texts.
        EXPECT_EQ(m.model.cellText(row, ScheduleTableModel::Days), c.days);
        EXPECT_EQ(m.model.cellText(row, ScheduleTableModel::Power), c.power);
    }
}

TEST(ScheduleTableModel, NumbersAndTheirHeadersAlignRight) {
    BrowseModels m(browseSample());
    for (int column = 0; column < ScheduleTableModel::ColumnCount; ++column) {
        SCOPED_TRACE(column);
        const bool number =
            column == ScheduleTableModel::Frequency || column == ScheduleTableModel::Power;
        const auto cell =
            m.model.index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        const auto header = m.model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole)
                                .value<Qt::Alignment>();
        // Testing the one bit leaves the vertical alignment free. A role that returns nothing
        // converts to no flags, so it passes for a text column and fails for a number.
        EXPECT_EQ(bool(cell & Qt::AlignRight), number);
        EXPECT_EQ(bool(header & Qt::AlignRight), number);
    }
}
