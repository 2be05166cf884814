#pragma once

#include <QAbstractTableModel>
#include <QVector>
#include <vector>

#include "model/ListKind.h"
#include "model/StationRecord.h"

// The operations that add rows (add dialog, favourites, schedule sync) stop at
// this many; reading the list files does not.
inline constexpr int MaxListRecords = 256;

// Record counts are 16-bit signed in the list files: no list is read or written
// beyond this many records.
inline constexpr int MaxFileRecords = 32767;

// One of the four lists, and the only holder of its rows. Views show it as it
// is; every command reads and changes rows through it. Rows and columns are
// 0-based here.
class StationList : public QAbstractTableModel {
    Q_OBJECT
public:
    // headerData(section, Qt::Horizontal, ColumnKeyRole) gives the column's key.
    static constexpr int ColumnKeyRole = Qt::UserRole + 1;

    explicit StationList(ListKind kind, QObject* parent = nullptr);

    ListKind kind() const { return m_kind; }
    int count() const { return static_cast<int>(m_rows.size()); }
    const StationRecord& record(int row) const { return m_rows.at(row); }
    const QVector<StationRecord>& records() const { return m_rows; }
    const QString& text(int row, int column) const { return m_rows.at(row).cell(column); }

    void setText(int row, int column, const QString& text);
    void append(StationRecord record);
    void appendRecords(QVector<StationRecord> records);
    void removeRowAt(int row);
    // Removes the given rows (ascending, each once, all inside the list), each
    // run of adjacent rows in one removeRows. Many runs are first gathered into
    // one block by a layout change (a permutation, as a sort makes it) and then
    // removed at once, since views and selections pay for every removal with
    // work over all their rows. The block is put right below the nearest kept row
    // at or above anchorRow (the view's current row, or -1), so that a removed
    // current row moves where removing the runs one by one would move it: to that
    // row, or to the first kept row below when none is above.
    void removeRowSet(const QVector<int>& rows, int anchorRow);
    void removeAll();
    void setRecord(int row, StationRecord record);
    // Inserts records so that each ends at its row; rows ascending, one per record.
    void insertRecordsAt(const QVector<int>& rows, const QVector<StationRecord>& records);
    // Replaces every row at once.
    void replaceRecords(QVector<StationRecord> records);
    // Overwrites the texts of every row in place (same number of rows). Rows are
    // neither removed nor inserted, so whatever a view keeps per row position,
    // such as the selection, stays where it was.
    void overwriteTexts(const QVector<StationRecord>& records);
    // Row k takes the texts row order[k] held (order is a permutation of the
    // rows), moved rather than copied; like overwriteTexts, rows stay in place.
    void reorderTexts(const std::vector<int>& order);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Removes rows row .. row + count - 1 in one step; false (and nothing
    // removed) for a range outside the list.
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    ListKind m_kind;
    int m_columnCount;
    QVector<StationRecord> m_rows;
};
