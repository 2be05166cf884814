#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <span>

#include "schedule/Broadcast.h"
#include "schedule/ScheduleBand.h"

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

    // What the filter asks of a row, answered from the entry's facts without
    // making a cell's text.
    virtual ScheduleBand band(int row) const = 0;
    // Whether any shown cell of the row holds the text, letter case ignored.
    virtual bool rowContains(int row, QStringView text) const = 0;
    // Whether the row's Language (Target) cell is exactly that text.
    virtual bool hasLanguage(int row, const QString& language) const = 0;
    virtual bool hasTarget(int row, const QString& target) const = 0;
    // Minutes from the model's minute until the row's broadcast next starts,
    // when that is 1 .. horizon ahead (at most a day), else -1; by the day
    // rule of Broadcast::minutesToStart.
    virtual int minutesToStart(int row, int horizon) const = 0;
    // Minutes until the broadcast on air at the model's minute ends, else -1.
    virtual int minutesToEnd(int row) const = 0;

    // Whether left sorts before right when the column is sorted ascending.
    // The on-air column sorts by its mark, or by the minutes it shows.
    bool lessThan(int left, int right, int column) const;

    // While a filter of what starts (ends) within so many minutes is on, the
    // on-air column shows "in 12 min" ("ends in 7 min") for those rows; 0
    // for none. True, with every row's on-air cell changed, when that is new.
    bool setSoonShown(int startingWithin, int endingWithin);
    // "in 12 min", or "ends in 7 min".
    static QString soonCaption(int minutes, bool ending);
    // The column of the on-air mark.
    int onAirColumn() const { return m_onAirColumn; }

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
    // Whether left sorts before right in a column other than the on-air one.
    virtual bool rowLessThan(int left, int right, int column) const = 0;
    // The marks of rows first to last moved to a new minute: those cells
    // changed, or every row's while the minutes to start or end are shown.
    void onAirMoved(int first, int last);

private:
    // What the on-air cell shows of the minutes to start or end; null for none.
    QString soonText(int row) const;
    // The minutes the on-air cell shows, or -1.
    int soonMinutes(int row) const;

    const char* m_context;
    std::span<const BroadcastColumn> m_columns;
    int m_onAirColumn = -1;
    int m_startingWithin = 0;
    int m_endingWithin = 0;
};
