/*
 * Checks the fields of the add dialog and builds the station record from them, or reports the
 * first refusal. SaveNewRecord() runs CheckNewRecord() and touches the book only on success; lists
 * with a time column branch to checkDRM(). RecordFields() goes the other way, splitting a record
 * into dialog fields. Hours and minutes are unpadded there, and padded again when a record is
 * made.
 */
#include "rules/AddRecordRules.h"

#include <QCoreApplication>

#include "model/ListKindInfo.h"
#include "model/ShownText.h"
#include "model/StationBook.h"
#include "model/StationColumn.h"
#include "rules/DialogRules.h"
#include "rules/FieldRules.h"
#include "rules/RuleMessages.h"

namespace {

NewRecordVerdict refused(Refusal refusal, SaveOutcome outcome = SaveOutcome::Refused) {
    return {outcome, std::move(refusal), {}};
}

NewRecordVerdict added(StationRecord record) { return {SaveOutcome::Added, {}, std::move(record)}; }

// No value means the time passes; only missing parts are refused here, not their range.
Refusal timeRefusal(const QString& hour, const QString& minute, const QString& label) {
    if (!hour.isEmpty() && !minute.isEmpty()) return std::nullopt;
    return RuleRefusal{ShownText(AddListTitle), label + ShownText(EmptyInputMessage)};
}

QString timeText(const QString& hour, const QString& minute) {
    return PaddedTimePart(hour) + u':' + PaddedTimePart(minute);
}

NewRecordVerdict checkDRM(const NewRecordFields& f) {
    if (Refusal r = CheckDRMFrequency(f.frequency)) return refused(std::move(r));
    if (Refusal r = CheckTarget(f.target)) return refused(std::move(r));
    if (Refusal r = timeRefusal(f.startHour, f.startMinute,
                                QCoreApplication::translate("AddRecordRules", "Start Time(UTC): ")))
        return refused(std::move(r));
    if (Refusal r = timeRefusal(f.stopHour, f.stopMinute,
                                QCoreApplication::translate("AddRecordRules", "Stop Time(UTC): ")))
        return refused(std::move(r));
    // Padding must come before the comparison: as plain text "9:05" would sort after "10:00",
    // while "09:05" sorts before it. Equal times are refused, and so is a span over midnight such
    // as 22:00 to 01:00.
    const QString start = timeText(f.startHour, f.startMinute);
    const QString stop = timeText(f.stopHour, f.stopMinute);
    // Compared as texts: for two-digit parts that is the order of the times.
    if (!(start < stop))
        return refused(RuleRefusal{ShownText(AddListTitle), ShownText(TimeOrderMessage)});
    return added(StationRecord(f.programme, f.frequency, start + u'-' + stop, f.target));
}

// A number of one or two ASCII digits up to max, as a box lists it; empty when
// the text is none.
QString timePart(QStringView text, int max) {
    if (text.isEmpty() || text.size() > 2) return {};
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return {};
        value = value * 10 + (c.unicode() - u'0');
    }
    // Going through the number drops a leading zero, so "07" comes back as "7".
    return value <= max ? QString::number(value) : QString();
}

// One half of a time, "HH:MM", "H:MM" or "HHMM", into its hour and minute.
void readHalf(QStringView half, int maxHour, QString& hour, QString& minute) {
    // With a colon the parts may be one digit long; without one exactly four characters are
    // needed. In other cases both views stay empty and so do the results.
    const qsizetype colon = half.indexOf(u':');
    QStringView h, m;
    if (colon >= 0) {
        h = half.left(colon);
        m = half.mid(colon + 1);
    } else if (half.size() == 4) {
        h = half.left(2);
        m = half.mid(2);
    }
    hour = timePart(h, maxHour);
    minute = timePart(m, 59);
    // Both parts or neither: a half-read time would look like a deliberate entry.
    if (hour.isEmpty() || minute.isEmpty()) {
        hour.clear();
        minute.clear();
    }
}

}  // namespace

NewRecordFields RecordFields(ListKind list, const StationRecord& record) {
    NewRecordFields fields;
    fields.programme = record.cell(Col::PROG);
    fields.frequency = record.cell(Col::FREQ);
    // Without a time column the target and times stay empty.
    if (!ColumnOf(list, ColumnId::Time)) return fields;
    fields.target = record.cell(Col::TARG);
    const QString time = record.cell(Col::TIME).trimmed();
    const qsizetype dash = time.indexOf(u'-');
    // Exactly one dash is required. "0930-10:15" splits into 9, 30 and 10, 15, which checkDRM()
    // would write as "09:30-10:15".
    if (dash < 0 || time.indexOf(u'-', dash + 1) >= 0) return fields;
    readHalf(QStringView(time).left(dash).trimmed(), 23, fields.startHour, fields.startMinute);
    // The stop hour may be 24, so that a record ending at "24:00" can be filled in.
    readHalf(QStringView(time).mid(dash + 1).trimmed(), 24, fields.stopHour, fields.stopMinute);
    return fields;
}

QString AddDialogCaption(ListKind list) {
    if (!IsListKind(static_cast<int>(list)) || !KindInfo(list).addedByDialog)
        return ShownText(AddListTitle);
    return ShownText(AddListTitle) + QStringLiteral("--[") + ShownListName(list) + QLatin1Char(']');
}

NewRecordVerdict CheckNewRecord(ListKind list, const NewRecordFields& f) {
    // Comes first for every list and has an outcome of its own, so a caller can tell a bad
    // programme from other refusals.
    if (Refusal r = CheckProgramme(f.programme))
        return refused(std::move(r), SaveOutcome::ProgrammeRefused);
    if (!IsListKind(static_cast<int>(list)) || !KindInfo(list).addedByDialog) return {};
    // A list with times is the one whose dialog asks for a target and times.
    if (ColumnOf(list, ColumnId::Time)) return checkDRM(f);
    if (Refusal r = CheckFrequency(f.frequency, KindInfo(list).frequencyRange))
        return refused(std::move(r));
    // The band is worked out from the frequency, not typed, so the frequency check has to precede
    // it.
    return added(
        StationRecord(f.programme, f.frequency,
                      BandFor(list, FrequencyValue(f.frequency), BandContext::SavedFromDialog)));
}

NewRecordVerdict SaveNewRecord(StationBook& book, ListKind list, const NewRecordFields& fields) {
    NewRecordVerdict verdict = CheckNewRecord(list, fields);
    // A refused record leaves the book unchanged, and the verdict still carries the reason.
    if (verdict.outcome == SaveOutcome::Added) book.list(list).append(verdict.record);
    return verdict;
}

QString PaddedTimePart(const QString& text) {
    return text.size() == 1 ? QStringLiteral("0") + text : text;
}
