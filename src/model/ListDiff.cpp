#include "model/ListDiff.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {

// Records are compared by a hash first: the alignment compares far more pairs
// than there are records.
struct Keyed {
    const QVector<StationRecord>& records;
    std::vector<size_t> hashes;

    explicit Keyed(const QVector<StationRecord>& list) : records(list) {
        hashes.reserve(static_cast<size_t>(list.size()));
        for (const StationRecord& record : list) hashes.push_back(hashOf(record));
    }
    // FNV-1a over the code units, a mark between the cells: the cells are
    // short, and Qt's string hash costs more than the alignment itself.
    static size_t hashOf(const StationRecord& record) {
        quint64 hash = 14695981039346656037ULL;
        for (const QString& cell : record.cells) {
            for (const QChar c : cell) hash = (hash ^ c.unicode()) * 1099511628211ULL;
            hash = (hash ^ 0x1FFFFU) * 1099511628211ULL;
        }
        return static_cast<size_t>(hash);
    }
};

bool equal(const Keyed& a, qsizetype i, const Keyed& b, qsizetype j) {
    return a.hashes[static_cast<size_t>(i)] == b.hashes[static_cast<size_t>(j)] &&
           a.records[i] == b.records[j];
}

// The rows of before and after that the alignment keeps, as pairs in
// ascending order, for before[from..toA) against after[from..toB); false when
// more than limit insertions and removals would be needed.
bool align(const Keyed& a, const Keyed& b, int from, int toA, int toB, int limit,
           std::vector<std::pair<int, int>>& kept) {
    const int n = toA - from;
    const int m = toB - from;
    const int most = std::min(limit, n + m);
    const int off = most + 1;
    std::vector<int> v(static_cast<size_t>(2 * most + 3), 0);
    // v for each d before the last, k from -d to d: what the way back reads.
    std::vector<std::vector<int>> trace;
    // By hash alone: the kept pairs are compared whole once, afterwards.
    const auto eq = [&](int x, int y) {
        return a.hashes[static_cast<size_t>(from + x)] == b.hashes[static_cast<size_t>(from + y)];
    };
    for (int d = 0; d <= most; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[off + k - 1] < v[off + k + 1])) ? v[off + k + 1]
                                                                             : v[off + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && eq(x, y)) {
                ++x;
                ++y;
            }
            v[off + k] = x;
            if (x < n || y < m) continue;
            // The way back from the end, one edit per d.
            std::vector<std::pair<int, int>> reversed;
            for (int back = d; back > 0; --back) {
                const std::vector<int>& prev = trace[static_cast<size_t>(back - 1)];
                const int kk = x - y;
                const auto at = [&](int key) { return prev[static_cast<size_t>(key + back - 1)]; };
                const int prevK =
                    (kk == -back || (kk != back && at(kk - 1) < at(kk + 1))) ? kk + 1 : kk - 1;
                const int prevX = at(prevK);
                const int prevY = prevX - prevK;
                // The snake after the edit, then the edit itself.
                const int startX = prevK == kk + 1 ? prevX : prevX + 1;
                while (x > startX) {
                    --x;
                    --y;
                    reversed.emplace_back(from + x, from + y);
                }
                x = prevX;
                y = prevY;
            }
            while (x > 0) {
                --x;
                --y;
                reversed.emplace_back(from + x, from + y);
            }
            kept.insert(kept.end(), reversed.rbegin(), reversed.rend());
            return true;
        }
        trace.emplace_back(v.begin() + off - d, v.begin() + off + d + 1);
    }
    return false;
}

std::array<bool, MaxColumnCount> changedCells(const StationRecord& before,
                                              const StationRecord& after) {
    std::array<bool, MaxColumnCount> cells{};
    for (int column = 0; column < MaxColumnCount; ++column)
        cells[static_cast<size_t>(column)] = before.cell(column) != after.cell(column);
    return cells;
}

ListDiff rowByRow(const QVector<StationRecord>& before, const QVector<StationRecord>& after) {
    ListDiff diff;
    diff.rowByRow = true;
    const int common = static_cast<int>(std::min(before.size(), after.size()));
    for (int row = 0; row < common; ++row) {
        if (before[row] == after[row]) {
            diff.rows.append({ListDiffRow::Kind::Same, row, row, {}});
        } else {
            diff.rows.append(
                {ListDiffRow::Kind::Changed, row, row, changedCells(before[row], after[row])});
            ++diff.changed;
        }
    }
    for (int row = common; row < before.size(); ++row) {
        diff.rows.append({ListDiffRow::Kind::Removed, row, -1, {}});
        ++diff.removed;
    }
    for (int row = common; row < after.size(); ++row) {
        diff.rows.append({ListDiffRow::Kind::Added, -1, row, {}});
        ++diff.added;
    }
    return diff;
}

}  // namespace

