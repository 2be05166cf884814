#pragma once

#include <QSortFilterProxyModel>

#include "schedule/ScheduleFilterProxy.h"
#include "schedule/SkedTableModel.h"

// Filters and sorts a SkedTableModel (its only source) by the same conditions
// as the DRM schedule's table; the language is the whole shown Language text.
class SkedFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SkedFilterProxy(QObject* parent = nullptr);

    void setSkedModel(SkedTableModel* model);
    SkedTableModel* skedModel() const { return m_model; }

    void setFilter(const ScheduleFilter& filter);
    const ScheduleFilter& filter() const { return m_filter; }

    // Whether a source row passes the filter.
    bool accepts(int sourceRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    SkedTableModel* m_model = nullptr;
    ScheduleFilter m_filter;
};
