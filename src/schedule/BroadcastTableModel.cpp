/*
 * Serves a schedule's table to Qt views from a column table and the row functions a derived model
 * supplies. The on-air column is found once, by its sort key, and treated apart in display,
 * tooltip, sorting and change signals. setSoonShown stores two windows of minutes; while either is
 * above 0, that column shows and sorts by minutes, and onAirMoved reports all of it as changed.
 */
#include "schedule/BroadcastTableModel.h"

#include <QCoreApplication>
#include <algorithm>

// The context and the columns are held as a pointer and a span, not copied, so both have to
// outlive the model.
BroadcastTableModel::BroadcastTableModel(const char* context,
                                         std::span<const BroadcastColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_context(context), m_columns(columns) {
    // Without a ByOnAir column m_onAirColumn stays -1, which no valid index matches; with several,
    // the last one counts.
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].sortKey == BroadcastSortKey::ByOnAir) m_onAirColumn = int(c);
}

QString BroadcastTableModel::translate(const char* text) const {
    return QCoreApplication::translate(m_context, text);
}

int BroadcastTableModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so only the invalid root index has rows.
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
            if (index.column() == m_onAirColumn && (m_startingWithin || m_endingWithin)) {
                QString soon = soonText(row);
                // Null means there are no minutes to show for this row, so the cell falls back to
                // its usual text.
                if (!soon.isNull()) return soon;
            }
            return displayText(row, index.column());
        case Qt::ToolTipRole:
            if (column.sortKey == BroadcastSortKey::ByOnAir && isOnAir(row))
                return translate("On air now");
            return toolTip(row, index.column());
        case Qt::TextAlignmentRole:
            // An empty QVariant leaves the alignment to the view.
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

// Takes the same steps as soonText, start before end, so that rows sort by the minutes they show;
// a change to one has to be made in the other.
int BroadcastTableModel::soonMinutes(int row) const {
    if (m_startingWithin > 0) {
        const int minutes = minutesToStart(row, m_startingWithin);
        if (minutes > 0) return minutes;
    }
    if (m_endingWithin > 0) {
        const int minutes = minutesToEnd(row);
        // minutesToEnd takes no horizon, so the window is applied here: with m_endingWithin at 10,
        // 7 minutes is returned and 15 is not.
        if (minutes > 0 && minutes <= m_endingWithin) return minutes;
    }
    return -1;
}

QString BroadcastTableModel::soonCaption(int minutes, bool ending) {
    return ending ? tr("ends in %1 min").arg(minutes) : tr("in %1 min").arg(minutes);
}

QString BroadcastTableModel::soonText(int row) const {
    if (m_startingWithin > 0) {
        const int minutes = minutesToStart(row, m_startingWithin);
        if (minutes > 0) return soonCaption(minutes, false);
    }
    if (m_endingWithin > 0) {
        const int minutes = minutesToEnd(row);
        if (minutes > 0 && minutes <= m_endingWithin) return soonCaption(minutes, true);
    }
    return {};
}

bool BroadcastTableModel::lessThan(int left, int right, int column) const {
    if (column < 0 || column >= columnCount()) return false;
    if (column != m_onAirColumn) return rowLessThan(left, right, column);
    if (m_startingWithin || m_endingWithin) {
        // The sooner first, rows without minutes after them by their marks.
        const unsigned a = unsigned(soonMinutes(left));
        // The cast turns -1 into the largest unsigned value, so 5 sorts before 12 and 12 before a
        // row without minutes.
        const unsigned b = unsigned(soonMinutes(right));
        if (a != b) return a < b;
    }
    // False is less than true, so ascending order puts the rows off air first.
    return isOnAir(left) < isOnAir(right);
}

bool BroadcastTableModel::setSoonShown(int startingWithin, int endingWithin) {
    // Negative windows become 0, because other methods take any non-zero value as a window that is
    // on.
    startingWithin = std::max(startingWithin, 0);
    endingWithin = std::max(endingWithin, 0);
    if (startingWithin == m_startingWithin && endingWithin == m_endingWithin) return false;
    m_startingWithin = startingWithin;
    m_endingWithin = endingWithin;
    // With no on-air column or no rows there is no cell to report, but the new windows are kept
    // and true is still returned.
    if (m_onAirColumn >= 0 && rowCount() > 0)
        emit dataChanged(index(0, m_onAirColumn), index(rowCount() - 1, m_onAirColumn));
    return true;
}

void BroadcastTableModel::onAirMoved(int first, int last) {
    if (m_onAirColumn < 0 || rowCount() == 0) return;
    // Minutes count down in rows whose mark did not move, so the given range is widened to the
    // whole column, even when first is negative.
    if (m_startingWithin || m_endingWithin) {
        first = 0;
        last = rowCount() - 1;
    }
    // A negative first stands for an empty range, and nothing is emitted.
    if (first < 0) return;
    emit dataChanged(index(first, m_onAirColumn), index(last, m_onAirColumn));
}
