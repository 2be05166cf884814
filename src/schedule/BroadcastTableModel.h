#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <span>

#include "schedule/Broadcast.h"

// What a column sorts by: its text, or a value of the entry.
enum class BroadcastSortKey : std::uint8_t {
    ByText,
    ByFrequency,
    ByStart,
    ByStop,
    ByPower,
    ByOnAir,
    ByRefusal
};

// One column of a schedule format's table.
struct BroadcastColumn {
    const char* caption;        // in the format's translation context
    Qt::Alignment alignment;    // of its cells; none for the view's own
    bool headerAligned;         // whether the header takes the cells' alignment
    const char* headerToolTip;  // in the format's translation context; null for none
    BroadcastSortKey sortKey;
};

// The table every schedule format shows: captions, alignment and the on-air
// mark come from the format's column table, the cells from the format's rows.
// Read only.
class BroadcastTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int OnAirRole = Qt::UserRole + 1;  // bool

    // The context names where the format's captions are translated.
    BroadcastTableModel(const char* context, std::span<const BroadcastColumn> columns,
                        QObject* parent = nullptr);

    std::span<const BroadcastColumn> columns() const { return m_columns; }
    virtual bool isOnAir(int row) const = 0;
    virtual int onAirCount() const = 0;
    // The text a cell shows (the on-air column: the empty text or the mark).
    virtual QString cellText(int row, int column) const = 0;
    // The distinct non-empty texts of a column, in the order it sorts them.
    virtual QStringList distinctTexts(int column) const = 0;
    // The row's entry as a broadcast, for the chart, reminders and calendars.
    virtual Broadcast broadcast(int row) const = 0;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    virtual int entryCount() const = 0;
    // What a cell shows where it differs from its text; the text by default.
    virtual QString displayText(int row, int column) const { return cellText(row, column); }
    // A cell's tooltip beside the on-air mark's; none by default.
    virtual QVariant toolTip(int row, int column) const;
    // The format's own roles of a row.
    virtual QVariant rowData(int row, int role) const;
    QString translate(const char* text) const;

private:
    const char* m_context;
    std::span<const BroadcastColumn> m_columns;
};
