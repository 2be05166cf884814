/*
 * Compares ways of removing rows from a station list: a single range, a set of rows at once, and
 * one row at a time. The row-by-row result serves as the reference, so the set removal is checked
 * against a second list built from the same case. Both lists have a selection model attached,
 * because the selection and the current cell must come out right as well as the rows. Model
 * testers abort on a break of Qt's model rules during the changes.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QSignalSpy>

#include "model/StationList.h"
#include "support/TestText.h"

namespace {

// Names each row after its starting position, so the names left after a removal tell which rows
// survived. The parent owns the list.
StationList* filled(int rows, QObject* parent) {
    auto* list = new StationList(ListKind::AM, parent);
    QVector<StationRecord> records;
    for (int i = 0; i < rows; ++i) records.append(StationRecord(QString::number(i), "600", "MW"));
    list->appendRecords(records);
    return list;
}

// What a view's selection model holds: the selected rows and the current cell.
struct Selected {
    StationList* list;
    QItemSelectionModel* selection;

    Selected(int rows, const QVector<int>& picked, int current, int currentColumn, QObject* parent)
        : list(filled(rows, parent)), selection(new QItemSelectionModel(list, parent)) {
        QItemSelection chosen;
        for (int row : picked)
            chosen.select(list->index(row, 0), list->index(row, list->columnCount() - 1));
        // The selection is set first and the current cell after it with NoUpdate, so making a cell
        // current does not alter the selected rows. A negative current leaves no current cell.
        selection->select(chosen, QItemSelectionModel::ClearAndSelect);
        if (current >= 0)
            selection->setCurrentIndex(list->index(current, currentColumn),
                                       QItemSelectionModel::NoUpdate);
    }
};

}  // namespace

// The cases run on one list in sequence, so each expects the rows left by those before it.
TEST(StationListRemoval, RemoveRowsTakesOneRangeOrRefuses) {
    QObject owner;
    StationList* list = filled(6, &owner);
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    const struct {
        int row, count;
        bool done;
        QStringList left;
    } cases[] = {
        {1, 2, true, {"0", "3", "4", "5"}},
        {3, 2, false, {"0", "3", "4", "5"}},  // runs past the end
        {-1, 1, false, {"0", "3", "4", "5"}},
        {0, 0, false, {"0", "3", "4", "5"}},
        {3, 1, true, {"0", "3", "4"}},
        {0, 3, true, {}},
    };
    int calls = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(list->removeRows(c.row, c.count), c.done) << c.row << " " << c.count;
        // Only a successful call adds one, so a refused call must not emit rowsRemoved and a range
        // must emit it once, not once per row.
        calls += c.done;
        EXPECT_EQ(Progs(*list), c.left);
        EXPECT_EQ(removed.count(), calls);
    }
    EXPECT_FALSE(list->removeRows(0, 1, list->index(0, 0)));
}

// Removing a set of rows, gathered or run by run, ends as removing them one row
// at a time from the bottom: the same rows left in the same order, nothing
// selected, and the current cell on the same row and column (or none).
TEST(StationListRemoval, RowSetEndsAsRemovingRowByRow) {
    // The fixed seed repeats the same random cases on each run.
    QRandomGenerator random(17);
    struct Case {
        int rows;
        QVector<int> picked;
        int current;
    };
    std::vector<Case> cases = {
        {10, {2, 4}, 4},
        {10, {0, 1, 2}, 1},
        {10, {0, 2, 4, 6, 8, 9}, 9},
        {30, {}, 5},
        {30, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, 12},  // gathered, current removed
        {30, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, 0},   // nothing kept above
        {30, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}, 12},  // current kept
        {30, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}, -1},  // no current
    };
    QVector<int> all;
    for (int r = 0; r < 30; ++r) all.append(r);
    cases.push_back({30, all, 29});
    for (int n = 0; n < 200; ++n) {
        // The upper bound is exclusive, giving 1 to 59 rows. About one row in three is picked, in
        // ascending order, which the reverse loop below relies on.
        Case c{random.bounded(1, 60), {}, -1};
        for (int r = 0; r < c.rows; ++r)
            if (random.bounded(3) == 0) c.picked.append(r);
        // Gives -1 for no current row, up to the last row.
        c.current = random.bounded(c.rows + 1) - 1;
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        QObject owner;
        // Spreads the current cell over the three columns. In C++ -1 % 3 is -1, which becomes
        // column 0.
        const int column = c.current % 3 < 0 ? 0 : c.current % 3;
        Selected gathered(c.rows, c.picked, c.current, column, &owner);
        Selected byRow(c.rows, c.picked, c.current, column, &owner);
        QAbstractItemModelTester tester(gathered.list,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        gathered.list->removeRowSet(c.picked, c.current);
        // Going from the bottom keeps the remaining row numbers valid. With rows 2 and 4 picked
        // and 4 current, removing 4 moves the current cell up to row 3, and removing 2 then shifts
        // it to row 2.
        for (auto row = c.picked.rbegin(); row != c.picked.rend(); ++row)
            byRow.list->removeRowAt(*row);

        const QString label = QStringLiteral("%1 rows, current %2, %3 picked")
                                  .arg(c.rows)
                                  .arg(c.current)
                                  .arg(c.picked.size());
        EXPECT_EQ(Progs(*gathered.list), Progs(*byRow.list)) << label.toStdString();
        EXPECT_TRUE(gathered.selection->selection().isEmpty()) << label.toStdString();
        EXPECT_EQ(gathered.selection->currentIndex().row(), byRow.selection->currentIndex().row())
            << label.toStdString();
        EXPECT_EQ(gathered.selection->currentIndex().column(),
                  byRow.selection->currentIndex().column())
            << label.toStdString();
    }
}
