/*
 * Holds the schedule's entries and answers the table, the filter and the sorting from them.
 * setEntries works out each row's band and on-air mark for the current moment, and setMoment later
 * flips just the marks that differ. Cell texts come from cellView as views, which search, ranking
 * and the lists of distinct texts share, while displayText changes the look of two columns.
 * Sorting compares integer places that sortRank has rankColumn work out on first use; whatever
 * changes the entries or the collation must clear them.
 */
#include "schedule/ScheduleTableModel.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QCoreApplication>
#include <QHash>
#include <algorithm>

#include "model/AmBand.h"
#include "model/NumberText.h"
#include "schedule/BroadcastOf.h"
#include "schedule/SortPlaces.h"

namespace {

// Has static storage because cellView hands out views of its characters.
const QString OnAirMark = QStringLiteral("\u25CF");

// Built on the first call and kept for the program's life, since cellView returns views into these
// strings. The index is the numeric value of the refusal.
const std::array<QString, ScheduleRefusalCount>& refusalCaptions() {
    static const std::array<QString, ScheduleRefusalCount> captions = [] {
        std::array<QString, ScheduleRefusalCount> c;
        for (int i = 0; i < ScheduleRefusalCount; ++i)
            c[size_t(i)] = RefusalCaption(static_cast<ScheduleRefusal>(i));
        return c;
    }();
    return captions;
}

// Places of the keys in ascending order, equal keys sharing one.
template <typename Key>
std::vector<int> ranksOf(const std::vector<Key>& keys) {
    return SortPlaces(static_cast<int>(keys.size()),
                      [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
}

// "Mon Tue Wed Thu Fri" for the days of a mask.
QString dayNames(std::uint8_t mask) {
    // The order follows the mask's bits, Sunday at bit 0. The texts are just marked for
    // translation here and looked up on each call, in the ScheduleBrowser context and not this
    // class's.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("ScheduleBrowser", "Sun"), QT_TRANSLATE_NOOP("ScheduleBrowser", "Mon"),
        QT_TRANSLATE_NOOP("ScheduleBrowser", "Tue"), QT_TRANSLATE_NOOP("ScheduleBrowser", "Wed"),
        QT_TRANSLATE_NOOP("ScheduleBrowser", "Thu"), QT_TRANSLATE_NOOP("ScheduleBrowser", "Fri"),
        QT_TRANSLATE_NOOP("ScheduleBrowser", "Sat")};
    QStringList on;
    // A mask of 0x3E has bits 1 to 5 set and gives Monday to Friday; a mask of 0 leaves the list
    // empty.
    for (int day = 0; day < 7; ++day)
        if (mask & (1u << day)) on << QCoreApplication::translate("ScheduleBrowser", names[day]);
    return on.isEmpty() ? QCoreApplication::translate("ScheduleTableModel", "No day")
                        : on.join(u' ');
}

// A power in kilowatts, as the schedule gives it, with its unit; a text that
// is no number is shown as it is.
QString powerText(QStringView power) {
    bool number = false;
    static_cast<void>(power.trimmed().toDouble(&number));
    return number ? power.trimmed().toString() + QStringLiteral(" kW") : power.toString();
}

using SortKey = BroadcastSortKey;
constexpr Qt::Alignment ScheduleRight = Qt::AlignRight | Qt::AlignVCenter;
// Indexed by ScheduleTableModel::Column, so the rows must stand in the order of that enum. The
// last member of each decides in rankColumn and sortRank how the column sorts.
const BroadcastColumn ScheduleColumns[] = {
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "On air"), Qt::AlignCenter, false, nullptr,
     SortKey::ByOnAir},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Programme"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Frequency (kHz)"), ScheduleRight, true, nullptr,
     SortKey::ByFrequency},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Start (UTC)"), {}, false, nullptr, SortKey::ByStart},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Stop (UTC)"), {}, false, nullptr, SortKey::ByStop},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Days"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Target"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Language"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Site"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Country"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Power"), ScheduleRight, true, nullptr,
     SortKey::ByPower},
    {QT_TRANSLATE_NOOP("ScheduleTableModel", "Refused"), {}, false, nullptr, SortKey::ByRefusal}};
