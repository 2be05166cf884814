/*
 * Turns a parsed schedule into table rows and answers what the table, its sorting and its filters
 * ask of them. setEntries takes the schedule and works out each row's on-air mark and language
 * index in one pass; setMoment then moves the marks from minute to minute. Cells, searches and
 * comparisons read the entries and those arrays by row number. Two answers are worked out on first
 * use and kept, the text order of a column and the matches of a language, so setEntries must drop
 * both whenever the entries change.
 */
#include "schedule/shortwave/ShortwaveTableModel.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <array>

#include "schedule/BroadcastOf.h"
#include "schedule/SortPlaces.h"
#include "schedule/shortwave/ShortwaveLanguages.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

namespace {

const QString ShortwaveOnAirMark = QStringLiteral("\u25CF");

using SortKey = BroadcastSortKey;
constexpr Qt::Alignment ShortwaveRight = Qt::AlignRight | Qt::AlignVCenter;
// The macro marks the text for the translation tools and leaves the literal as it is; the lookup
// happens at display, under the context name given here.
const char* const UtcTip = QT_TRANSLATE_NOOP("ShortwaveTableModel", "Times are UTC");
// The order must be that of the Column enum, because rowLessThan indexes this array by column
// number.
const BroadcastColumn ShortwaveColumns[] = {
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "Frequency (kHz)"), ShortwaveRight, false, nullptr,
     SortKey::ByFrequency},
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "Start (UTC)"), {}, false, UtcTip, SortKey::ByStart},
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "Stop (UTC)"), {}, false, UtcTip, SortKey::ByStop},
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "Days"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "Station"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "Language"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "Target"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "Country"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "Remarks"), {}, false, nullptr, SortKey::ByText},
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "On air"), Qt::AlignCenter, false, nullptr,
     SortKey::ByOnAir},
    {QT_TRANSLATE_NOOP("ShortwaveTableModel", "Refused"), {}, false, nullptr, SortKey::ByRefusal}};
// Catches a column added on one side only; two rows swapped would still pass.
static_assert(std::size(ShortwaveColumns) == ShortwaveTableModel::ColumnCount);
// The on-air column's tooltip, which the table shows.
[[maybe_unused]] const char* const ShortwaveOnAirTip =
    QT_TRANSLATE_NOOP("ShortwaveTableModel", "On air now");

// Open addressing over the entries' short language keys; once three quarters
// full it takes no more, and the caller's hash does the rest.
struct ShortCodes {
    // Cannot be mistaken for a language index: setEntries stops adding texts at 0xFFFF of them, so
    // the highest index is 0xFFFE.
    static constexpr std::uint16_t Empty = 0xFFFF;
    // Tied to the shift in slotOf: 1024 slots need 10 bits, and a 64-bit product shifted right by
    // 54 leaves exactly 10.
    static constexpr size_t Size = 1024;
    // A key of 0 marks a free slot, so 0 itself must not be looked up; setEntries sends such rows
    // to its hash instead.
    std::array<std::uint64_t, Size> keys{};
    std::array<std::uint16_t, Size> values = [] {
        std::array<std::uint16_t, Size> v;
        v.fill(Empty);
        return v;
    }();
    size_t used = 0;

    // The slot of the key: its value, or Empty for a new key (then taken);
    // null when the table is too full to take it.
    std::uint16_t* slotOf(std::uint64_t key) {
        // The multiplication spreads the key's bits upwards and the shift keeps the top ten, a
        // first slot from 0 to 1023. On a clash the search steps to the next slot, wrapping at the
        // end. It must end, since at least a quarter of the slots stay free.
        size_t at = size_t((key * 0x9E3779B97F4A7C15ull) >> 54);
        while (keys[at] != 0 && keys[at] != key) at = (at + 1) % Size;
        // Tested before the fill limit, so keys already taken are still found once the table
        // accepts no new ones.
        if (keys[at] == key) return &values[at];
        // The limit is 768 of the 1024 slots.
        if (used >= Size * 3 / 4) return nullptr;
        ++used;
        keys[at] = key;
        // The value is still Empty here; the caller has to write it, or the next row with this key
        // counts as new again.
        return &values[at];
    }
};

// What ShortwaveOnAir asks first, in two comparisons: whether the minute, today's
// or as the day after the start, lies between the start and the end. Most
// lines of a season are off the air by their times alone.
bool withinTimes(const ShortwaveLine& e, int minute) {
    // A minute before the start gives a negative difference, which as unsigned becomes huge, so
    // one comparison checks both ends. With a start of 1380 and an end of 1500 the length is 120:
    // minute 30 fails the first test, but 30 + 1440 - 1380 = 90 passes the second. Days and dates
    // are left to ShortwaveOnAir.
    const unsigned length = unsigned(e.endMinute() - e.startMinute());
    return unsigned(minute - e.startMinute()) < length ||
           unsigned(minute + 24 * 60 - e.startMinute()) < length;
}

