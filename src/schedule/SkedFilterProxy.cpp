/*
 * Filters and sorts the shortwave table by asking its model about source rows. A new filter has
 * the rows judged again by accepts, and lessThan leaves the order to the model.
 */
#include "schedule/SkedFilterProxy.h"

SkedFilterProxy::SkedFilterProxy(QObject* parent) : QSortFilterProxyModel(parent) {}

void SkedFilterProxy::setSkedModel(SkedTableModel* model) {
    // Set first, because taking the source can have rows filtered at once.
    m_model = model;
    setSourceModel(model);
}

void SkedFilterProxy::setFilter(const ScheduleFilter& filter) {
    if (filter == m_filter) return;
    m_filter = filter;
    invalidateFilter();
}

bool SkedFilterProxy::accepts(int row) const {
    if (!m_model) return true;
    const SkedLine& line = m_model->line(row);
    // The cheap tests come before the text search, which may look through the whole row.
    if (m_filter.onAirOnly && !m_model->isOnAir(row)) return false;
    if (m_filter.band != ScheduleBand::None && line.band() != m_filter.band) return false;
    // Compares the shown language text exactly, letter case included, not the code in the file.
    if (!m_filter.language.isEmpty() && m_model->languageText(row) != m_filter.language)
        return false;
    if (!m_filter.target.isEmpty() &&
        m_model->entries().field(row, SkedField::Target) != m_filter.target)
        return false;
    return m_filter.text.isEmpty() || m_model->rowContains(row, m_filter.text);
}

bool SkedFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // The table is flat, so rows below another row are refused.
    return !sourceParent.isValid() && accepts(sourceRow);
}

bool SkedFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (!m_model) return QSortFilterProxyModel::lessThan(left, right);
    return m_model->lessThan(left.row(), right.row(), left.column());
}