// Catches a missing or extra column, but not two that are swapped.
static_assert(std::size(ScheduleColumns) == ScheduleTableModel::ColumnCount);
// The on-air column's tooltip, which the table shows.
[[maybe_unused]] const char* const ScheduleOnAirTip =
    QT_TRANSLATE_NOOP("ScheduleTableModel", "On air now");

}  // namespace

ScheduleTableModel::ScheduleTableModel(QObject* parent)
    : BroadcastTableModel("ScheduleTableModel", ScheduleColumns, parent) {}

// The per-row vectors and the count are rebuilt inside the reset, so that whoever reads the model
// when the reset ends finds them matching the entries.
void ScheduleTableModel::setEntries(QVector<ScheduleEntry> entries) {
    beginResetModel();
    m_entries = std::move(entries);
    const size_t n = size_t(m_entries.size());
    m_onAir.assign(n, false);
    m_bands.resize(n);
    m_onAirCount = 0;
    for (size_t row = 0; row < n; ++row) {
        m_bands[row] = ScheduleBandOf(m_entries[qsizetype(row)].kilohertz());
        // Uses the moment already set, so setMoment and setEntries may be called in either order.
        m_onAir[row] = IsOnAir(m_entries[qsizetype(row)], m_moment);
        m_onAirCount += m_onAir[row];
    }
    // Needed even when the number of entries stays the same: sortRank tells stale places by their
    // count alone and would go on using those of the old schedule.
    for (auto& ranks : m_ranks) ranks.clear();
    endResetModel();
}

// Compares each row's new mark with the kept one and adjusts the count by the difference. The
// changes are reported as one span: if rows 3 and 7 flip, it runs from 3 to 7 and takes in the
// unchanged rows between. Both ends stay -1 when no mark flips.
void ScheduleTableModel::setMoment(UtcMoment moment) {
    m_moment = moment;
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_entries.size(); ++row) {
        const bool onAir = IsOnAir(m_entries[row], moment);
        if (onAir == m_onAir[size_t(row)]) continue;
        m_onAir[size_t(row)] = onAir;
        m_onAirCount += onAir ? 1 : -1;
        if (first < 0) first = row;
        last = row;
    }
    onAirMoved(first, last);
}

namespace {

bool startsOnWeekday(const ScheduleEntry& entry, int weekday) {
    // The weekday may lie outside 0 to 6, as callers add or subtract days. C++ keeps the sign in a
    // remainder, hence the added 7: -1 becomes 6 (Saturday), and 7 becomes 0 (Sunday).
    return (entry.dayMask() >> ((weekday % 7 + 7) % 7)) & 1u;
}

}  // namespace

// The day mask is asked about the day a broadcast starts: on a Saturday (6), one day ahead is
// weekday 7, which startsOnWeekday takes as Sunday.
int ScheduleTableModel::minutesToStart(int row, int horizon) const {
    const ScheduleEntry& e = m_entries[row];
    return MinutesToStartByDay(
        e.startMinute(), e.endMinute(), m_moment.minute, horizon,
        [&](int daysAhead) { return startsOnWeekday(e, m_moment.weekday + daysAhead); });
}

// A broadcast that runs past midnight belongs to the day it began, so the mask is asked about
// earlier days: on a Sunday, one day back is -1, read as Saturday.
int ScheduleTableModel::minutesToEnd(int row) const {
    const ScheduleEntry& e = m_entries[row];
    return MinutesToEndByStartDay(
        e.startMinute(), e.endMinute(), m_moment.minute,
        [&](int daysBack) { return startsOnWeekday(e, m_moment.weekday - daysBack); });
}

