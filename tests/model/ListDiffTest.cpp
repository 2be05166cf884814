#include <gtest/gtest.h>

#include <QStringList>
#include <random>

#include "model/ListDiff.h"

namespace {

// What the differences make of the receiver's list: its rows where they are the
// same or moved, the changed cells (only those) and the added rows from after.
// Equals after when the differences are right.
QVector<StationRecord> ApplyListDiff(const QVector<StationRecord>& before,
                                     const QVector<StationRecord>& after, const ListDiff& diff) {
    QVector<StationRecord> result;
    for (const ListDiffRow& row : diff.rows) {
        switch (row.kind) {
            case ListDiffRow::Kind::Same:
            case ListDiffRow::Kind::Moved:
                result.append(before[row.beforeRow]);
                break;
            case ListDiffRow::Kind::Changed: {
                StationRecord record = before[row.beforeRow];
                for (int column = 0; column < MaxColumnCount; ++column)
                    if (row.changedCells[static_cast<size_t>(column)])
                        record.setCell(column, after[row.afterRow].cell(column));
                result.append(record);
                break;
            }
            case ListDiffRow::Kind::Added:
                result.append(after[row.afterRow]);
                break;
            case ListDiffRow::Kind::Removed:
                break;
        }
    }
    return result;
}

// A record named by a letter, its other cells following from it, so that two
// tokens of the same letter are the same record. "B2" is B with column 2 changed.
StationRecord record(const QString& token) {
    const QString name = token.left(1);
    StationRecord record(name, QStringLiteral("1%1").arg(name.at(0).unicode()),
                         QStringLiteral("time-") + name, QStringLiteral("target-") + name);
    if (token.size() > 1) {
        const int column = token.mid(1).toInt();
        record.setCell(column, record.cell(column) + QStringLiteral("*"));
    }
    return record;
}

QVector<StationRecord> list(const char* tokens) {
    QVector<StationRecord> records;
    for (const QString& token : QString::fromLatin1(tokens).split(u' ', Qt::SkipEmptyParts))
        records.append(record(token));
    return records;
}

QVector<StationRecord> numbered(int count) {
    QVector<StationRecord> records;
    for (int i = 0; i < count; ++i)
        records.append(StationRecord(QStringLiteral("Station %1").arg(i), QString::number(5000 + i),
                                     QStringLiteral("0000-2400"), QStringLiteral("Europe")));
    return records;
}

// The marks of the rows as they are shown: = same, + added, - removed, ~
// changed, > moved.
QString marks(const ListDiff& diff) {
    QString text;
    for (const ListDiffRow& row : diff.rows) {
        switch (row.kind) {
            case ListDiffRow::Kind::Same:
                text += u'=';
                break;
            case ListDiffRow::Kind::Added:
                text += u'+';
                break;
            case ListDiffRow::Kind::Removed:
                text += u'-';
                break;
            case ListDiffRow::Kind::Changed:
                text += u'~';
                break;
            case ListDiffRow::Kind::Moved:
                text += u'>';
                break;
        }
    }
    return text;
}

struct PairCase {
    const char* name;
    QVector<StationRecord> before;
    QVector<StationRecord> after;
    QString marks;
    int added, removed, changed, moved;
    bool rowByRow = false;
    int changedColumn = -1;  // the one column a changed row has changed, if any
    int editLimit = -1;
};

class ListDiffPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(ListDiffPairs, AlignsAsADiffAlignsLines) {
    const PairCase& c = GetParam();
    const ListDiff diff = DiffLists(c.before, c.after, c.editLimit);
    EXPECT_EQ(marks(diff), c.marks);
    EXPECT_EQ(diff.added, c.added);
    EXPECT_EQ(diff.removed, c.removed);
    EXPECT_EQ(diff.changed, c.changed);
    EXPECT_EQ(diff.moved, c.moved);
    EXPECT_EQ(diff.rowByRow, c.rowByRow);
    EXPECT_EQ(diff.same(), c.added + c.removed + c.changed + c.moved == 0);
    EXPECT_EQ(ApplyListDiff(c.before, c.after, diff), c.after);
    if (c.changedColumn >= 0) {
        for (const ListDiffRow& row : diff.rows) {
            if (row.kind != ListDiffRow::Kind::Changed) continue;
            for (int column = 0; column < MaxColumnCount; ++column)
                EXPECT_EQ(row.changedCells[static_cast<size_t>(column)], column == c.changedColumn)
                    << column;
        }
    }
}

QString repeated(QChar mark, int count) { return QString(count, mark); }

INSTANTIATE_TEST_SUITE_P(
    Table, ListDiffPairs,
    ::testing::Values(
        PairCase{"identical", list("A B C D"), list("A B C D"), "====", 0, 0, 0, 0},
        PairCase{"both_empty", {}, {}, "", 0, 0, 0, 0},
        PairCase{"empty_against_full", {}, list("A B C"), "+++", 3, 0, 0, 0},
        PairCase{"full_against_empty", list("A B C"), {}, "---", 0, 3, 0, 0},
        PairCase{"insert_at_start", list("A B C D"), list("X A B C D"), "+====", 1, 0, 0, 0},
        PairCase{"insert_in_middle", list("A B C D"), list("A B X C D"), "==+==", 1, 0, 0, 0},
        PairCase{"insert_at_end", list("A B C D"), list("A B C D X"), "====+", 1, 0, 0, 0},
        PairCase{"delete_one", list("A B C D"), list("A C D"), "=-==", 0, 1, 0, 0},
        PairCase{"change_programme", list("A B C"), list("A B0 C"), "=~=", 0, 0, 1, 0, false, 0},
        PairCase{"change_frequency", list("A B C"), list("A B1 C"), "=~=", 0, 0, 1, 0, false, 1},
        PairCase{"change_third_column", list("A B C"), list("A B2 C"), "=~=", 0, 0, 1, 0, false, 2},
        PairCase{"change_target", list("A B C"), list("A B3 C"), "=~=", 0, 0, 1, 0, false, 3},
        PairCase{"move_to_end", list("A B C D"), list("A C D B"), "===>", 0, 0, 0, 1},
        PairCase{"move_to_start", list("A B C D"), list("D A B C"), ">===", 0, 0, 0, 1},
        PairCase{"insert_and_change_apart", list("A B C D E"), list("X A B C3 D E"), "+==~==", 1, 0,
                 1, 0, false, 3},
        PairCase{"full_list_against_none", numbered(256), {}, repeated(u'-', 256), 0, 256, 0, 0},
        PairCase{"none_against_full_list", {}, numbered(256), repeated(u'+', 256), 256, 0, 0, 0},
        PairCase{"all_different", list("A B C"), list("X Y Z"), "~~~", 0, 0, 3, 0},
        PairCase{"all_different_longer_after", list("A B"), list("X Y Z"), "~~+", 1, 0, 2, 0},
        // The receiver's rows keep their order: the change, then what is removed.
        PairCase{"change_then_removal_in_one_gap", list("A1 B C"), list("A C"), "~-=", 0, 1, 1, 0,
                 false, 1},
        PairCase{"beyond_the_limit_row_by_row", list("A B C D E"), list("V W X Y"), "~~~~-", 0, 1,
                 4, 0, true, -1, 2},
        PairCase{"within_the_limit_aligned", list("A B C D E"), list("X A B C D E"), "+=====", 1, 0,
                 0, 0, false, -1, 1}),
    [](const ::testing::TestParamInfo<PairCase>& param) { return std::string(param.param.name); });

// An insertion at the start of a full list shows as one row added, the rest
// the same: the whole point of aligning rather than comparing row by row.
TEST(ListDiff, OneInsertionInAFullListIsOneRow) {
    const QVector<StationRecord> before = numbered(256);
    QVector<StationRecord> after = before;
    after.insert(0, record(QStringLiteral("Z")));
    after.removeLast();
    const ListDiff diff = DiffLists(before, after);
    EXPECT_EQ(diff.added, 1);
    EXPECT_EQ(diff.removed, 1);
    EXPECT_EQ(diff.changed, 0);
    EXPECT_FALSE(diff.rowByRow);
}

// Random edits of random lists: applying the differences to the receiver's
// list gives the window's, and the differences are never more than the edits
// made (an insertion or removal counts one, a change or a move two).
TEST(ListDiff, AppliedToTheReceiversListGivesTheWindowsOverRandomEdits) {
    std::mt19937 random(20261219);
    const auto pick = [&](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };
    // Few letters, so that lists hold equal records and moves find twins.
    const auto randomRecord = [&] {
        StationRecord r = record(QString(QChar(u'A' + pick(12))));
        if (pick(3) == 0) r.setCell(pick(MaxColumnCount), QString::number(pick(5)));
        return r;
    };
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        QVector<StationRecord> before;
        const int size = round % 50 == 0 ? 256 : pick(40);
        for (int i = 0; i < size; ++i) before.append(randomRecord());
        QVector<StationRecord> after = before;
        int editCost = 0;
        const int edits = pick(12);
        for (int e = 0; e < edits; ++e) {
            const int what = after.isEmpty() ? 0 : pick(4);
            if (what == 0) {
                after.insert(pick(static_cast<int>(after.size()) + 1), randomRecord());
                editCost += 1;
            } else if (what == 1) {
                after.removeAt(pick(static_cast<int>(after.size())));
                editCost += 1;
            } else if (what == 2) {
                StationRecord& r = after[pick(static_cast<int>(after.size()))];
                r.setCell(pick(MaxColumnCount), QStringLiteral("edited %1").arg(e));
                editCost += 2;
            } else {
                const StationRecord moving = after.takeAt(pick(static_cast<int>(after.size())));
                after.insert(pick(static_cast<int>(after.size()) + 1), moving);
                editCost += 2;
            }
        }
        const ListDiff diff = DiffLists(before, after);
        ASSERT_FALSE(diff.rowByRow);
        ASSERT_EQ(ApplyListDiff(before, after, diff), after);
        EXPECT_LE(diff.added + diff.removed + 2 * diff.changed + 2 * diff.moved, editCost);
        // Every row of both lists is shown once.
        int beforeRows = 0, afterRows = 0;
        for (const ListDiffRow& row : diff.rows) {
            beforeRows += row.beforeRow >= 0;
            afterRows += row.afterRow >= 0;
        }
        EXPECT_EQ(beforeRows, before.size());
        EXPECT_EQ(afterRows, after.size());
        EXPECT_EQ(diff.same(), before == after);
    }
}

// Lists far apart fall back to row by row, and say so; the result still holds.
TEST(ListDiff, FarApartListsFallBackRowByRowAndStillApply) {
    const QVector<StationRecord> before = numbered(6000);
    QVector<StationRecord> after;
    for (const StationRecord& r : before) {
        StationRecord changed = r;
        changed.setCell(Col::FREQ, r.cell(Col::FREQ) + QStringLiteral("0"));
        after.append(changed);
    }
    after.removeLast();
    const ListDiff diff = DiffLists(before, after);
    EXPECT_TRUE(diff.rowByRow);
    EXPECT_EQ(diff.changed, 5999);
    EXPECT_EQ(diff.removed, 1);
    EXPECT_EQ(ApplyListDiff(before, after, diff), after);
}

}  // namespace
