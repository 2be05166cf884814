#include "schedule/BroadcastTableModel.h"

#include <QCoreApplication>

BroadcastTableModel::BroadcastTableModel(const char* context,
                                         std::span<const BroadcastColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_context(context), m_columns(columns) {}

QString BroadcastTableModel::translate(const char* text) const {
    return QCoreApplication::translate(m_context, text);
}

int BroadcastTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : entryCount();
}

int BroadcastTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant BroadcastTableModel::toolTip(int, int) const { return {}; }

QVariant BroadcastTableModel::rowData(int, int) const { return {}; }

QVariant BroadcastTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const int row = index.row();
    const BroadcastColumn& column = m_columns[size_t(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return displayText(row, index.column());
        case Qt::ToolTipRole:
            if (column.sortKey == BroadcastSortKey::ByOnAir && isOnAir(row))
                return translate("On air now");
            return toolTip(row, index.column());
        case Qt::TextAlignmentRole:
            if (!column.alignment) return {};
            return QVariant::fromValue(column.alignment);
        case OnAirRole:
            return isOnAir(row);
        default:
            return rowData(row, role);
    }
}

QVariant BroadcastTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const BroadcastColumn& column = m_columns[size_t(section)];
    if (role == Qt::TextAlignmentRole && column.headerAligned)
        return QVariant::fromValue(column.alignment);
    if (role == Qt::ToolTipRole && column.headerToolTip) return translate(column.headerToolTip);
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    return translate(column.caption);
}
