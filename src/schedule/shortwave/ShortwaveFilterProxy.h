#pragma once

#include <QAbstractProxyModel>
#include <vector>

#include "schedule/ScheduleFilterProxy.h"
#include "schedule/shortwave/ShortwaveTableModel.h"

// Filters and sorts a ShortwaveTableModel (its only source) by the same conditions
// as the DRM schedule's table; the language is the whole shown Language text.
// The shown rows are worked out in one pass over the model's line facts
// whenever the entries, the filter, the sort or (for an on-air filter) the
// minute change; rows still shown keep their selection through it. The
// model's rows change only by a reset.
class ShortwaveFilterProxy : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit ShortwaveFilterProxy(QObject* parent = nullptr);

    void setShortwaveModel(ShortwaveTableModel* model);
    ShortwaveTableModel* shortwaveModel() const { return m_model; }
    // Any other model counts as none.
    void setSourceModel(QAbstractItemModel* model) override;

    void setFilter(const ScheduleFilter& filter);
    const ScheduleFilter& filter() const { return m_filter; }

    // A stable sort by the model's order of the column, kept through every
    // change of the rows; column -1 shows them in file order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // The shown rows anew from the model, in the sort's order.
    void rebuildRows();
    void sortRows();
    // rebuildRows as a layout change: persistent indexes follow their
    // source rows, to nothing where those are no longer shown.
    void relayout(QAbstractItemModel::LayoutChangeHint hint);
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles);

    ShortwaveTableModel* m_model = nullptr;
    ScheduleFilter m_filter;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // The source row of each shown row, and the shown row of each source
    // row (-1 when hidden).
    std::vector<int> m_rows;
    std::vector<int> m_shownRowOf;
};
