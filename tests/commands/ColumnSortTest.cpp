/*
 * Tests sorting of station lists by a click on a column header. SortByColumnClick takes the list,
 * a SortDirection and a section number; it sorts whole rows in the direction the list's flag gives
 * and flips the flag, so clicks alternate between descending and ascending. LookUpSortKey tells
 * per list and column key whether texts or numbers are compared. SortListByColumn does one sort
 * with direction, comparison and locale given directly, which the locale tests use to leave the
 * flag out.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCollator>
#include <QItemSelectionModel>
#include <algorithm>

#include "commands/ColumnSort.h"
#include "model/StationList.h"

namespace {

void fill(StationList& list, const QVector<StationRecord>& rows) {
    list.removeAll();
    list.appendRecords(rows);
}

QStringList column(const StationList& list, int c) {
    QStringList out;
    for (const auto& r : list.records()) out << r.cell(c);
    return out;
}

// Sorting may only reorder whole rows.
void expectSameRows(QVector<StationRecord> before, QVector<StationRecord> after) {
    const auto less = [](const StationRecord& a, const StationRecord& b) {
        return a.cells < b.cells;
    };
    // Both copies are put in the same order by all their cells and then compared, so a lost,
    // doubled or mixed-up row shows, while the order the sort gave plays no part. The parameters
    // are values, so the caller's rows stay as they are.
    std::sort(before.begin(), before.end(), less);
    std::sort(after.begin(), after.end(), less);
    EXPECT_EQ(before, after);
}

// Looks the section up by the header's key on a new, empty list of that kind, as the headers do
// not depend on rows. An unknown key gives -1.
int section(ListKind kind, const char* key) {
    StationList list(kind);
    for (int i = 0; i < list.columnCount(); ++i)
        if (list.headerData(i, Qt::Horizontal, StationList::ColumnKeyRole).toString() == key)
            return i;
    return -1;
}

}  // namespace

TEST(ColumnSort, SortKeysPerListAndColumn) {
    using C = SortComparison;
    const struct {
        ListKind kind;
        const char* key;
        int column;
        int columns;
        C comparison;
    } known[] = {
        {ListKind::DRM, "PROG", 0, 4, C::Text},       {ListKind::DRM, "FREQ", 1, 4, C::Numeric},
        {ListKind::DRM, "TIME", 2, 4, C::Text},       {ListKind::DRM, "TARG", 3, 4, C::Text},
        {ListKind::AM, "PROG", 0, 3, C::Text},        {ListKind::AM, "FREQ", 1, 3, C::Numeric},
        {ListKind::AM, "BAND", 2, 3, C::Text},        {ListKind::FM, "PROG", 0, 3, C::Text},
        {ListKind::FM, "FREQ", 1, 3, C::Numeric},     {ListKind::FM, "BAND", 2, 3, C::Text},
        {ListKind::Favourite, "PROG", 0, 3, C::Text}, {ListKind::Favourite, "FREQ", 1, 3, C::Text},
        {ListKind::Favourite, "SYST", 2, 3, C::Text},
    };
    for (const auto& k : known) {
        const auto key = LookUpSortKey(k.kind, k.key);
        ASSERT_TRUE(key.has_value()) << k.key;
        EXPECT_EQ(key->column, k.column) << k.key;
        EXPECT_EQ(key->columnCount, k.columns) << k.key;
        EXPECT_EQ(key->comparison, k.comparison) << k.key;
    }
    // Keys are case-sensitive and belong to a list: BAND exists for AM and FM but not for DRM,
    // which has TIME and TARG, or for favourites, which have SYST.
    const std::pair<ListKind, const char*> unknown[] = {
        {ListKind::DRM, "prog"}, {ListKind::DRM, "BAND"},       {ListKind::AM, "TIME"},
        {ListKind::FM, "SYST"},  {ListKind::Favourite, "BAND"}, {ListKind::AM, ""}};
    for (const auto& [kind, key] : unknown) EXPECT_FALSE(LookUpSortKey(kind, key)) << key;
}

TEST(ColumnSort, FirstClickSortsDescendingThenAscendingWithTextsUnchanged) {
    StationList fm(ListKind::FM);
    // With Fatal the tester aborts the run when the model breaks the rules of Qt's item models, so
    // what the list signals during a sort is checked too.
    QAbstractItemModelTester tester(&fm, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QVector<StationRecord> rows = {
        {"B", "98.50", "VHF"}, {"A", "87.5", "VHF"}, {"C", "108.0", "VHF"}, {"D", "100", "VHF"}};
    fill(fm, rows);
    SortDirection directions;
    const int freq = section(ListKind::FM, "FREQ");

    // The flag starts at 0, which means descending, and a click turns it to 1. Compared as text,
    // 98.50 would come before 108.0 in this order; by value 108.0 leads. The final zero in 98.50
    // shows that cells are moved and not rewritten.
    SortByColumnClick(fm, directions, freq);
    EXPECT_EQ(column(fm, Col::FREQ), QStringList({"108.0", "100", "98.50", "87.5"}));
    EXPECT_EQ(column(fm, Col::PROG), QStringList({"C", "D", "B", "A"}));
    EXPECT_EQ(directions.value(ListKind::FM), 1);

    SortByColumnClick(fm, directions, freq);
    EXPECT_EQ(column(fm, Col::FREQ), QStringList({"87.5", "98.50", "100", "108.0"}));
    EXPECT_EQ(directions.value(ListKind::FM), 0);
    expectSameRows(rows, fm.records());
}

TEST(ColumnSort, NumericFrequencyOnStationListsTextOnFavourites) {
    // By value 999 comes before 1000, which text order would turn round. The cell none counts as 0
    // and comes first, and 1e3 counts as 1000, below 6095. Favourites mix kHz and MHz in one
    // column and compare as text, so 98.5  MHz comes last, behind 5875  kHz.
    const struct {
        const char* name;
        ListKind kind;
        QVector<StationRecord> rows;
        QStringList ascending;
    } cases[] = {
        {"AM by value",
         ListKind::AM,
         {{"a", "1000", "MW"}, {"b", "999", "MW"}, {"c", "9999", "SW"}, {"d", "153", "LW"}},
         {"153", "999", "1000", "9999"}},
        {"DRM by value, no number counts 0",
         ListKind::DRM,
         {{"a", "6095", "t", "x"}, {"b", "none", "t", "x"}, {"c", "1e3", "t", "x"}},
         {"none", "1e3", "6095"}},
        {"favourites as text",
         ListKind::Favourite,
         {{"a", "98.5  MHz", "FM"}, {"b", "1296  kHz", "AM"}, {"c", "5875  kHz", "DRM"}},
         {"1296  kHz", "5875  kHz", "98.5  MHz"}},
    };
    for (const auto& c : cases) {
        StationList list(c.kind);
        fill(list, c.rows);
        SortDirection directions;
        directions.flip(c.kind);  // the next click sorts ascending
        SortByColumnClick(list, directions, section(c.kind, "FREQ"));
        EXPECT_EQ(column(list, Col::FREQ), c.ascending) << c.name;
        expectSameRows(c.rows, list.records());
    }
}

TEST(ColumnSort, OneFlagPerListSharedByItsColumns) {
    StationList drm(ListKind::DRM);
    StationList am(ListKind::AM);
    fill(drm, {{"x", "7310", "09:00-10:00", "B"},
               {"y", "3995", "06:00-07:00", "C"},
               {"z", "6095", "23:00-24:00", "A"}});
    fill(am, {{"p", "531", "MW"}, {"q", "1296", "MW"}});
    // Three clicks on DRM go descending, ascending, descending although each is on another column,
    // and leave the flag at 1. The AM click in between starts descending by its own flag, and FM,
    // never clicked, stays at 0.
    SortDirection directions;

    SortByColumnClick(drm, directions, section(ListKind::DRM, "FREQ"));
    EXPECT_EQ(column(drm, Col::FREQ), QStringList({"7310", "6095", "3995"}));
    SortByColumnClick(am, directions, section(ListKind::AM, "FREQ"));
    EXPECT_EQ(column(am, Col::FREQ), QStringList({"1296", "531"}));
    SortByColumnClick(drm, directions, section(ListKind::DRM, "TIME"));
    EXPECT_EQ(column(drm, Col::TIME), QStringList({"06:00-07:00", "09:00-10:00", "23:00-24:00"}));
    // Whole rows move: the target travels with its time.
    EXPECT_EQ(column(drm, Col::TARG), QStringList({"C", "B", "A"}));
    SortByColumnClick(drm, directions, section(ListKind::DRM, "TARG"));
    EXPECT_EQ(column(drm, Col::TARG), QStringList({"C", "B", "A"}));
    EXPECT_EQ(directions.value(ListKind::DRM), 1);
    EXPECT_EQ(directions.value(ListKind::AM), 1);
    EXPECT_EQ(directions.value(ListKind::FM), 0);
}

TEST(ColumnSort, ClicksOnEmptyOrUnknownColumnsStillFlip) {
    StationList fav(ListKind::Favourite);
    SortDirection directions;
    SortByColumnClick(fav, directions, section(ListKind::Favourite, "PROG"));
    EXPECT_EQ(fav.count(), 0);
    EXPECT_EQ(directions.value(ListKind::Favourite), 1);

    fill(fav, {{"b", "1  kHz", "AM"}, {"a", "2  kHz", "AM"}, {"c", "3  kHz", "AM"}});
    SortByColumnClick(fav, directions, 7);  // no such header: flips, sorts nothing
    EXPECT_EQ(column(fav, Col::PROG), QStringList({"b", "a", "c"}));
    EXPECT_EQ(directions.value(ListKind::Favourite), 0);
    // Two clicks that sorted nothing have brought the flag from 0 to 1 and back to 0, so this one
    // is descending. Had just one of them failed to flip, the order would be a, b, c.
    SortByColumnClick(fav, directions, section(ListKind::Favourite, "PROG"));
    EXPECT_EQ(column(fav, Col::PROG), QStringList({"c", "b", "a"}));
}

TEST(ColumnSort, OneRowListIsUnchanged) {
    StationList am(ListKind::AM);
    const StationRecord only("Solo", "0999", "MW");
    fill(am, {only});
    SortDirection directions;
    // The four clicks alternate in direction. The cell 0999 must keep its leading zero although
    // FREQ is compared as a number.
    for (const char* key : {"PROG", "FREQ", "BAND", "FREQ"}) {
        SortByColumnClick(am, directions, section(ListKind::AM, key));
        ASSERT_EQ(am.count(), 1);
        EXPECT_EQ(am.record(0), only);
    }
}

TEST(ColumnSort, TextIgnoresLetterCaseInEveryLocale) {
    for (const char* localeName : {"C", "en_US", "de_DE", "zh_CN"}) {
        const QLocale locale(localeName);
        StationList am(ListKind::AM);
        fill(am, {{"charlie", "1", "MW"},
                  {"Delta", "2", "MW"},
                  {"bravo", "3", "MW"},
                  {"Alpha", "4", "MW"}});
        SortListByColumn(am, Col::PROG, 3, Qt::AscendingOrder, SortComparison::Text, locale);
        // By code units Delta would come before bravo, since capitals precede small letters; the
        // order must ignore case even in the C locale.
        EXPECT_EQ(column(am, Col::PROG), QStringList({"Alpha", "bravo", "charlie", "Delta"}))
            << localeName;

        // Names that differ only in case are equal: both come before ABD, in either order.
        fill(am, {{"ABD", "1", "MW"}, {"abc", "2", "MW"}, {"ABC", "3", "MW"}});
        SortListByColumn(am, Col::PROG, 3, Qt::AscendingOrder, SortComparison::Text, locale);
        // The order of equal names is left open, so the two are sorted here before the comparison;
        // this sort is case-sensitive and puts ABC before abc.
        QStringList firstTwo = column(am, Col::PROG).mid(0, 2);
        firstTwo.sort();
        EXPECT_EQ(firstTwo, QStringList({"ABC", "abc"})) << localeName;
        EXPECT_EQ(am.text(2, Col::PROG), "ABD") << localeName;
    }
}

TEST(ColumnSort, ChineseNamesFollowTheLocaleNotCodeUnits) {
    // Pinyin order: bei, guang, shang; code units put shang (U+4E0A) first.
    StationList fm(ListKind::FM);
    fill(fm, {{QString::fromUtf8("上海"), "1", "VHF"},
              {QString::fromUtf8("北京"), "2", "VHF"},
              {QString::fromUtf8("广州"), "3", "VHF"}});
    SortListByColumn(fm, Col::PROG, 3, Qt::AscendingOrder, SortComparison::Text, QLocale("zh_CN"));
    EXPECT_EQ(column(fm, Col::PROG),
              QStringList({QString::fromUtf8("北京"), QString::fromUtf8("广州"),
                           QString::fromUtf8("上海")}));
}

TEST(ColumnSort, SelectionStaysAtItsRowPosition) {
    StationList am(ListKind::AM);
    fill(
        am,
        {{"e", "5", "MW"}, {"d", "4", "MW"}, {"c", "3", "MW"}, {"b", "2", "MW"}, {"a", "1", "MW"}});
    QItemSelectionModel selection(&am);
    selection.select(am.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection.select(am.index(4, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    SortDirection directions;
    directions.flip(ListKind::AM);
    SortByColumnClick(am, directions, section(ListKind::AM, "PROG"));
    EXPECT_EQ(column(am, Col::PROG), QStringList({"a", "b", "c", "d", "e"}));
    QList<int> rows;
    for (const QModelIndex& index : selection.selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    // The selected positions stay while the rows under them change: row 2 holds c before and
    // after, but row 4 held a and now holds e.
    EXPECT_EQ(rows, QList<int>({2, 4}));
}

TEST(ColumnSort, ManyEqualKeysKeepEveryRow) {
    StationList fm(ListKind::FM);
    QVector<StationRecord> rows;
    // Only seven frequencies occur, 87.5 to 93.5, each on more than 700 rows, and all bands are
    // equal. A comparison that is not consistent on ties could lose or repeat rows here.
    for (int i = 0; i < 5000; ++i)
        rows.append(StationRecord(QString::number(i), QString::number(87.5 + (i % 7)), "VHF"));
    fill(fm, rows);
    SortDirection directions;
    SortByColumnClick(fm, directions, section(ListKind::FM, "BAND"));
    expectSameRows(rows, fm.records());
    SortByColumnClick(fm, directions, section(ListKind::FM, "FREQ"));
    expectSameRows(rows, fm.records());
    EXPECT_TRUE(std::is_sorted(fm.records().begin(), fm.records().end(),
                               [](const StationRecord& a, const StationRecord& b) {
                                   return a.cell(Col::FREQ).toDouble() <
                                          b.cell(Col::FREQ).toDouble();
                               }));
}

TEST(ColumnSort, LargeListsFollowTheCollatorWithRepeatedOrDistinctTexts) {
    // Repeated texts share keys; mostly distinct ones get a key per row. Both
    // must give the collator's own order, descending included.
    const QStringList pool = {"mw", "MW", "Sw", "LW", "sw", "VHF", "vhf", "Mw"};
    QVector<StationRecord> repeated, distinct;
    // 7 shares no factor with the pool's 8 entries, so all of them come up. 389 shares none with
    // 700, so i * 389 % 700 takes every number from 0 to 699 once, and the distinct names arrive
    // out of order.
    for (int i = 0; i < 700; ++i) {
        repeated.append(StationRecord(pool[(i * 7) % pool.size()], "1", "MW"));
        distinct.append(StationRecord(
            QStringLiteral("%1name%2").arg(QChar(i % 2 ? u'a' : u'A')).arg((i * 389) % 700), "1",
            "MW"));
    }
    // Row 650 was Aname150 and becomes a second aname467.
    distinct[650] = distinct[3];  // a repeat after the lookups stopped
    for (const char* localeName : {"C", "en_US"}) {
        // The reference is a collator built apart from the sort and ignoring case, so the expected
        // order doesn't rest on the code under test.
        QCollator collator{QLocale(localeName)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (const auto* rows : {&repeated, &distinct}) {
            for (Qt::SortOrder direction : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                StationList am(ListKind::AM);
                fill(am, *rows);
                SortListByColumn(am, Col::PROG, 3, direction, SortComparison::Text,
                                 QLocale(localeName));
                expectSameRows(*rows, am.records());
                for (int r = 1; r < am.count(); ++r) {
                    const int c =
                        collator.compare(am.text(r - 1, Col::PROG), am.text(r, Col::PROG));
                    // Qt::AscendingOrder is 0. Equal neighbours pass in both directions, and
                    // comparing neighbours is enough because the collator's order is transitive.
                    ASSERT_TRUE(direction == 0 ? c <= 0 : c >= 0)
                        << localeName << " row " << r << " " << am.text(r - 1, 0).toStdString()
                        << " / " << am.text(r, 0).toStdString();
                }
            }
        }
    }
}