int ListDiffEditLimit(qsizetype beforeCount, qsizetype afterCount) {
    // The way back keeps about limit² numbers; lists of the receiver's 256
    // rows each never come near it.
    constexpr qsizetype Work = 16'000'000;
    const qsizetype total = std::max<qsizetype>(beforeCount + afterCount, 1);
    return static_cast<int>(std::clamp<qsizetype>(Work / total, 256, 2048));
}

ListDiff DiffLists(const QVector<StationRecord>& before, const QVector<StationRecord>& after,
                   int editLimit) {
    if (editLimit < 0) editLimit = ListDiffEditLimit(before.size(), after.size());
    const Keyed a(before);
    const Keyed b(after);
    const int n = static_cast<int>(before.size());
    const int m = static_cast<int>(after.size());

    // The same head and tail need no alignment.
    int head = 0;
    while (head < n && head < m && equal(a, head, b, head)) ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head && equal(a, n - 1 - tail, b, m - 1 - tail)) ++tail;

    std::vector<std::pair<int, int>> kept;
    kept.reserve(static_cast<size_t>(std::min(n, m)));
    for (int row = 0; row < head; ++row) kept.emplace_back(row, row);
    if (!align(a, b, head, n - tail, m - tail, editLimit, kept)) return rowByRow(before, after);
    for (int t = tail; t > 0; --t) kept.emplace_back(n - t, m - t);

    // The gaps between kept rows: what was removed and what was added there.
    struct Gap {
        int fromA, toA, fromB, toB;
    };
    std::vector<Gap> gaps;
    {
        int i = 0, j = 0;
        for (size_t at = 0; at <= kept.size(); ++at) {
            const int nextA = at < kept.size() ? kept[at].first : n;
            const int nextB = at < kept.size() ? kept[at].second : m;
            gaps.push_back({i, nextA, j, nextB});
            i = nextA + 1;
            j = nextB + 1;
        }
    }

    // A removed row equal to an added one has moved; the first unmatched
    // removed row of that record is taken, in order.
    QHash<size_t, QVector<int>> removedByHash;
    for (const Gap& gap : gaps)
        for (int i = gap.fromA; i < gap.toA; ++i)
            removedByHash[a.hashes[static_cast<size_t>(i)]].append(i);
    std::vector<int> movedFrom(static_cast<size_t>(m), -1);
    std::vector<bool> removedTaken(static_cast<size_t>(n), false);
    for (const Gap& gap : gaps) {
        for (int j = gap.fromB; j < gap.toB; ++j) {
            const auto found = removedByHash.find(b.hashes[static_cast<size_t>(j)]);
            if (found == removedByHash.end()) continue;
            for (int i : *found) {
                if (removedTaken[static_cast<size_t>(i)] || !(before[i] == after[j])) continue;
                removedTaken[static_cast<size_t>(i)] = true;
                movedFrom[static_cast<size_t>(j)] = i;
                break;
            }
        }
    }

    ListDiff diff;
    diff.rows.reserve(std::max(n, m));
    for (size_t at = 0; at < gaps.size(); ++at) {
        const Gap& gap = gaps[at];
        // What is left of the gap pairs up, row for row, as changed rows.
        QVector<int> removedLeft;
        for (int i = gap.fromA; i < gap.toA; ++i)
            if (!removedTaken[static_cast<size_t>(i)]) removedLeft.append(i);
        QVector<int> addedLeft;
        for (int j = gap.fromB; j < gap.toB; ++j)
            if (movedFrom[static_cast<size_t>(j)] < 0) addedLeft.append(j);
        const qsizetype pairs = std::min(removedLeft.size(), addedLeft.size());
        // The removed rows left over follow the changed ones, so that the
        // receiver's rows stand in their order too.
        const auto removedRest = [&] {
            for (qsizetype r = pairs; r < removedLeft.size(); ++r) {
                diff.rows.append({ListDiffRow::Kind::Removed, removedLeft[r], -1, {}});
                ++diff.removed;
            }
        };
        if (pairs == 0) removedRest();
        qsizetype paired = 0;
        for (int j = gap.fromB; j < gap.toB; ++j) {
            if (const int from = movedFrom[static_cast<size_t>(j)]; from >= 0) {
                diff.rows.append({ListDiffRow::Kind::Moved, from, j, {}});
                ++diff.moved;
            } else if (paired < pairs) {
                const int i = removedLeft[paired++];
                diff.rows.append(
                    {ListDiffRow::Kind::Changed, i, j, changedCells(before[i], after[j])});
                ++diff.changed;
                if (paired == pairs) removedRest();
            } else {
                diff.rows.append({ListDiffRow::Kind::Added, -1, j, {}});
                ++diff.added;
            }
        }
        if (at < kept.size()) {
            const auto [i, j] = kept[at];
            // Equal hashes of unequal records, however unlikely, are a change.
            if (before[i] == after[j]) {
                diff.rows.append({ListDiffRow::Kind::Same, i, j, {}});
            } else {
                diff.rows.append(
                    {ListDiffRow::Kind::Changed, i, j, changedCells(before[i], after[j])});
                ++diff.changed;
            }
        }
    }
    return diff;
}
