/*
 * Checks that a station list can be put in a new order by a vector of row numbers, with whole
 * records moving together. The reorder is announced as one data change and no row removal, and a
 * vector that is not a permutation leaves the list untouched and silent.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "model/StationList.h"
#include "support/TestText.h"

namespace {

// The texts of a record derive from its name, so a record torn apart by the reorder shows up.
void fill(StationList& list) {
    list.removeAll();
    for (const char* name : {"a", "b", "c", "d", "e"})
        list.append(StationRecord(name, name, "MW", QStringLiteral("t") + name));
}

}  // namespace

// Entry i of the order names the old row that moves to row i: {3, 0, 4, 1, 2} puts "d" first and
// "a" second. The inverse reading would start with "b".
TEST(StationListReorder, MovesWholeRecordsByThePermutation) {
    const struct {
        std::vector<int> order;
        QStringList expected;
    } cases[] = {
        {{0, 1, 2, 3, 4}, {"a", "b", "c", "d", "e"}},
        {{4, 3, 2, 1, 0}, {"e", "d", "c", "b", "a"}},
        {{1, 2, 0, 4, 3}, {"b", "c", "a", "e", "d"}},  // a 3-cycle and a swap
        {{3, 0, 4, 1, 2}, {"d", "a", "e", "b", "c"}},
    };
    for (const auto& c : cases) {
        StationList list(ListKind::AM);
        QAbstractItemModelTester tester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        fill(list);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        list.reorderTexts(c.order);
        EXPECT_EQ(Progs(list), c.expected);
        for (const auto& r : list.records()) {
            EXPECT_EQ(r.cell(Col::FREQ), r.cell(Col::PROG));
            EXPECT_EQ(r.cell(Col::TARG), "t" + r.cell(Col::PROG));
        }
        EXPECT_EQ(removed.count(), 0);
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(StationListReorder, IgnoresAnOrderThatIsNoPermutation) {
    // In turn: too short, too long, a duplicate, a row past the end, and a negative row.
    const std::vector<int> bad[] = {
        {0, 1, 2, 3}, {0, 1, 2, 3, 4, 0}, {0, 0, 2, 3, 4}, {0, 1, 2, 3, 5}, {-1, 1, 2, 3, 4}};
    for (const auto& order : bad) {
        StationList list(ListKind::FM);
        fill(list);
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        list.reorderTexts(order);
        EXPECT_EQ(Progs(list), QStringList({"a", "b", "c", "d", "e"}));
        EXPECT_EQ(changed.count(), 0);
    }
}