// Clears the numeric columns' places too; they come out the same when next asked for. Sends no
// signal by itself.
void ScheduleTableModel::setCollationLocale(const QLocale& locale) {
    m_locale = locale;
    for (auto& ranks : m_ranks) ranks.clear();
}

// Returns views to spare a copy for each cell, so a result must not be kept beyond a change of the
// entries. The row must be valid; an unknown column gives an empty view.
QStringView ScheduleTableModel::cellView(int row, int column) const {
    const ScheduleEntry& e = m_entries[row];
    switch (column) {
        case OnAir:
            return m_onAir[size_t(row)] ? QStringView(OnAirMark) : QStringView();
        case Programme:
            return e.programme();
        case Frequency:
            return e.frequency();
        case Start:
            // The field's own part stands in when there is no start text, so that the cell still
            // shows something of what was written.
            return e.startText().isEmpty() ? e.startPart() : e.startText();
        case Stop:
            return e.stopText().isEmpty() ? e.stopPart() : e.stopText();
        case Days:
            return e.days();
        case Target:
            return e.target();
        case Language:
            return e.language();
        case Site:
            return e.site();
        case Country:
            return e.country();
        case Power:
            return e.power();
        case Refusal:
            return refusalCaptions()[size_t(e.refusal())];
        default:
            return {};
    }
}

QString ScheduleTableModel::cellText(int row, int column) const {
    return cellView(row, column).toString();
}

bool ScheduleTableModel::rowContains(int row, QStringView text) const {
    // Starts after the on-air column, so the mark is not searched, and relies on Programme
    // following OnAir in the enum. The texts are those of cellView, not displayText: a power is
    // searched without its added unit.
    for (int column = Programme; column < ColumnCount; ++column)
        if (cellView(row, column).contains(text, Qt::CaseInsensitive)) return true;
    return false;
}

