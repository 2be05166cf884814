/*
 * Makes AM list records out of chosen shortwave entries and words the outcome. Adding and
 * replacing share one loop in choose and differ only in the keys and the row count it starts from.
 * Each entry ends either as a record or in exactly one counter, so together they add up to the
 * entries chosen. The lists themselves are not changed here.
 */
#include "commands/ShortwaveAmChoice.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <cmath>

#include "files/ProfileText.h"
#include "model/AmBand.h"
#include "model/NumberText.h"
#include "model/PlainListText.h"
#include "model/StationList.h"
#include "rules/FieldRules.h"

namespace {

// Two records are duplicates when programme and frequency match; the band plays no part. The null
// character keeps the fields apart: without it "Radio1" on 9420 and "Radio" on 19420 would give
// the same key.
QString memoryKey(const StationRecord& record) {
    return record.cell(Col::PROG) + QChar(0) + NumberText(NumericValue(record.cell(Col::FREQ)));
}

// Each chosen entry in turn against the keys already held; stops taking once
// rows reach the limit.
ShortwaveAmChoice choose(const QVector<ShortwaveEntry>& chosen, QSet<QString> held, int rows) {
    ShortwaveAmChoice choice;
    for (const ShortwaveEntry& entry : chosen) {
        // Tested before the conversion, which gives no record for this refusal either and would
        // have it counted under refused.
        if (entry.refusal() == ShortwaveRefusal::OutsideAmRanges) {
            ++choice.outsideRanges;
            continue;
        }
        std::optional<StationRecord> record = AmRecordOfShortwave(entry);
        if (!record) {
            ++choice.refused;
            continue;
        }
        QString key = memoryKey(*record);
        if (held.contains(key)) {
            ++choice.duplicates;
            continue;
        }
        // Checked after the duplicates, so an entry already held counts as a duplicate even when
        // the list is full. The loop runs on to count the rest: with room for one, three new
        // entries give one record and an overLimit of 2.
        if (rows >= MaxListRecords) {
            ++choice.overLimit;
            continue;
        }
        // Only a record that is taken leaves its key, so it also stops repeats within the choice
        // itself.
        held.insert(std::move(key));
        ++rows;
        choice.records.append(std::move(*record));
    }
    return choice;
}

QString stationsText(int n) {
    return n == 1 ? QCoreApplication::translate("ShortwaveAmChoice", "1 station")
                  : QCoreApplication::translate("ShortwaveAmChoice", "%1 stations").arg(n);
}

QString wasText(int n) {
    return n == 1 ? QCoreApplication::translate("ShortwaveAmChoice", "was")
                  : QCoreApplication::translate("ShortwaveAmChoice", "were");
}

}  // namespace

std::optional<StationRecord> AmRecordOfShortwave(const ShortwaveEntry& entry) {
    if (entry.refusal() != ShortwaveRefusal::None) return std::nullopt;
    QString programme = PlainListText(entry.station().toString()).trimmed();
    // An entry without a refusal can still fail here, and choose then counts it as refused.
    if (programme.isEmpty()) return std::nullopt;
    programme.truncate(ProfileText::MaxValueLength);
    // The AM list takes whole kilohertz only; 9420.0 is 9420.
    const double kilohertz = std::round(entry.kilohertz());
    // The band comes from the rounded frequency, so it agrees with the one stored.
    return StationRecord(programme, NumberText(kilohertz),
                         AMBand(kilohertz, BandContext::ReadFromFile));
}

ShortwaveAmChoice ChooseAmToAdd(const QVector<ShortwaveEntry>& chosen, const StationList& am) {
    QSet<QString> held;
    held.reserve(am.count() + chosen.size());
    for (const StationRecord& row : am.records()) held.insert(memoryKey(row));
    return choose(chosen, std::move(held), am.count());
}

// The present rows are to go, so they neither make duplicates nor use up the limit.
ShortwaveAmChoice ChooseAmToReplace(const QVector<ShortwaveEntry>& chosen) { return choose(chosen, {}, 0); }

QString ShortwaveAmChoiceText(const ShortwaveAmChoice& choice, ScheduleChoiceKind kind) {
    QStringList parts;
    const int records = static_cast<int>(choice.records.size());
    parts
        << (kind == ScheduleChoiceKind::Add
                ? QCoreApplication::translate("ShortwaveAmChoice", "%1 added").arg(stationsText(records))
                : QCoreApplication::translate("ShortwaveAmChoice", "The AM list now holds %1")
                      .arg(stationsText(records)));
    parts << ShortwaveAmChoiceReasons(choice);
    return parts.join(QStringLiteral("; "));
}

// Empty when nothing was left out, so ShortwaveAmChoiceText then ends after its first part.
QStringList ShortwaveAmChoiceReasons(const ShortwaveAmChoice& choice) {
    QStringList parts;
    if (choice.duplicates > 0)
        parts << QCoreApplication::translate("ShortwaveAmChoice", "%1 %2 already in the list")
                     .arg(QString::number(choice.duplicates), wasText(choice.duplicates));
    if (choice.outsideRanges > 0)
        parts << QCoreApplication::translate("ShortwaveAmChoice", "%1 %2 refused: %3")
                     .arg(QString::number(choice.outsideRanges), wasText(choice.outsideRanges),
                          FaultMessage(RuleFault::AMRange, RuleFrontEnd::Editor));
    if (choice.refused > 0)
        parts << QCoreApplication::translate("ShortwaveAmChoice",
                                             "%1 %2 refused as the Refused column says")
                     .arg(QString::number(choice.refused), wasText(choice.refused));
    if (choice.overLimit > 0)
        parts << QCoreApplication::translate("ShortwaveAmChoice", "%1 did not fit into the list")
                     .arg(choice.overLimit);
    return parts;
}
