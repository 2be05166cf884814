#include "schedule/ScheduleFilterProxy.h"

ScheduleFilterProxy::ScheduleFilterProxy(QObject* parent) : QSortFilterProxyModel(parent) {}

void ScheduleFilterProxy::setScheduleModel(ScheduleTableModel* model) {
    m_model = model;
    setSourceModel(model);
}

void ScheduleFilterProxy::setFilter(const ScheduleFilter& filter) {
    if (filter == m_filter) return;
    m_filter = filter;
    invalidateFilter();
}

bool ScheduleFilterProxy::accepts(int row) const {
    if (!m_model) return true;
    const ScheduleEntry& entry = m_model->entry(row);
    if (m_filter.onAirOnly && !m_model->isOnAir(row)) return false;
    if (m_filter.band != ScheduleBand::None && m_model->band(row) != m_filter.band) return false;
    if (!m_filter.language.isEmpty() && entry.language() != m_filter.language) return false;
    if (!m_filter.target.isEmpty() && entry.target() != m_filter.target) return false;
    return m_filter.text.isEmpty() || m_model->rowContains(row, m_filter.text);
}

bool ScheduleFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    return !sourceParent.isValid() && accepts(sourceRow);
}

bool ScheduleFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (!m_model) return QSortFilterProxyModel::lessThan(left, right);
    return m_model->sortRank(left.row(), left.column()) <
           m_model->sortRank(right.row(), right.column());
}
