/*
 * Picks and orders the rows of a schedule table by asking the table model about source rows
 * instead of reading cell data through roles. The filter's minutes are held both here and in the
 * model's on-air column, so setSourceModel and setFilter each pass them on. With a source of
 * another type, top-level rows all pass and Qt's own comparison sorts them.
 */
#include "schedule/ScheduleFilterProxy.h"

ScheduleFilterProxy::ScheduleFilterProxy(QObject* parent) : QSortFilterProxyModel(parent) {}

void ScheduleFilterProxy::setScheduleModel(BroadcastTableModel* model) { setSourceModel(model); }

void ScheduleFilterProxy::setSourceModel(QAbstractItemModel* model) {
    // Set before the base class takes the model, as the reset it sends can have rows filtered at
    // once through m_model.
    m_model = qobject_cast<BroadcastTableModel*>(model);
    if (m_model) m_model->setSoonShown(m_filter.startingWithin, m_filter.endingWithin);
    QSortFilterProxyModel::setSourceModel(model);
}

void ScheduleFilterProxy::setFilter(const ScheduleFilter& filter) {
    if (filter == m_filter) return;
    // Stored before the model is told: its change signal filters the rows during that call, and
    // accepts must read the new conditions by then.
    m_filter = filter;
    // New minutes in the on-air column change every row's cell there, which
    // filters the rows anew; nothing else does.
    if (!m_model || !m_model->setSoonShown(filter.startingWithin, filter.endingWithin))
        invalidateRowsFilter();
}

bool ScheduleFilterProxy::accepts(int row) const {
    if (!m_model) return true;
    const BroadcastTableModel& model = *m_model;
    const ScheduleFilter& f = m_filter;
    // The cheap conditions first; the text last, as it reads the most.
    if (f.onAirOnly && !model.isOnAir(row)) return false;
    if (f.band != ScheduleBand::None && model.band(row) != f.band) return false;
    if (f.startingWithin > 0 && model.minutesToStart(row, f.startingWithin) < 0) return false;
    if (f.endingWithin > 0) {
        // Unlike minutesToStart, this takes no horizon, so the limit is applied here: with
        // endingWithin 15, 15 minutes left passes, 16 or a negative answer does not.
        const int left = model.minutesToEnd(row);
        if (left < 0 || left > f.endingWithin) return false;
    }
    if (!f.language.isEmpty() && !model.hasLanguage(row, f.language)) return false;
    if (!f.target.isEmpty() && !model.hasTarget(row, f.target)) return false;
    return f.text.isEmpty() || model.rowContains(row, f.text);
}

bool ScheduleFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    return !sourceParent.isValid() && accepts(sourceRow);
}

bool ScheduleFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (!m_model) return QSortFilterProxyModel::lessThan(left, right);
    return m_model->lessThan(left.row(), right.row(), left.column());
}
