/*
 * Keeps one list's rows in a single vector and reports each change to attached views through Qt's
 * model signals. Insertions and removals happen between their begin and end calls, while text
 * changes alter the vector first and then emit dataChanged. Removing scattered rows ends in
 * removeRows, either run by run or after a layout change has gathered them into one block.
 * Columns, captions and alignment come from the column table of the list's kind.
 */
#include "model/StationList.h"

#include <QCoreApplication>

#include "model/ListColumns.h"

namespace {

// A cell and its header above it align alike.
QVariant columnAlignment(ListKind kind, int column) {
    return QVariant::fromValue(ListColumns(kind)[size_t(column)].alignment | Qt::AlignVCenter);
}

}  // namespace

StationList::StationList(ListKind kind, QObject* parent)
    : QAbstractTableModel(parent), m_kind(kind), m_columnCount(ListColumnCount(kind)) {}

// The row must exist: unlike removeRows, nothing here checks the range.
void StationList::setText(int row, int column, const QString& text) {
    m_rows[row].setCell(column, text);
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void StationList::append(StationRecord record) {
    const int row = count();
    beginInsertRows({}, row, row);
    m_rows.append(std::move(record));
    endInsertRows();
}

void StationList::appendRecords(QVector<StationRecord> records) {
    if (records.isEmpty()) return;
    const int first = count();
    // The last row is inclusive: 3 records added to 10 rows are announced as rows 10 to 12.
    beginInsertRows({}, first, first + static_cast<int>(records.size()) - 1);
    if (m_rows.isEmpty())
        m_rows = std::move(records);
    else
        m_rows.append(std::move(records));
    endInsertRows();
}

void StationList::removeRowAt(int row) { removeRows(row, 1); }

bool StationList::removeRows(int row, int count, const QModelIndex& parent) {
    // Comparing count with the rows left, instead of adding it to row, cannot overflow. With 10
    // rows, row 8 and count 3 are refused because only 2 rows are left.
    if (parent.isValid() || row < 0 || count < 1 || count > this->count() - row) return false;
    beginRemoveRows({}, row, row + count - 1);
    if (count == this->count())
        m_rows.clear();  // without copying rows that may still be shared
    else
        m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

void StationList::removeRowSet(const QVector<int>& rows, int anchorRow) {
    // Runs as (first, last), top down.
    std::vector<std::pair<int, int>> runs;
    // Rows 2, 3, 4, 7 become the runs (2, 4) and (7, 7); this relies on the ascending order.
    for (int row : rows) {
        if (!runs.empty() && runs.back().second == row - 1)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    // A few removals cost the views little; the gathering costs a pass over all rows.
    constexpr size_t FewRuns = 8;
    if (runs.size() <= FewRuns) {
        // Bottom up, so the row numbers of the runs still to be removed stay valid.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            removeRows(run->first, run->second - run->first + 1);
        return;
    }
    const int n = count();
    std::vector<bool> removed(static_cast<size_t>(n), false);
    for (int row : rows) removed[static_cast<size_t>(row)] = true;
    // Ends at the nearest kept row at or above the anchor, or at -1 when there is none, which puts
    // the block at row 0.
    int above = std::min(anchorRow, n - 1);
    while (above >= 0 && removed[static_cast<size_t>(above)]) --above;

    // The new order: the kept rows down to `above`, the removed rows, the other
    // kept rows; newRow maps each old row to its place.
    std::vector<int> newRow(static_cast<size_t>(n));
    const int removedCount = static_cast<int>(rows.size());
    // With 6 rows, rows 1 and 4 removed and above = 3, three kept rows precede the block, so
    // blockStart is 3 and newRow becomes 0, 3, 1, 2, 4, 5.
    int blockStart = 0;
    for (int r = 0; r <= above; ++r)
        if (!removed[static_cast<size_t>(r)]) ++blockStart;
    int nextKept = 0, nextRemoved = blockStart;
    for (int r = 0; r < n; ++r) {
        if (removed[static_cast<size_t>(r)]) {
            newRow[static_cast<size_t>(r)] = nextRemoved++;
        } else {
            const int rank = nextKept++;
            newRow[static_cast<size_t>(r)] = rank < blockStart ? rank : rank + removedCount;
        }
    }
    // Must come before any row moves, since views save their persistent indexes on this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QVector<StationRecord> reordered(n);
    for (int r = 0; r < n; ++r) reordered[newRow[static_cast<size_t>(r)]] = std::move(m_rows[r]);
    m_rows = std::move(reordered);
    // These indexes still carry the old row numbers, which is what newRow takes. They are
    // translated before the removal, while all n rows exist.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to.append(this->index(newRow[static_cast<size_t>(index.row())], index.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    // The removed rows are now adjacent, so views handle a single removal.
    removeRows(blockStart, removedCount);
}

void StationList::removeAll() {
    if (m_rows.isEmpty()) return;
    beginRemoveRows({}, 0, count() - 1);
    m_rows.clear();
    endRemoveRows();
}

void StationList::setRecord(int row, StationRecord record) {
    m_rows[row] = std::move(record);
    emit dataChanged(index(row, 0), index(row, m_columnCount - 1), {Qt::DisplayRole});
}

void StationList::insertRecordsAt(const QVector<int>& rows, const QVector<StationRecord>& records) {
    Q_ASSERT(rows.size() == records.size());
    // Ascending, so each insertion leaves the rows before it where they belong.
    for (qsizetype i = 0; i < rows.size();) {
        // Rows are final positions that already count the earlier insertions: 2, 3, 7 insert two
        // records at 2, then one at 7.
        qsizetype end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
        const int first = rows[i];
        beginInsertRows({}, first, first + static_cast<int>(end - i) - 1);
        // Opens the gap with blank records, which are filled before endInsertRows lets views read
        // them.
        m_rows.insert(first, end - i, StationRecord());
        for (qsizetype k = i; k < end; ++k) m_rows[first + (k - i)] = records[k];
        endInsertRows();
        i = end;
    }
}

void StationList::replaceRecords(QVector<StationRecord> records) {
    // A reset invalidates the views' persistent indexes, unlike overwriteTexts, which keeps rows
    // in place.
    beginResetModel();
    m_rows = std::move(records);
    endResetModel();
}

void StationList::overwriteTexts(const QVector<StationRecord>& records) {
    Q_ASSERT(records.size() == m_rows.size());
    // Repeats the assertion's test because release builds drop the assertion; a mismatch changes
    // nothing.
    if (records.size() != m_rows.size() || m_rows.isEmpty()) return;
    m_rows = records;
    emit dataChanged(index(0, 0), index(count() - 1, m_columnCount - 1), {Qt::DisplayRole});
}

void StationList::reorderTexts(const std::vector<int>& order) {
    const int n = count();
    if (static_cast<int>(order.size()) != n || n == 0) return;
    // Checks the whole order before moving anything. A repeated or outside row would break the
    // cycles below, which end only on returning to their start.
    std::vector<bool> taken(order.size(), false);
    for (int from : order) {
        if (from < 0 || from >= n || taken[static_cast<size_t>(from)]) return;
        taken[static_cast<size_t>(from)] = true;
    }
    // Follow each cycle of the permutation, moving records into place without a
    // second array.
    StationRecord* rows = m_rows.data();
    std::vector<bool> placed(order.size(), false);
    for (int start = 0; start < n; ++start) {
        if (placed[static_cast<size_t>(start)]) continue;
        // Lifting out the first record leaves a hole that the cycle fills step by step. For order
        // 2, 0, 1, row 0 takes row 2, row 2 takes row 1, and row 1 gets the lifted record.
        StationRecord first = std::move(rows[start]);
        int to = start;
        for (int from = order[static_cast<size_t>(to)]; from != start;
             to = from, from = order[static_cast<size_t>(to)]) {
            rows[to] = std::move(rows[from]);
            placed[static_cast<size_t>(to)] = true;
        }
        rows[to] = std::move(first);
        placed[static_cast<size_t>(to)] = true;
    }
    emit dataChanged(index(0, 0), index(n - 1, m_columnCount - 1), {Qt::DisplayRole});
}

int StationList::rowCount(const QModelIndex& parent) const {
    // The table is flat, so a valid parent, being a cell, has no rows.
    return parent.isValid() ? 0 : count();
}

int StationList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant StationList::data(const QModelIndex& index, int role) const {
    // An index beyond the current rows or columns gives an empty value instead of reading outside
    // the vector.
    if (!index.isValid() || index.row() >= count() || index.column() >= m_columnCount) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_rows.at(index.row()).cell(index.column());
    if (role == Qt::TextAlignmentRole) return columnAlignment(m_kind, index.column());
    return {};
}

QVariant StationList::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers fall to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const ColumnSpec& column = ListColumns(m_kind)[size_t(section)];
    // Translated on each request, so the caption follows the translator installed at that moment.
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate("ListColumns", column.caption.data());
    if (role == ColumnKeyRole) return QString(column.key);
    if (role == Qt::TextAlignmentRole) return columnAlignment(m_kind, section);
    return {};
}

Qt::ItemFlags StationList::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Cells are edited through the window's own editor box, never by the view.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