// Drops the seconds after the change to UTC, so that 18:05:10 and 18:05:50 compare equal in
// setMoment.
QDateTime minuteOf(const QDateTime& moment) {
    QDateTime utc = moment.toUTC();
    const QTime t = utc.time();
    utc.setTime(QTime(t.hour(), t.minute()));
    return utc;
}

}  // namespace

ShortwaveTableModel::ShortwaveTableModel(QObject* parent)
    : BroadcastTableModel("ShortwaveTableModel", ShortwaveColumns, parent) {}

void ShortwaveTableModel::setEntries(ShortwaveEntries entries) {
    // Has to come before the first change to the data, so that attached views let go of their old
    // rows and indexes.
    beginResetModel();
    m_entries = std::move(entries);
    const qsizetype n = m_entries.size();
    m_onAir.assign(size_t(n), 0);
    m_languages.clear();
    m_languageOfRow.assign(size_t(n), 0);
    // The kept answers are indexed by place in m_languages, which is being rebuilt.
    m_askedLanguage.reset();
    // Cleared explicitly, since rowLessThan notices stale places only by their number, and a new
    // schedule may have as many rows as the old.
    for (std::vector<int>& ranks : m_textRanks) ranks.clear();
    // A schedule names a few dozen languages over thousands of lines.
    QHash<QStringView, std::uint16_t> shown;
    ShortCodes shortCodes;
    const ShortwaveMoment moment = ShortwaveMomentOf(m_moment);
    // Until a valid moment has been set no row is marked; setMoment sets the marks later.
    const bool timed = m_moment.isValid();
    const ShortwaveLine* const lines = m_entries.lines().constData();
    // Counts and outputs held here, not in members: the on-air rule's call
    // would have them stored and read again every row.
    std::uint8_t* const onAirOut = m_onAir.data();
    std::uint16_t* const languageOut = m_languageOfRow.data();
    int onAirCount = 0;
    int refusedCount = 0;
    for (qsizetype row = 0; row < n; ++row) {
        const ShortwaveLine& e = lines[row];
        // The cheap time test comes first and spares most rows the full rule.
        const bool onAir = timed && withinTimes(e, moment.minute) && ShortwaveOnAir(e, moment);
        onAirOut[row] = onAir;
        onAirCount += onAir;
        refusedCount += e.refusal() != ShortwaveRefusal::None;
        // Codes of up to three letters (nearly all) by their keys, without
        // reading the schedule's text again.
        const std::uint64_t key = e.languageKey();
        std::uint16_t* slot = key ? shortCodes.slotOf(key) : nullptr;
        // A filled slot settles the row. An Empty one was just taken for a new key: the row goes
        // on through the hash, and the slot is filled below.
        if (slot && *slot != ShortCodes::Empty) {
            languageOut[row] = *slot;
            continue;
        }
        const QStringView code = m_entries.field(row, ShortwaveField::Lng);
        // The hash is keyed by views into the text of m_entries, which stays unchanged while the
        // hash lives.
        auto it = shown.constFind(code);
        if (it == shown.constEnd()) {
            // More distinct codes than a row index holds share the last one's place.
            if (m_languages.size() < 0xFFFF) m_languages.append(ShortwaveLanguageText(code));
            // The first code gets index 0. Once 65535 texts are held nothing more is appended, and
            // each further code gets 65534, the last place.
            it = shown.insert(code, std::uint16_t(m_languages.size() - 1));
        }
        if (slot) *slot = it.value();
        languageOut[row] = it.value();
    }
    m_onAirCount = onAirCount;
    m_refusedCount = refusedCount;
    endResetModel();
}

bool ShortwaveTableModel::setMoment(const QDateTime& moment) {
    // Compared by whole minute, so a caller may pass the time every second and the rows are walked
    // once a minute.
    const QDateTime minute = minuteOf(moment);
    if (minute == m_moment) return false;
    m_moment = minute;
    const ShortwaveMoment shortwaveMoment = ShortwaveMomentOf(minute);
    m_today = shortwaveMoment;
    // The moment is in UTC, where a day has no clock change, so this is the same minute on the
    // next date.
    m_tomorrow = ShortwaveMomentOf(minute.addDays(1));
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_entries.size(); ++row) {
        const bool onAir = ShortwaveOnAir(m_entries.line(row), shortwaveMoment);
        if (onAir == bool(m_onAir[size_t(row)])) continue;
        m_onAir[size_t(row)] = onAir;
        // The count moves with each flipped mark and so stays equal to the number of marks set.
        m_onAirCount += onAir ? 1 : -1;
        if (first < 0) first = row;
        last = row;
    }
    // One range covers all flipped rows and may include unchanged ones: flips in rows 3 and 9 give
    // 3 to 9. Both ends are -1 when no mark moved.
    onAirMoved(first, last);
    return true;
}

