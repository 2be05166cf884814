/*
 * Works out which rows the chosen schedule entries give the DRM or AM list, and counts the entries
 * left out by reason, without touching the list itself. On the DRM side one loop turns each entry
 * into zero, one or two records and a take function decides whether they go in; on the AM side an
 * entry gives at most one record. Adding starts from the keys and row count of the present list,
 * replacing from nothing. Entries are handled in the order given, which decides who gets the last
 * free rows.
 */
#include "schedule/ScheduleChoice.h"

#include <QSet>
#include <cmath>
#include <numeric>
#include <optional>

#include "files/ProfileText.h"
#include "model/AmBand.h"
#include "model/NumberText.h"
#include "model/PlainListText.h"
#include "model/StationList.h"

namespace {

// The DRM record the rebuild would append for this record, if it accepts it.
std::optional<StationRecord> acceptedRecord(const ScheduleRecord& record) {
    // The check comes first because first(4) and last(4) below need a time of at least four
    // characters, which a record without a refusal has.
    if (RefusalOf(record) != ScheduleRefusal::None) return std::nullopt;
    const QStringView time(record.lines[0]);
    const QString start = ScheduleClockText(time.first(4), 23);
    const QString stop = ScheduleClockText(time.last(4), 24);
    // A schedule's lines may hold tabs or other controls inside a name; the
    // list takes them as spaces, as the rebuild does.
    return StationRecord(PlainListText(record.lines[5]), record.lines[2], start + u'-' + stop,
                         PlainListText(record.lines[3]));
}

ScheduleRecord withTime(const ScheduleEntry& entry, QStringView start, QStringView stop) {
    ScheduleRecord record = entry.record();
    record.lines[0] = start.toString() + u'-' + stop.toString();
    return record;
}

QString broadcastKey(const StationRecord& r) {
    // The null characters keep the parts apart, so a name ending in a digit cannot run into the
    // frequency: A1 with 2 and A with 12 stay different. The frequency is compared as a number,
    // not as it is spelled.
    return r.cell(Col::PROG) + QChar(0) + NumberText(NumericValue(r.cell(Col::FREQ))) + QChar(0) +
           r.cell(Col::TIME);
}

void countRefusal(ScheduleChoice& choice, const ScheduleEntry& entry) {
    ++choice.refused[static_cast<size_t>(entry.refusal())];
}

}  // namespace

QVector<StationRecord> RecordsOfEntry(const ScheduleEntry& entry, bool splitOverMidnight) {
    QVector<StationRecord> records;
    if (entry.refusal() == ScheduleRefusal::None) {
        if (auto record = acceptedRecord(entry.record())) records.append(std::move(*record));
    } else if (entry.refusal() == ScheduleRefusal::OverMidnight && splitOverMidnight) {
        // A stop hour of 24 is the rebuild's own: 2200-2400 is accepted as it stands.
        if (auto evening = acceptedRecord(withTime(entry, entry.startPart(), u"2400")))
            records.append(*evening);
        // 2200-0130 gives 22:00-24:00 and 00:00-01:30. For 2200-0000 the morning would be
        // 0000-0000, which is refused as starting and stopping together, so only the evening is
        // left.
        if (auto morning = acceptedRecord(withTime(entry, u"0000", entry.stopPart())))
            records.append(*morning);
    }
    return records;
}

int ScheduleChoiceCounts::refusedTotal() const {
    // A DRM choice leaves the two AM counts at zero and an AM choice leaves the array at zero, so
    // one sum serves both.
    return std::accumulate(refused.begin(), refused.end(), outsideAmRanges + refusedOther);
}

namespace {

// Each chosen entry in turn: one without records counts as refused; take
// decides on the others (appending what it keeps) and says whether the entry
// was taken.
template <typename Take>
ScheduleChoice chooseEach(const QVector<ScheduleEntry>& chosen, bool splitOverMidnight, Take take) {
    ScheduleChoice choice;
    choice.list = ListKind::DRM;
    for (const ScheduleEntry& entry : chosen) {
        const QVector<StationRecord> records = RecordsOfEntry(entry, splitOverMidnight);
        // An entry over midnight lands here when splitting is off, and is counted under
        // OverMidnight.
        if (records.isEmpty()) {
            countRefusal(choice, entry);
            continue;
        }
        if (!take(choice, records)) continue;
        ++choice.entriesTaken;
        if (records.size() > 1) ++choice.entriesSplit;
    }
    return choice;
}

}  // namespace

