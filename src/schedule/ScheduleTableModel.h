#pragma once

#include <QLocale>
#include <QStringList>
#include <QVector>
#include <array>
#include <vector>

#include "schedule/BroadcastTableModel.h"
#include "schedule/OnAir.h"
#include "schedule/ScheduleBand.h"
#include "schedule/drm/ScheduleEntry.h"

// Every entry of a schedule, one row each in file order, with a mark for the
// entries on air at the model's moment and the reason the rebuild refuses the
// others. Read only.
class ScheduleTableModel : public BroadcastTableModel {
    Q_OBJECT
public:
    enum Column : int {
        OnAir,
        Programme,
        Frequency,
        Start,
        Stop,
        Days,
        Target,
        Language,
        Site,
        Country,
        Power,
        Refusal,
        ColumnCount
    };
    static constexpr int FileIndexRole = Qt::UserRole + 2;  // int

    explicit ScheduleTableModel(QObject* parent = nullptr);

    void setEntries(QVector<ScheduleEntry> entries);
    const QVector<ScheduleEntry>& entries() const { return m_entries; }
    const ScheduleEntry& entry(int row) const { return m_entries.at(row); }

    // Moves the on-air marks to another minute; rows whose mark changes are
    // reported as changed in the OnAir column.
    void setMoment(UtcMoment moment);
    UtcMoment moment() const { return m_moment; }
    bool isOnAir(int row) const override { return m_onAir[size_t(row)]; }
    int onAirCount() const override { return m_onAirCount; }
    ScheduleBand band(int row) const override { return m_bands[size_t(row)]; }

    // The locale text columns sort by; the default locale unless set.
    void setCollationLocale(const QLocale& locale);

    // The text a cell shows (the on-air column: the empty text or the mark).
    QString cellText(int row, int column) const override;
    // Whether any shown cell of the row holds the text, letter case ignored.
    bool rowContains(int row, QStringView text) const override;
    bool hasLanguage(int row, const QString& language) const override {
        return m_entries[row].language() == language;
    }
    bool hasTarget(int row, const QString& target) const override {
        return m_entries[row].target() == target;
    }
    int minutesToStart(int row, int horizon) const override;
    int minutesToEnd(int row) const override;
    // The row's place when the column is sorted ascending; equal values share
    // one. Text follows the locale's collation, letter case ignored; the
    // frequency, times and power sort by number. Each column's places are
    // worked out once (O(n log n)) and kept until the entries change.
    int sortRank(int row, int column) const;
    // The distinct non-empty texts of a column, in collation order.
    QStringList distinctTexts(int column) const override;
    Broadcast broadcast(int row) const override;

protected:
    int entryCount() const override { return static_cast<int>(m_entries.size()); }
    QString displayText(int row, int column) const override;
    QVariant toolTip(int row, int column) const override;
    QVariant rowData(int row, int role) const override;
    bool rowLessThan(int left, int right, int column) const override {
        return sortRank(left, column) < sortRank(right, column);
    }

private:
    QStringView cellView(int row, int column) const;
    std::vector<int> rankColumn(int column) const;

    QVector<ScheduleEntry> m_entries;
    std::vector<bool> m_onAir;
    std::vector<ScheduleBand> m_bands;
    int m_onAirCount = 0;
    UtcMoment m_moment;
    QLocale m_locale;
    mutable std::array<std::vector<int>, ColumnCount> m_ranks;
};
