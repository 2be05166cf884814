#include "model/StationList.h"

#include "model/ListColumns.h"

StationList::StationList(ListKind kind, QObject* parent)
    : QAbstractTableModel(parent), m_kind(kind), m_columnCount(ColumnCount(kind)) {}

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
    beginInsertRows({}, first, first + static_cast<int>(records.size()) - 1);
    if (m_rows.isEmpty())
        m_rows = std::move(records);
    else
        m_rows.append(std::move(records));
    endInsertRows();
}

void StationList::removeRowAt(int row) { removeRows(row, 1); }

bool StationList::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || count > this->count() - row) return false;
    beginRemoveRows({}, row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

void StationList::removeAll() {
    if (m_rows.isEmpty()) return;
    beginRemoveRows({}, 0, count() - 1);
    m_rows.clear();
    endRemoveRows();
}

void StationList::overwriteTexts(const QVector<StationRecord>& records) {
    Q_ASSERT(records.size() == m_rows.size());
    if (records.size() != m_rows.size() || m_rows.isEmpty()) return;
    m_rows = records;
    emit dataChanged(index(0, 0), index(count() - 1, m_columnCount - 1), {Qt::DisplayRole});
}

void StationList::reorderTexts(const std::vector<int>& order) {
    const int n = count();
    if (static_cast<int>(order.size()) != n || n == 0) return;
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
    return parent.isValid() ? 0 : count();
}

int StationList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant StationList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count() || index.column() >= m_columnCount)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_rows.at(index.row()).cell(index.column());
    return {};
}

QVariant StationList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const ColumnSpec& column = ListColumns(m_kind).at(section);
    if (role == Qt::DisplayRole) return column.caption;
    if (role == ColumnKeyRole) return column.key;
    return {};
}

Qt::ItemFlags StationList::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Cells are edited through the window's own editor box, never by the view.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