ScheduleChoice ChooseToAdd(const QVector<ScheduleEntry>& chosen, const StationList& drm,
                           bool splitOverMidnight) {
    QSet<QString> held;
    held.reserve(drm.count() + chosen.size());
    for (const StationRecord& row : drm.records()) held.insert(broadcastKey(row));
    int rows = drm.count();
    bool full = false;
    const auto take = [&](ScheduleChoice& choice, const QVector<StationRecord>& records) {
        // Tested before the duplicates, so once the list is full every later entry that has
        // records counts as over the limit, even one the list already holds.
        if (full) {
            ++choice.overLimit;
            return false;
        }
        QVector<StationRecord> fresh;
        QStringList keys;
        for (const StationRecord& record : records) {
            QString key = broadcastKey(record);
            if (held.contains(key) || keys.contains(key)) continue;
            keys.append(std::move(key));
            fresh.append(record);
        }
        if (fresh.isEmpty()) {
            ++choice.duplicates;
            return false;
        }
        // An entry's fresh records go in together or not at all: with room for one row, two fresh
        // records are left out and close the list to shorter entries after them.
        if (rows + fresh.size() > MaxListRecords) {
            full = true;
            ++choice.overLimit;
            return false;
        }
        for (QString& key : keys) held.insert(std::move(key));
        rows += static_cast<int>(fresh.size());
        choice.records += fresh;
        return true;
    };
    return chooseEach(chosen, splitOverMidnight, take);
}

ScheduleChoice ChooseToReplace(const QVector<ScheduleEntry>& chosen, bool splitOverMidnight) {
    bool full = false;
    const auto take = [&](ScheduleChoice& choice, const QVector<StationRecord>& records) {
        // The chosen rows are the whole new list, so their own number is the row count. No keys
        // are compared here.
        if (full || choice.records.size() + records.size() > MaxListRecords) {
            full = true;
            ++choice.overLimit;
            return false;
        }
        choice.records += records;
        return true;
    };
    return chooseEach(chosen, splitOverMidnight, take);
}

namespace {

QString memoryKey(const StationRecord& record) {
    return record.cell(Col::PROG) + QChar(0) + NumberText(NumericValue(record.cell(Col::FREQ)));
}

// Each chosen entry in turn against the keys already held; stops taking once
// rows reach the limit.
ScheduleChoice chooseAm(const QVector<ShortwaveEntry>& chosen, QSet<QString> held, int rows) {
    ScheduleChoice choice;
    choice.list = ListKind::AM;
    for (const ShortwaveEntry& entry : chosen) {
        // AmRecordOfShortwave gives no record for this refusal either; testing it first keeps it
        // out of refusedOther.
        if (entry.refusal() == ShortwaveRefusal::OutsideAmRanges) {
            ++choice.outsideAmRanges;
            continue;
        }
        std::optional<StationRecord> record = AmRecordOfShortwave(entry);
        if (!record) {
            ++choice.refusedOther;
            continue;
        }
        QString key = memoryKey(*record);
        if (held.contains(key)) {
            ++choice.duplicates;
            continue;
        }
        // The loop goes on when the list is full, so later duplicates and refusals still get their
        // own count.
        if (rows >= MaxListRecords) {
            ++choice.overLimit;
            continue;
        }
        held.insert(std::move(key));
        ++rows;
        ++choice.entriesTaken;
        choice.records.append(std::move(*record));
    }
    return choice;
}

}  // namespace

std::optional<StationRecord> AmRecordOfShortwave(const ShortwaveEntry& entry) {
    if (entry.refusal() != ShortwaveRefusal::None) return std::nullopt;
    QString programme = PlainListText(entry.station().toString()).trimmed();
    if (programme.isEmpty()) return std::nullopt;
    programme.truncate(ProfileText::MaxValueLength);
    // The AM list takes whole kilohertz only; 9420.0 is 9420.
    const double kilohertz = std::round(entry.kilohertz());
    // The band is taken from the rounded value, so it belongs to the frequency the record is
    // given: 9420.4 is written and judged as 9420.
    return StationRecord(programme, NumberText(kilohertz),
                         AMBand(kilohertz, BandContext::ReadFromFile));
}

ScheduleChoice ChooseAmToAdd(const QVector<ShortwaveEntry>& chosen, const StationList& am) {
    QSet<QString> held;
    held.reserve(am.count() + chosen.size());
    for (const StationRecord& row : am.records()) held.insert(memoryKey(row));
    return chooseAm(chosen, std::move(held), am.count());
}

ScheduleChoice ChooseAmToReplace(const QVector<ShortwaveEntry>& chosen) {
    return chooseAm(chosen, {}, 0);
}
