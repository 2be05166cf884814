/*
 * Checks what a station list presents as a Qt table model: its columns and captions for each kind,
 * row order after edits, change signals, cell flags and alignment. Each test builds its own lists,
 * so nothing carries over between them. Where rows change, a model tester is attached before the
 * first change, so that it sees the signals of each step and aborts on an inconsistent one.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "model/ListColumns.h"
#include "model/StationList.h"
#include "support/TestText.h"

namespace {

StationRecord row(const char* prog) { return StationRecord(prog, "100", "LW"); }

}  // namespace

TEST(StationList, ColumnsPerKind) {
    const struct {
        ListKind kind;
        QStringList keys;
        QStringList captions;
    } cases[] = {
        {ListKind::DRM,
         {"PROG", "FREQ", "TIME", "TARG"},
         {"Programme", "Frequency(kHz)", "Time(UTC)", "Target"}},
        {ListKind::AM, {"PROG", "FREQ", "BAND"}, {"Programme", "Frequency(kHz)", "Band"}},
        {ListKind::FM, {"PROG", "FREQ", "BAND"}, {"Programme", "Frequency(MHz)", "Band"}},
        {ListKind::Favourite, {"PROG", "FREQ", "SYST"}, {"Programme", "Frequency", "System"}},
    };
    for (const auto& c : cases) {
        StationList list(c.kind);
        // Must stop the test on a mismatch, as the loop below indexes the expected keys by the
        // list's own column count.
        ASSERT_EQ(list.columnCount(), c.keys.size());
        for (int i = 0; i < list.columnCount(); ++i) {
            // A custom header role returns the stable key, while the default display role returns
            // the caption.
            EXPECT_EQ(list.headerData(i, Qt::Horizontal, StationList::ColumnKeyRole).toString(),
                      c.keys[i]);
            EXPECT_EQ(list.headerData(i, Qt::Horizontal).toString(), c.captions[i]);
        }
    }
    EXPECT_DOUBLE_EQ(ListColumns(ListKind::DRM)[3].widthDivisor, 3.0);
    EXPECT_DOUBLE_EQ(ListColumns(ListKind::AM)[0].widthDivisor, 3.1);
}

TEST(StationList, RowOperationsKeepOrderUnderModelTester) {
    StationList list(ListKind::AM);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char* name : {"1", "2", "3", "4", "5", "6"}) list.append(row(name));
    // Row 4 goes first, so row 1 still means "2" afterwards. Rows "5" and "2" are gone, which
    // leaves "4" at row 2.
    list.removeRowAt(4);
    list.removeRowAt(1);
    EXPECT_EQ(Progs(list), QStringList({"1", "3", "4", "6"}));
    list.setText(0, Col::BAND, "MW");
    EXPECT_EQ(list.data(list.index(0, Col::BAND)).toString(), "MW");
    EXPECT_EQ(list.text(2, Col::PROG), "4");
    list.appendRecords({row("7"), row("8")});
    // Four rows were left and two are added.
    EXPECT_EQ(list.count(), 6);
    list.removeAll();
    EXPECT_EQ(list.rowCount(), 0);
    // The columns belong to the kind of list, not to its rows, so an empty list keeps them.
    EXPECT_EQ(list.columnCount(), 3);
}

// Overwriting replaces the texts in place. Rows are neither removed nor inserted again, which
// would cost an attached view its selection and current cell.
TEST(StationList, OverwriteTextsChangesDataWithoutMovingRows) {
    StationList list(ListKind::FM);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.appendRecords({row("a"), row("b"), row("c")});
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    list.overwriteTexts({row("c"), row("b"), row("a")});
    EXPECT_EQ(Progs(list), QStringList({"c", "b", "a"}));
    EXPECT_EQ(removed.count(), 0);
    // One signal covers the whole overwrite, not one for each row or cell.
    EXPECT_EQ(changed.count(), 1);
}

// The cells can be selected but offer no editor. Changes come from the program through calls such
// as setText.
TEST(StationList, CellsAreNotEditableByTheView) {
    StationList list(ListKind::DRM);
    list.append(StationRecord("A", "3995", "06:00-07:00", "Europe"));
    EXPECT_FALSE(list.flags(list.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(list.flags(list.index(0, 0)) & Qt::ItemIsSelectable);
}

TEST(StationList, FrequenciesAndTheirHeaderAlignRight) {
    for (ListKind kind : AllListKinds) {
        StationList list(kind);
        // The same four texts go into each kind of list, including those with only three columns.
        list.append(StationRecord("Radio", "1000", "x", "y"));
        for (int column = 0; column < list.columnCount(); ++column) {
            SCOPED_TRACE(testing::Message() << int(kind) << " column " << column);
            const bool number = column == 1;  // the frequency, in every list
            const auto cell =
                list.index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
            const auto header = list.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole)
                                    .value<Qt::Alignment>();
            // Comparing with the flag in both directions also catches a text column that is
            // wrongly aligned right.
            EXPECT_EQ(bool(cell & Qt::AlignRight), number);
            EXPECT_EQ(bool(header & Qt::AlignRight), number);
            EXPECT_TRUE(cell & Qt::AlignVCenter);
        }
    }
}