bool ShortwaveTableModel::startsOn(const ShortwaveLine& line, int daysAhead) const {
    const ShortwaveMoment& day = daysAhead == 0 ? m_today : m_tomorrow;
    // Index 0 is the chosen moment's own day. The mask has bit 0 for Sunday, so on a Wednesday bit
    // 3 decides; the date must lie within the entry's dates as well.
    return ((line.dayMask() >> day.weekday[0]) & 1u) && ShortwaveHoldsOnDate(line, day.monthDay[0]);
}

int ShortwaveTableModel::minutesToStart(int row, int horizon) const {
    const ShortwaveLine& e = m_entries.line(row);
    // These entries are never on air, so they have no start to count towards; -1 stands for none.
    if (!m_moment.isValid() || e.refusal() != ShortwaveRefusal::None || e.daysAreRemark())
        return -1;
    return MinutesToStartByDay(e.startMinute(), e.endMinute(), m_today.minute, horizon,
                               [&](int daysAhead) { return startsOn(e, daysAhead); });
}

int ShortwaveTableModel::minutesToEnd(int row) const {
    const ShortwaveLine& e = m_entries.line(row);
    if (!m_moment.isValid() || e.refusal() != ShortwaveRefusal::None || e.daysAreRemark())
        return -1;
    // As ShortwaveOnAir asks it: today's broadcast, or yesterday's past midnight.
    const auto runsOn = [&](int daysBack) {
        // For a broadcast from 23:00 to 01:00, asked at 00:30 on Saturday, daysBack 1 tests
        // Friday's weekday and Friday's date.
        return ((e.dayMask() >> m_today.weekday[size_t(daysBack)]) & 1u) &&
               ShortwaveHoldsOnDate(e, m_today.monthDay[size_t(daysBack)]);
    };
    return MinutesToEndByStartDay(e.startMinute(), e.endMinute(), m_today.minute, runsOn);
}

bool ShortwaveTableModel::hasLanguage(int row, const QString& language) const {
    // The texts are compared once for each new language asked; after that a row costs one lookup
    // by its language index. The optional keeps "nothing asked yet" apart from a question for an
    // empty text.
    if (!m_askedLanguage || *m_askedLanguage != language) {
        m_askedLanguage = language;
        m_languageAsked.clear();
        m_languageAsked.reserve(size_t(m_languages.size()));
        for (const QString& text : std::as_const(m_languages))
            m_languageAsked.push_back(text == language);
    }
    return m_languageAsked[languageIndex(row)];
}

QString ShortwaveTableModel::cellText(int row, int column) const {
    const ShortwaveLine& e = m_entries.line(row);
    const auto field = [&](ShortwaveField f) { return m_entries.field(row, f).toString(); };
    switch (column) {
        case Frequency:
            return field(ShortwaveField::Khz);
        case Start:
            // Start and Stop are both drawn from the single Time field of the file.
            return e.startText(m_entries.field(row, ShortwaveField::Time));
        case Stop:
            return e.stopText(m_entries.field(row, ShortwaveField::Time));
        case Days:
            return field(ShortwaveField::Days);
        case Station:
            return field(ShortwaveField::Station);
        case Language:
            return languageText(row);
        case Target:
            return field(ShortwaveField::Target);
        case Country:
            return field(ShortwaveField::Itu);
        case Remarks:
            return field(ShortwaveField::Remarks);
        case OnAir:
            return m_onAir[size_t(row)] ? ShortwaveOnAirMark : QString();
        case Refusal:
            return ShortwaveRefusalCaption(e.refusal());
        default:
            return {};
    }
}

bool ShortwaveTableModel::rowContains(int row, QStringView text) const {
    const ShortwaveLine& e = m_entries.line(row);
    // Times are searched in the file's own Time field, not in the Start and Stop cells. The on-air
    // mark is not searched.
    for (ShortwaveField field :
         {ShortwaveField::Station, ShortwaveField::Remarks, ShortwaveField::Khz,
          ShortwaveField::Time, ShortwaveField::Days, ShortwaveField::Target, ShortwaveField::Itu})
        if (m_entries.field(row, field).contains(text, Qt::CaseInsensitive)) return true;
    return languageText(row).contains(text, Qt::CaseInsensitive) ||
           (e.refusal() != ShortwaveRefusal::None &&
            ShortwaveRefusalCaption(e.refusal()).contains(text, Qt::CaseInsensitive));
}

