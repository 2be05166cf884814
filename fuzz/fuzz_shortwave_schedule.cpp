// Any bytes as a shortwave schedule file: the reader, the table over it and
// the AM records it gives. Every line after the header is one entry, in order;
// an entry the reader takes has a frequency in the AM ranges and a time it
// could read; the records it gives are what the AM list accepts, each station
// and frequency once, never more than the list holds.
//
// Input: one byte choosing whether the header goes first (most inputs then
// reach the lines), then the file's bytes.
#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/AmBand.h"
#include "model/NumberText.h"
#include "model/StationList.h"
#include "schedule/ScheduleChoice.h"
#include "schedule/ScheduleFilterProxy.h"
#include "schedule/shortwave/ShortwaveSchedule.h"
#include "schedule/shortwave/ShortwaveTableModel.h"

namespace {

// Aborting is what makes the fuzzer report the input as a crash; the text goes out first, since
// nothing after the abort runs.
[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "fuzz_shortwave_schedule: %s\n", what.toUtf8().constData());
    std::abort();
}

// Dates are month * 100 + day, with 0 accepted as no date: 1231 gives 12 and 31 and passes, 1301
// gives month 13 and fails. The day is held to 31 whatever the month, so 230 passes too.
bool validDate(int monthDay) {
    if (monthDay == 0) return true;
    const int month = monthDay / 100;
    const int day = monthDay % 100;
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

void checkEntry(const ShortwaveEntry& entry, int previousLine) {
    const QString where = QStringLiteral("line %1: ").arg(entry.lineNumber());
    // Strictly greater, so two entries from one line fail as well as a step backwards.
    if (entry.lineNumber() <= previousLine) fail(where + QStringLiteral("lines out of order"));
    for (int f = 0; f < ShortwaveFieldCount; ++f)
        if (entry.field(static_cast<ShortwaveField>(f)).contains(u'\n'))
            fail(where + QStringLiteral("a field holds a line feed"));
    if (entry.daysAreRemark() && entry.dayMask() != 0)
        fail(where + QStringLiteral("a remark names days"));
    if (entry.dayMask() > ShortwaveEntry::EveryDay)
        fail(where + QStringLiteral("a day past Saturday"));
    if (!validDate(entry.firstDate()) || !validDate(entry.lastDate()))
        fail(where + QStringLiteral("a date that is none"));
    // A negative start skips this test; a taken entry with one fails further down. The end counts
    // on past midnight instead of wrapping: 23:00 to 01:00 is 1380 to 1500, and a whole day from
    // 1380 ends at 2820, the highest end allowed for that start.
    if (entry.startMinute() >= 0 &&
        (entry.startMinute() > 1439 || entry.endMinute() < entry.startMinute() ||
         entry.endMinute() > entry.startMinute() + 1440))
        fail(where + QStringLiteral("time out of range"));
    if (entry.refusal() == ShortwaveRefusal::None) {
        if (AMBand(entry.kilohertz(), BandContext::SavedFromDialog).isEmpty())
            fail(where + QStringLiteral("taken outside the AM ranges: ") +
                 entry.khzText().toString());
        if (entry.startMinute() < 0) fail(where + QStringLiteral("taken with a bad time"));
    } else if (ShortwaveRefusalCaption(entry.refusal()).isEmpty()) {
        fail(where + QStringLiteral("refused without a reason"));
    }
}

void checkRecords(const QVector<StationRecord>& records, int room) {
    if (records.size() > room)
        fail(QStringLiteral("%1 records for room of %2").arg(records.size()).arg(room));
    QSet<QString> keys;
    for (const StationRecord& r : records) {
        const QString& frequency = r.cell(Col::FREQ);
        for (QChar c : frequency)
            if (c < u'0' || c > u'9') fail(QStringLiteral("frequency not digits: ") + frequency);
        const double value = NumericValue(frequency);
        if (AMBand(value, BandContext::SavedFromDialog).isEmpty())
            fail(QStringLiteral("frequency outside the AM ranges: ") + frequency);
        // The range test above asks under SavedFromDialog, but the cell must carry the name that
        // ReadFromFile gives, so a change to either context's rules can trip this function.
        if (r.cell(Col::BAND) != AMBand(value, BandContext::ReadFromFile))
            fail(QStringLiteral("band ") + r.cell(Col::BAND) + QStringLiteral(" for ") + frequency);
        const QString& programme = r.cell(Col::PROG);
        if (programme.isEmpty() || programme.size() > 254)
            fail(QStringLiteral("programme of %1 characters").arg(programme.size()));
        for (QChar c : programme)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                fail(QStringLiteral("a control in a programme"));
        // The null character keeps the two parts apart, so "A1" with 603 and "A" with 1603 stay
        // different keys. No programme can hold one itself: the control test above has already
        // failed it.
        const QString key = programme + QChar(0) + frequency;
        if (keys.contains(key)) fail(QStringLiteral("the same memory twice: ") + programme);
        keys.insert(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    // Only the lowest bit counts, so half of the 256 first bytes add the header.
    if (data[0] & 1)
        bytes.prepend("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n");

    const ShortwaveSchedule sked = ReadShortwaveSchedule(bytes);
    // The reader and the stand-alone test of the text must agree on whether these bytes are a
    // shortwave schedule.
    if (sked.isShortwave != IsShortwaveText(DecodeShortwaveBytes(bytes)))
        fail(QStringLiteral("the header is read two ways"));
    if (!sked.isShortwave && !sked.entries.isEmpty())
        fail(QStringLiteral("entries without the header"));
    int previous = 1;
    for (const ShortwaveEntry& entry : sked.entries) {
        checkEntry(entry, previous);
        previous = entry.lineNumber();
    }

    // Both moments sit on edges: the last minute of a Saturday, and half an hour into a new year,
    // when a broadcast begun before midnight belongs to the day, month and year before.
    const QDateTime moments[] = {
        QDateTime(QDate(2026, 12, 19), QTime(23, 59), Qt::UTC),
        QDateTime(QDate(2027, 1, 1), QTime(0, 30), Qt::UTC),
    };
    ShortwaveTableModel model;
    model.setEntries(sked.entries);
    ScheduleFilterProxy proxy;
    proxy.setScheduleModel(&model);
    for (const QDateTime& moment : moments) {
        model.setMoment(moment);
        int onAir = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            // The model keeps its own marks and count for the moment set; both are compared with
            // the rule worked out afresh for each row.
            const bool on = ShortwaveOnAir(model.entry(row), moment);
            if (on != model.isOnAir(row)) fail(QStringLiteral("the mark differs from the rule"));
            if (on && model.entry(row).refusal() != ShortwaveRefusal::None)
                fail(QStringLiteral("a refused entry on air"));
            onAir += on;
            // The text itself is not judged; asking for each cell is enough to bring out a crash
            // in its making.
            for (int column = 0; column < ShortwaveTableModel::ColumnCount; ++column)
                (void)model.cellText(row, column);
        }
        if (onAir != model.onAirCount()) fail(QStringLiteral("on-air count"));
        // The last value keeps only rows on air, so the text "a" can narrow the rows further but
        // never raise them above the count.
        proxy.setFilter({QStringLiteral("a"), {}, {}, ScheduleBand::SW, true});
        if (proxy.rowCount() > onAir) fail(QStringLiteral("the filter shows more than is on air"));
        // Back to the default filter, so the next moment is set on a model whose proxy starts out
        // unfiltered.
        proxy.setFilter({});
    }

    // With 250 rows already in the list, adding is held to less room than replacing, which has the
    // whole list.
    StationList am(ListKind::AM);
    for (int i = 0; i < 250; ++i)
        am.append(StationRecord(QStringLiteral("Row%1").arg(i), QStringLiteral("603"),
                                QStringLiteral("MW")));
    const ScheduleChoice add = ChooseAmToAdd(sked.entries, am);
    checkRecords(add.records, MaxListRecords - am.count());
    const ScheduleChoice replace = ChooseAmToReplace(sked.entries);
    checkRecords(replace.records, MaxListRecords);
    // Each entry must end in exactly one of these five counts: 10 entries may give 6 records, 2
    // duplicates, 1 outside the ranges and 1 refused otherwise, with 0 over the limit. An entry
    // dropped silently or counted twice breaks the sum.
    const int accounted = int(replace.records.size()) + replace.duplicates +
                          replace.outsideAmRanges + replace.refusedOther + replace.overLimit;
    if (accounted != sked.entries.size())
        fail(
            QStringLiteral("%1 entries, %2 accounted for").arg(sked.entries.size()).arg(accounted));
    return 0;
}
