#pragma once

#include <QSortFilterProxyModel>
#include <QString>

#include "schedule/ScheduleTableModel.h"

// The conditions of the schedule browser's filters; all of them must hold.
struct ScheduleFilter {
    QString text{};                          // in any shown column, letter case ignored; empty: any
    QString language{};                      // the whole Language value; empty: any
    QString target{};                        // the whole Target value; empty: any
    ScheduleBand band = ScheduleBand::None;  // None: any band
    bool onAirOnly = false;

    friend bool operator==(const ScheduleFilter&, const ScheduleFilter&) = default;
};

// Filters and sorts a ScheduleTableModel (its only source). Sorting uses the
// model's ranks, so a sort costs O(n log n) index comparisons of integers.
class ScheduleFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ScheduleFilterProxy(QObject* parent = nullptr);

    void setScheduleModel(ScheduleTableModel* model);

    void setFilter(const ScheduleFilter& filter);
    const ScheduleFilter& filter() const { return m_filter; }

    // Whether a source row passes the filter.
    bool accepts(int sourceRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ScheduleTableModel* m_model = nullptr;
    ScheduleFilter m_filter;
};