bool ShortwaveTableModel::rowLessThan(int left, int right, int column) const {
    const ShortwaveLine& a = m_entries.line(left);
    const ShortwaveLine& b = m_entries.line(right);
    // Guards the array access below; with false for both orders the rows count as equal.
    if (column < 0 || column >= ColumnCount) return false;
    switch (ShortwaveColumns[column].sortKey) {
        case BroadcastSortKey::ByFrequency:
            // By number, 9500 comes before 15000; as text it would come after.
            return a.kilohertz() < b.kilohertz();
        case BroadcastSortKey::ByStart:
            return a.startMinute() < b.startMinute();
        case BroadcastSortKey::ByStop:
            return a.stopMinute() < b.stopMinute();
        case BroadcastSortKey::ByOnAir:
            return m_onAir[size_t(left)] < m_onAir[size_t(right)];
        case BroadcastSortKey::ByRefusal:
            return a.refusal() < b.refusal();
        case BroadcastSortKey::ByPower:
            break;
        case BroadcastSortKey::ByText: {
            std::vector<int>& ranks = m_textRanks[size_t(column)];
            // Places are built at the first comparison of a column, after which comparing two rows
            // costs two integers.
            if (ranks.size() != size_t(m_entries.size())) ranks = textRanks(column);
            return ranks[size_t(left)] < ranks[size_t(right)];
        }
    }
    // Reached only through ByPower, which no column here uses.
    return cellText(left, column).compare(cellText(right, column), Qt::CaseInsensitive) < 0;
}

// Has a case for every ByText column; one without a case would give empty texts, and all its rows
// would rank equal. The language view points into m_languages, not at a temporary, so it outlives
// the call.
QStringView ShortwaveTableModel::textView(int row, int column) const {
    switch (column) {
        case Days:
            return m_entries.field(row, ShortwaveField::Days);
        case Station:
            return m_entries.field(row, ShortwaveField::Station);
        case Language:
            return languageText(row);
        case Target:
            return m_entries.field(row, ShortwaveField::Target);
        case Country:
            return m_entries.field(row, ShortwaveField::Itu);
        case Remarks:
            return m_entries.field(row, ShortwaveField::Remarks);
        default:
            return {};
    }
}

std::vector<int> ShortwaveTableModel::textRanks(int column) const {
    // One place per distinct text (a season repeats them), sorted once;
    // texts equal but for letter case share a place, as they compare equal.
    const int n = static_cast<int>(m_entries.size());
    QHash<QStringView, int> keyOf;
    std::vector<QStringView> keys;
    std::vector<int> keyOfRow(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row) {
        const QStringView text = textView(row, column);
        auto it = keyOf.constFind(text);
        if (it == keyOf.constEnd()) {
            // Keys are numbered in order of first appearance: News, Music, News gives the rows
            // keys 0, 1, 0. Only two texts are then sorted, and both News rows receive the same
            // place.
            it = keyOf.insert(text, static_cast<int>(keys.size()));
            keys.push_back(text);
        }
        keyOfRow[size_t(row)] = it.value();
    }
    // a and b are key numbers here, not rows.
    const auto before = [&](int a, int b) {
        return keys[size_t(a)].compare(keys[size_t(b)], Qt::CaseInsensitive) < 0;
    };
    const std::vector<int> placeOfKey = SortPlaces(static_cast<int>(keys.size()), before);
    std::vector<int> ranks(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row)
        ranks[size_t(row)] = placeOfKey[size_t(keyOfRow[size_t(row)])];
    return ranks;
}

QStringList ShortwaveTableModel::distinctTexts(int column) const {
    QHash<QString, bool> seen;
    QStringList texts;
    for (int row = 0; row < m_entries.size(); ++row) {
        QString text = cellText(row, column);
        // The match is exact, so News and news are both listed.
        if (text.isEmpty() || seen.contains(text)) continue;
        seen.insert(text, true);
        texts.append(std::move(text));
    }
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Texts equal but for letter case are ordered by exact comparison, because std::sort
        // promises no order among equals.
        return c < 0 || (c == 0 && a < b);
    });
    return texts;
}

QVariant ShortwaveTableModel::toolTip(int row, int column) const {
    if (column == Days && m_entries.line(row).daysAreRemark())
        return QCoreApplication::translate("ShortwaveTableModel",
                                           "Names no day: never marked on air");
    // Names the line in the file, which a row number does not give: the header and blank lines
    // have no row.
    if (column == Refusal && m_entries.line(row).refusal() != ShortwaveRefusal::None)
        return QCoreApplication::translate("ShortwaveTableModel", "Line %1: %2")
            .arg(m_entries.line(row).lineNumber())
            .arg(cellText(row, Refusal));
    return {};
}

QVariant ShortwaveTableModel::rowData(int row, int role) const {
    if (role == LineRole) return m_entries.line(row).lineNumber();
    return {};
}

Broadcast ShortwaveTableModel::broadcast(int row) const { return BroadcastOf(entry(row)); }
