#pragma once

#include <QAbstractTableModel>
#include <QVector>

#include "model/BookComparison.h"
#include "model/ListKind.h"

// One list of a comparison as a table: the mark (+ added, − removed, ~
// changed, » moved), the row on the receiver and in the window, then the
// list's columns, a changed cell showing "old → new". The rows are the
// comparison's, never copied; "only differences" leaves out the rows that
// are the same.
class CompareTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { MarkColumn = 0, ReceiverRowColumn, WindowRowColumn, FirstListColumn };
    // True for a cell the window changed; the mark column's kind of row.
    static constexpr int ChangedRole = Qt::UserRole + 1;
    static constexpr int KindRole = Qt::UserRole + 2;

    CompareTableModel(ListKind kind, const ListComparison& comparison, QObject* parent = nullptr);

    ListKind kind() const { return m_kind; }
    bool onlyDifferences() const { return m_onlyDifferences; }
    void setOnlyDifferences(bool only);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void fillShown();

    ListKind m_kind;
    const ListComparison& m_comparison;
    bool m_onlyDifferences = true;
    QVector<int> m_shown;  // indexes into the diff's rows
};
