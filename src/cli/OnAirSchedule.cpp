/*
 * Recognises which kind of schedule a text holds and makes tables of what is on air or starts
 * soon, or a plain list of its broadcasts. OnAirFormatOf picks an entry of OnAirFormats, and the
 * caller works through that entry's functions without knowing the format. Each of those functions
 * parses the text afresh, so no parsed schedule is kept between calls.
 */
#include "cli/OnAirSchedule.h"

#include <algorithm>

#include "schedule/BroadcastOf.h"
#include "schedule/OnAir.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

namespace {

// An entry's fields as on-air prints them, and the field names of its format.
QStringList drmFieldNames() {
    // The shared names come first, so tables of either format begin with the same seven columns
    // and differ only after them.
    return OnAirFieldNames() +
           QStringList{QStringLiteral("site"), QStringLiteral("country"), QStringLiteral("power")};
}

// The ten cells are matched to drmFieldNames by position: the seven shared ones, then site,
// country and power. A change to one needs the same change in the other.
QStringList drmRow(const ScheduleEntry& entry) {
    return {entry.frequency().toString(), entry.startText().toString(), entry.stopText().toString(),
            entry.dayLetters(),           entry.programme().toString(), entry.language().toString(),
            entry.target().toString(),    entry.site().toString(),      entry.country().toString(),
            entry.power().toString()};
}

QStringList shortwaveFieldNames() {
    return OnAirFieldNames() + QStringList{QStringLiteral("itu"), QStringLiteral("remarks")};
}

QStringList shortwaveRow(const ShortwaveEntry& entry) {
    // The days as the file writes them, which is how the window shows them.
    return {entry.khzText().toString(), entry.startText(),          entry.stopText(),
            entry.days().toString(),    entry.station().toString(), entry.language().toString(),
            entry.target().toString(),  entry.itu().toString(),     entry.remarks().toString()};
}

// The entries that start within horizon minutes of at, soonest first (file
// order among equals), each with its minutes in front.
template <typename Entries, typename Row>
TextTable startingTable(const Entries& entries, const QStringList& names, Row row,
                        const QDateTime& at, int horizon) {
    // Keeps the minutes as a number beside the row, because sorting their text would put "10"
    // before "9".
    struct Starting {
        int minutes;
        QStringList row;
    };
    QVector<Starting> starting;
    for (const auto& entry : entries) {
        const int minutes = BroadcastOf(entry).minutesToStart(at, horizon);
        // Entries with zero or fewer minutes are left out, so the smallest number shown is 1.
        if (minutes >= 1) starting.append({minutes, row(entry)});
    }
    // Must be stable to keep file order among equals: minutes of 12, 5 and 5 come out as the two
    // fives in the order of the file, then 12.
    std::stable_sort(starting.begin(), starting.end(),
                     [](const Starting& a, const Starting& b) { return a.minutes < b.minutes; });
    // The extra name in front matches the minutes put before each row below; without both, every
    // cell would stand under the wrong name.
    TextTable table{QStringList{QStringLiteral("starts_in_minutes")} + names, {}};
    for (const Starting& s : starting)
        table.rows.append(QStringList{QString::number(s.minutes)} + s.row);
    return table;
}

bool isDrmSchedule(const QString& text) { return IsScheduleText(text); }

TextTable drmOnAirTable(const QString& text, const QDateTime& at) {
    TextTable table{drmFieldNames(), {}};
    // Worked out once, so that all entries are judged against the same moment.
    const UtcMoment now = UtcMomentOf(at);
    for (const ScheduleEntry& entry : ParseScheduleEntries(text).entries)
        if (IsOnAir(entry, now)) table.rows.append(drmRow(entry));
    return table;
}

TextTable drmStartingTable(const QString& text, const QDateTime& at, int horizon) {
    return startingTable(ParseScheduleEntries(text).entries, drmFieldNames(), drmRow, at, horizon);
}

// Takes every entry in file order, whatever the time; unlike the tables, nothing is filtered.
QVector<Broadcast> drmBroadcasts(const QString& text) {
    QVector<Broadcast> broadcasts;
    for (const ScheduleEntry& entry : ParseScheduleEntries(text).entries)
        broadcasts.append(BroadcastOf(entry));
    return broadcasts;
}

bool isShortwaveSchedule(const QString& text) { return IsShortwaveText(text); }

// Works as drmOnAirTable does, but with the shortwave format's own kind of moment and test.
TextTable shortwaveOnAirTable(const QString& text, const QDateTime& at) {
    TextTable table{shortwaveFieldNames(), {}};
    const ShortwaveMoment moment = ShortwaveMomentOf(at);
    for (const ShortwaveEntry& entry : ParseShortwaveText(text).entries)
        if (ShortwaveOnAir(entry, moment)) table.rows.append(shortwaveRow(entry));
    return table;
}

TextTable shortwaveStartingTable(const QString& text, const QDateTime& at, int horizon) {
    return startingTable(ParseShortwaveText(text).entries, shortwaveFieldNames(), shortwaveRow, at,
                         horizon);
}

QVector<Broadcast> shortwaveBroadcasts(const QString& text) {
    QVector<Broadcast> broadcasts;
    for (const ShortwaveEntry& entry : ParseShortwaveText(text).entries)
        broadcasts.append(BroadcastOf(entry));
    return broadcasts;
}

}  // namespace

// Both row functions fill these seven by position, so a name added or moved here needs the same
// change in drmRow and shortwaveRow.
QStringList OnAirFieldNames() {
    return {QStringLiteral("frequency_khz"), QStringLiteral("start"), QStringLiteral("stop"),
            QStringLiteral("days"),          QStringLiteral("name"),  QStringLiteral("language"),
            QStringLiteral("target")};
}

// Built at the first call and constant afterwards, which keeps the pointers from OnAirFormatOf
// valid while the program runs. A further format needs one entry here with its five parts in this
// order.
const QVector<OnAirFormat>& OnAirFormats() {
    static const QVector<OnAirFormat> formats = {
        {"DRM schedule", isDrmSchedule, drmOnAirTable, drmStartingTable, drmBroadcasts},
        {"shortwave schedule", isShortwaveSchedule, shortwaveOnAirTable, shortwaveStartingTable,
         shortwaveBroadcasts},
    };
    return formats;
}

// The first format that recognises the text wins, so DRM is tried before shortwave. A text that
// neither knows gives nullptr, which callers must test for.
const OnAirFormat* OnAirFormatOf(const QString& text) {
    for (const OnAirFormat& format : OnAirFormats())
        if (format.recognises(text)) return &format;
    return nullptr;
}