// Gives one place per row for the whole column. Numeric columns are ranked as doubles, so that
// 9500 comes before 15000, which as text would be the other way round. The column must be in
// range; sortRank checks that.
std::vector<int> ScheduleTableModel::rankColumn(int column) const {
    const int n = static_cast<int>(m_entries.size());
    std::vector<double> numbers(static_cast<size_t>(n), 0);
    switch (ScheduleColumns[column].sortKey) {
        case BroadcastSortKey::ByFrequency:
            for (int row = 0; row < n; ++row)
                numbers[size_t(row)] = NumericValue(m_entries[row].frequency());
            return ranksOf(numbers);
        case BroadcastSortKey::ByStart:
            for (int row = 0; row < n; ++row) numbers[size_t(row)] = m_entries[row].startMinute();
            return ranksOf(numbers);
        case BroadcastSortKey::ByStop:
            for (int row = 0; row < n; ++row) numbers[size_t(row)] = m_entries[row].stopMinute();
            return ranksOf(numbers);
        case BroadcastSortKey::ByPower:
            for (int row = 0; row < n; ++row)
                numbers[size_t(row)] = NumericValue(m_entries[row].power());
            return ranksOf(numbers);
        case BroadcastSortKey::ByRefusal:
            for (int row = 0; row < n; ++row)
                numbers[size_t(row)] = double(m_entries[row].refusal());
            return ranksOf(numbers);
        // sortRank answers for the on-air column itself, as its values move with the moment.
        case BroadcastSortKey::ByOnAir:
        case BroadcastSortKey::ByText:
            break;
    }

    // Text: one collation key per distinct text, as texts such as the language
    // repeat; the distinct keys are sorted and each row takes its text's place.
    QCollator collator(m_locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The C locale's keys are the code units, case included: fold it first.
    const bool foldCase = m_locale.language() == QLocale::C;
    // The keys are views of the cells' characters, which is sound because the entries do not
    // change during this call. For the texts English, French, English, two collation keys are made
    // and keyOfRow becomes 0, 1, 0.
    QHash<QStringView, int> distinct;
    std::vector<QCollatorSortKey> keys;
    std::vector<int> keyOfRow(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row) {
        const QStringView text = cellView(row, column);
        auto it = distinct.constFind(text);
        if (it == distinct.constEnd()) {
            // The size before the append is the index the new key is about to get, so the
            // insertion must come first.
            it = distinct.insert(text, static_cast<int>(keys.size()));
            keys.push_back(
                collator.sortKey(foldCase ? text.toString().toCaseFolded() : text.toString()));
        }
        keyOfRow[size_t(row)] = it.value();
    }
    // Texts that differ just in letter case have separate keys here, but these compare equal and
    // so share a place.
    const std::vector<int> placeOfKey =
        SortPlaces(static_cast<int>(keys.size()),
                   [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    std::vector<int> rank(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row) rank[size_t(row)] = placeOfKey[size_t(keyOfRow[size_t(row)])];
    return rank;
}

int ScheduleTableModel::sortRank(int row, int column) const {
    // A column out of range ranks all rows alike, which leaves them unsorted among themselves.
    if (column < 0 || column >= ColumnCount) return 0;
    if (ScheduleColumns[column].sortKey == BroadcastSortKey::ByOnAir)
        return m_onAir[size_t(row)] ? 1 : 0;
    std::vector<int>& ranks = m_ranks[size_t(column)];
    // Filled on demand from a const method, hence the mutable member. A cleared vector has size 0
    // and so differs from the entry count whenever there is a row to ask for.
    if (ranks.size() != size_t(m_entries.size())) ranks = rankColumn(column);
    return ranks[size_t(row)];
}

// Remembers the first row of each distinct text and sorts those rows by their places, reusing the
// column's ranking instead of collating again.
QStringList ScheduleTableModel::distinctTexts(int column) const {
    const int n = static_cast<int>(m_entries.size());
    QHash<QStringView, int> rowOf;
    for (int row = 0; row < n; ++row) {
        const QStringView text = cellView(row, column);
        if (!text.isEmpty() && !rowOf.contains(text)) rowOf.insert(text, row);
    }
    std::vector<int> rows;
    rows.reserve(size_t(rowOf.size()));
    for (int row : std::as_const(rowOf)) rows.push_back(row);
    // The row number breaks ties, as a QHash is walked in no fixed order: "English" in row 4 and
    // "english" in row 9 share a place, are both listed, and must not change order between calls.
    std::sort(rows.begin(), rows.end(), [&](int a, int b) {
        return sortRank(a, column) < sortRank(b, column) ||
               (sortRank(a, column) == sortRank(b, column) && a < b);
    });
    QStringList texts;
    texts.reserve(qsizetype(rows.size()));
    for (int row : rows) texts << cellText(row, column);
    return texts;
}

// Just the look differs here; searching and ranking go on using the file's text.
QString ScheduleTableModel::displayText(int row, int column) const {
    if (column == Days) return m_entries[row].dayLetters();
    if (column == Power) return powerText(m_entries[row].power());
    return cellText(row, column);
}

// Both values go into one arg call, so a "%2" within the file's own text is not taken for the
// second placeholder.
QVariant ScheduleTableModel::toolTip(int row, int column) const {
    // The value as the file has it, then what it means.
    if (column == Days)
        return QStringLiteral("%1: %2").arg(
            m_entries[row].days().isEmpty()
                ? QCoreApplication::translate("ScheduleTableModel", "no value")
                : m_entries[row].days().toString(),
            dayNames(m_entries[row].dayMask()));
    if (column == Refusal && m_entries[row].refusal() != ScheduleRefusal::None)
        return QCoreApplication::translate("ScheduleTableModel",
                                           "Sync From Internet leaves this entry out: ") +
               cellText(row, Refusal);
    return {};
}

QVariant ScheduleTableModel::rowData(int row, int role) const {
    if (role == FileIndexRole) return m_entries[row].fileIndex();
    return {};
}

Broadcast ScheduleTableModel::broadcast(int row) const { return BroadcastOf(entry(row)); }
