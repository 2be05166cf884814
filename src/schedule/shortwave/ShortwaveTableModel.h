#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "schedule/BroadcastTableModel.h"
#include "schedule/ScheduleTableModel.h"
#include "schedule/shortwave/ShortwaveEntries.h"
#include "schedule/shortwave/ShortwaveEntry.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

// Every line of a shortwave schedule, one row each in file order, with a mark
// for the entries on air at the model's moment and the reason the others give
// no broadcast. Read only.
class ShortwaveTableModel : public BroadcastTableModel {
    Q_OBJECT
public:
    enum Column : int {
        Frequency,
        Start,
        Stop,
        Days,
        Station,
        Language,
        Target,
        Country,
        Remarks,
        OnAir,
        Refusal,
        ColumnCount
    };
    static constexpr int LineRole = Qt::UserRole + 3;  // int, the file's line

    explicit ShortwaveTableModel(QObject* parent = nullptr);

    void setEntries(ShortwaveEntries entries);
    const ShortwaveEntries& entries() const { return m_entries; }
    // A row's entry of its own, sharing the text; or its facts alone, which
    // the filter asks of every row.
    ShortwaveEntry entry(int row) const { return m_entries.at(row); }
    const ShortwaveLine& line(int row) const { return m_entries.line(row); }

    // Moves the on-air marks to another minute (seconds do not count); rows
    // whose mark changes are reported as changed in the OnAir column. True
    // when the minute moved.
    bool setMoment(const QDateTime& moment);
    QDateTime moment() const { return m_moment; }
    bool isOnAir(int row) const override { return m_onAir[size_t(row)] != 0; }
    int onAirCount() const override { return m_onAirCount; }
    int refusedCount() const { return m_refusedCount; }
    // The AM list's band of the frequency, as it reads bands from its file.
    ScheduleBand band(int row) const override { return m_entries.line(row).band(); }

    QString cellText(int row, int column) const override;
    // The Language cell: "E (English)", or the code as it stands.
    const QString& languageText(int row) const { return m_languages[languageIndex(row)]; }
    // The row's place among the distinct Language cells: a filter by language
    // compares a few dozen texts, not one a row.
    std::uint16_t languageIndex(int row) const { return m_languageOfRow[size_t(row)]; }
    // Whether any shown cell of the row holds the text, letter case ignored.
    bool rowContains(int row, QStringView text) const override;
    bool hasLanguage(int row, const QString& language) const override;
    bool hasTarget(int row, const QString& target) const override {
        return m_entries.field(row, ShortwaveField::Target) == target;
    }
    int minutesToStart(int row, int horizon) const override;
    int minutesToEnd(int row) const override;
    // The distinct non-empty texts of a column, letter case ignored in their order.
    QStringList distinctTexts(int column) const override;
    Broadcast broadcast(int row) const override;

protected:
    int entryCount() const override { return static_cast<int>(m_entries.size()); }
    QVariant toolTip(int row, int column) const override;
    QVariant rowData(int row, int role) const override;
    // Numbers by value, times by minute, texts letter case ignored.
    bool rowLessThan(int left, int right, int column) const override;

private:
    // A text column's cell without a copy; its places in the column's order,
    // worked out once (O(n log n)) and kept until the entries change.
    QStringView textView(int row, int column) const;
    std::vector<int> textRanks(int column) const;
    // Whether the line starts on today's (0) or tomorrow's (1) date.
    bool startsOn(const ShortwaveLine& line, int daysAhead) const;

    ShortwaveEntries m_entries;
    // The Language column: "E (English)" once per distinct code, and each row's.
    QStringList m_languages;
    std::vector<std::uint16_t> m_languageOfRow;
    std::vector<std::uint8_t> m_onAir;
    int m_onAirCount = 0;
    int m_refusedCount = 0;
    QDateTime m_moment;
    // The minute's day and the next, as the rules ask for them.
    ShortwaveMoment m_today;
    ShortwaveMoment m_tomorrow;
    // The language a filter asked for last, and which of the texts are it: a
    // filter asks it of every row.
    mutable std::optional<QString> m_askedLanguage;
    mutable std::vector<char> m_languageAsked;
    mutable std::array<std::vector<int>, ColumnCount> m_textRanks;
};
