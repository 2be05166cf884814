#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>

#include "schedule/BroadcastTableModel.h"
#include "schedule/ScheduleFilter.h"

// Filters and sorts the table of either schedule format (its only source) by
// what the table model answers of its rows: the conditions without making a
// cell's text, the order by the model's own comparison. The model shows the
// filter's minutes to start or end in its on-air column.
class ScheduleFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ScheduleFilterProxy(QObject* parent = nullptr);

    void setScheduleModel(BroadcastTableModel* model);
    // Any model but a schedule's table is filtered by nothing.
    void setSourceModel(QAbstractItemModel* model) override;

    void setFilter(const ScheduleFilter& filter);
    const ScheduleFilter& filter() const { return m_filter; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Whether a source row passes the filter.
    bool accepts(int sourceRow) const;

    QPointer<BroadcastTableModel> m_model;
    ScheduleFilter m_filter;
};
