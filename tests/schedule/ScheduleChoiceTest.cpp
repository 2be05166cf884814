/*
 * Checks how chosen DRM schedule entries become station records, either added to a list or
 * replacing its content. Entries parsed from generated text go through RecordsOfEntry, ChooseToAdd
 * or ChooseToReplace, and both the records and the counters are compared. Choosing leaves the list
 * as it is; the records take effect when the caller appends them. Some tests send the same data
 * through RebuildFromSchedule, AcceptScheduleRecord or SaveNewRecord as well, so these routes have
 * to agree on what a valid record is.
 */
#include <gtest/gtest.h>

#include "model/StationBook.h"
#include "rules/AddRecordRules.h"
#include "schedule/ScheduleBrowserTexts.h"
#include "schedule/ScheduleChoice.h"
#include "schedule/drm/ScheduleParser.h"
#include "support/MessageRecorder.h"

namespace {

StationRecord drmRow(const char* programme, const char* frequency, const char* time,
                     const char* target = "Europe") {
    return StationRecord(programme, frequency, time, target);
}

// The refusal counters are indexed by the numeric value of the reason, so the array has to cover
// each enumerator asked for here.
int refusedFor(const ScheduleChoice& choice, ScheduleRefusal reason) {
    return choice.refused[static_cast<size_t>(reason)];
}

}  // namespace

TEST(ScheduleChoice, SplitOverMidnight) {
    const struct {
        const char* time;
        QVector<const char*> split;  // the records' times when split
    } cases[] = {
        {"2200-0300", {"22:00-24:00", "00:00-03:00"}},
        {"2200-1800", {"22:00-24:00", "00:00-18:00"}},
        {"2236-0458", {"22:36-24:00", "00:00-04:58"}},
        {"2359-0001", {"23:59-24:00", "00:00-00:01"}},
        // Stopping at midnight leaves nothing for the morning.
        {"2200-0000", {"22:00-24:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const ScheduleEntry entry =
            BrowseEntryOf({.time = c.time, .frequency = "3965", .programme = "Bravo"});
        // A stop of 0000 is refused as over midnight as well, although its split gives one record
        // and not two.
        ASSERT_EQ(entry.refusal(), ScheduleRefusal::OverMidnight);
        // Without the split flag an entry over midnight gives no records at all, not a shortened
        // one.
        EXPECT_TRUE(RecordsOfEntry(entry, false).isEmpty());
        const QVector<StationRecord> records = RecordsOfEntry(entry, true);
        ASSERT_EQ(records.size(), c.split.size());
        // The order matters: the evening part comes first, then the morning part.
        for (int i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i], drmRow("Bravo", "3965", c.split[i]));
            // Each part is a record the list takes: the rebuild accepts it, and
            // so does the add dialog.
            ScheduleRecord again = entry.record();
            // The first line of a schedule record is its time. The list's form "22:00-24:00" loses
            // its colons to become "2200-2400", the form the schedule uses, while the other lines
            // stay those of the entry.
            again.lines[0] = records[i].cell(Col::TIME);
            again.lines[0].remove(u':');
            StationList drm(ListKind::DRM);
            EXPECT_TRUE(AcceptScheduleRecord(again, drm));
            EXPECT_EQ(drm.records(), QVector<StationRecord>{records[i]});
            StationBook book;
            MessageRecorder recorder;
            const QString time = records[i].cell(Col::TIME);
            // The dialog takes hours and minutes separately. In "22:36-24:00" they start at
            // positions 0, 3, 6 and 9, which gives 22, 36, 24 and 00.
            const NewRecordFields fields{"Bravo",        "3965",         "Europe",
                                         time.mid(0, 2), time.mid(3, 2), time.mid(6, 2),
                                         time.mid(9, 2)};
            EXPECT_EQ(SaveNewRecord(book, ListKind::DRM, fields).outcome, SaveOutcome::Added);
            EXPECT_EQ(book.list(ListKind::DRM).records(), QVector<StationRecord>{records[i]});
            EXPECT_EQ(recorder.count(), 0);
        }
    }
    // Other refusals are never split.
    for (const char* time : {"0600-0600", "2500-0100", "060"})
        EXPECT_TRUE(RecordsOfEntry(BrowseEntryOf({.time = time}), true).isEmpty()) << time;
    // The time of this entry is fine, so the split flag has nothing to act on and the refused
    // frequency still yields no record.
    EXPECT_TRUE(RecordsOfEntry(BrowseEntryOf({.frequency = "30001"}), true).isEmpty());
    EXPECT_EQ(RecordsOfEntry(BrowseEntryOf({.time = "0600-0700"}), true),
              QVector<StationRecord>{drmRow("Test", "5875", "06:00-07:00")});
}

TEST(ScheduleChoice, AddSkipsWhatTheListHolds) {
    StationList drm(ListKind::DRM);
    drm.append(drmRow("Alpha", "5875", "06:00-07:00"));
    drm.append(drmRow("Bravo", "03965", "22:00-24:00"));  // the same number as 3965
    // Each entry differs from a held one in at most a few fields, to show what makes a duplicate:
    // name with its case, time and frequency as a number. The comparison also covers records
    // chosen earlier in the same call, as the second Fox shows.
    const QVector<ScheduleEntry> chosen = BrowseEntriesOf({
        {.time = "0600-0700", .frequency = "5875", .programme = "Alpha"},  // held
        {.time = "0600-0700", .frequency = "5875", .programme = "alpha"},  // another name
        {.time = "0600-0800", .frequency = "5875", .programme = "Alpha"},  // another time
        {.time = "0600-0700", .frequency = "5870", .programme = "Alpha"},  // another frequency
        {.time = "2200-0300", .frequency = "3965", .programme = "Bravo"},  // half held
        {.time = "1000-1100", .frequency = "9670", .programme = "Fox"},
        {.time = "1000-1100", .frequency = "9670", .programme = "Fox"},  // chosen twice
        {.time = "1000-1100", .frequency = "30001", .programme = "Golf"},
        {.time = "2300-0100", .frequency = "6000", .target = "Asia", .programme = "Late"},
    });
    const ScheduleChoice split = ChooseToAdd(chosen, drm, true);
    EXPECT_EQ(split.records, (QVector<StationRecord>{
                                 drmRow("alpha", "5875", "06:00-07:00"),
                                 drmRow("Alpha", "5875", "06:00-08:00"),
                                 drmRow("Alpha", "5870", "06:00-07:00"),
                                 drmRow("Bravo", "3965", "00:00-03:00"),
                                 drmRow("Fox", "9670", "10:00-11:00"),
                                 drmRow("Late", "6000", "23:00-24:00", "Asia"),
                                 drmRow("Late", "6000", "00:00-01:00", "Asia"),
                             }));
    // The two duplicates are the held Alpha and the second Fox. Bravo is not among them: its
    // evening half is held, but its morning half is new, so the entry counts as taken. Six taken,
    // two duplicates and one refused account for all nine entries.
    EXPECT_EQ(split.duplicates, 2);
    EXPECT_EQ(split.entriesTaken, 6);
    // Bravo counts as split although only one of its two records is added; Late is the other.
    EXPECT_EQ(split.entriesSplit, 2);
    EXPECT_EQ(refusedFor(split, ScheduleRefusal::BadFrequency), 1);
    EXPECT_EQ(split.refusedTotal(), 1);
    EXPECT_FALSE(split.limitReached());
    EXPECT_EQ(drm.count(), 2);  // nothing changed

    const ScheduleChoice whole = ChooseToAdd(chosen, drm, false);
    // Without splitting, Bravo and Late move from taken to refused. That leaves four records, two
    // duplicates and three refusals, again nine entries.
    EXPECT_EQ(whole.records.size(), 4);
    EXPECT_EQ(whole.duplicates, 2);
    EXPECT_EQ(refusedFor(whole, ScheduleRefusal::OverMidnight), 2);
    EXPECT_EQ(whole.refusedTotal(), 3);
    EXPECT_EQ(whole.entriesSplit, 0);
}

TEST(ScheduleChoice, AddStopsAtTheLimit) {
    QVector<BrowseEntry> some;
    for (int i = 0; i < 6; ++i)
        some.append(
            {.frequency = QString::number(6000 + i), .programme = "N" + QString::number(i)});
    // Entry 2 is the only one whose need for rows depends on the split flag, and entry 4 is
    // refused either way.
    some[2].time = "2300-0100";  // two records when split
    some[4].time = "2500-0100";
    const QVector<ScheduleEntry> chosen = BrowseEntriesOf(some);

    const struct {
        int held;
        bool split;
        int added;
        int overLimit;
    } cases[] = {
        {250, true, 6, 0},   // 0, 1, 2 (two), 3, 5
        {251, true, 5, 1},   // 0, 1, 2 (two), 3; 5 does not fit
        {252, true, 4, 2},   // 0, 1, 2 (two) fill it; 3 and 5 do not fit
        {253, true, 2, 3},   // 0, 1; 2 needs two rows, and nothing is added after it
        {253, false, 3, 1},  // 0, 1, 3; 5 does not fit
        {255, true, 1, 4},  {256, true, 0, 5}, {256, false, 0, 4},
    };
    // The limit is 256 rows, and overLimit counts entries, not records. With 253 held and
    // splitting on, entries 0 and 1 leave one free row. Entry 2 needs two, so it is left out
    // whole, and 3 and 5 are left out after it even though one would fit: added 2, over the limit
    // 3. Without splitting, entry 2 is refused for its time instead, so 3 takes the last row.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + (c.split ? " split" : ""));
        StationList drm(ListKind::DRM);
        for (int i = 0; i < c.held; ++i) drm.append(drmRow("Old", "1000", "00:00-01:00"));
        const ScheduleChoice choice = ChooseToAdd(chosen, drm, c.split);
        EXPECT_EQ(choice.records.size(), c.added);
        EXPECT_LE(c.held + choice.records.size(), MaxListRecords);
        EXPECT_EQ(choice.overLimit, c.overLimit);
        EXPECT_EQ(choice.limitReached(), c.overLimit > 0);
        // The bad time is counted as a refusal in each case, even when the list is already full,
        // and so never adds to overLimit.
        EXPECT_EQ(refusedFor(choice, ScheduleRefusal::BadTime), 1);
        // The old rows already repeat one another; only the chosen are compared.
        EXPECT_EQ(choice.duplicates, 0);
    }
}

TEST(ScheduleChoice, ReplaceIsTheRebuildOfTheChosen) {
    QVector<BrowseEntry> some;
    // Every tenth entry runs over midnight, 30 of the 300. The frequencies and names differ from
    // row to row, so a record in the wrong place would show up in the comparison.
    for (int i = 0; i < 300; ++i)
        some.append({.time = i % 10 == 0 ? "2300-0100" : "0600-0700",
                     .frequency = QString::number(i),
                     .programme = "R" + QString::number(i)});
    some.append(some[1]);  // identical entries both go in, as in the rebuild
    const QVector<ScheduleEntry> chosen = BrowseEntriesOf(some);

    // Takes the first 30 entries plus the repeated one at index 300. Entries 0, 10 and 20 are over
    // midnight and refused, so 28 records remain, the last equal to the first.
    const ScheduleChoice choice = ChooseToReplace(chosen.mid(0, 30) + chosen.mid(300), false);
    StationList rebuilt(ListKind::DRM);
    RebuildFromSchedule(BrowseScheduleText(some.mid(0, 30) + some.mid(1, 1)), rebuilt);
    EXPECT_EQ(choice.records, rebuilt.records());
    EXPECT_EQ(refusedFor(choice, ScheduleRefusal::OverMidnight), 3);
    // Replacing does not look for duplicates, unlike adding, so the repeated entry is kept and not
    // counted.
    EXPECT_EQ(choice.duplicates, 0);

    const ScheduleChoice all = ChooseToReplace(chosen, false);
    EXPECT_EQ(all.records.size(), MaxListRecords);
    EXPECT_TRUE(all.limitReached());
    // Of 301 entries 30 are refused for their time, and 256 of the remaining 271 fit, which leaves
    // 15 over the limit.
    EXPECT_EQ(all.overLimit, 301 - 30 - 256);

    const ScheduleChoice split = ChooseToReplace(chosen.mid(0, 12), true);
    // Among the first 12 entries, 0 and 10 are split: ten single records and two pairs make 14,
    // with each pair side by side in the entry's place.
    EXPECT_EQ(split.records.size(), 14);
    EXPECT_EQ(split.records[0], drmRow("R0", "0", "23:00-24:00"));
    EXPECT_EQ(split.records[1], drmRow("R0", "0", "00:00-01:00"));
    EXPECT_EQ(split.entriesSplit, 2);
    EXPECT_EQ(split.refusedTotal(), 0);
}

// Schedule lines end at a line feed only, so a tab, a lone CR or another
// control can stand inside a name: the list takes it as a space, whether the
// entry is added, replaces the list or comes through Sync From Internet, and
// an entry that already went in is still known as held.
TEST(ScheduleChoice, ControlsInNamesBecomeSpaces) {
    // Built from a QChar because a null inside a plain string literal would end the text there.
    const QString nul(QChar(0));
    const struct {
        const char* name;
        QString programme, target;
        StationRecord expected;
    } cases[] = {
        {"tab", "Radio\tOne", "Europe", drmRow("Radio One", "5875", "06:00-07:00")},
        {"lone CR", "Radio\rOne", "Far\rEast",
         drmRow("Radio One", "5875", "06:00-07:00", "Far East")},
        {"NUL, ESC, DEL",
         "A" + nul +
             "B\x1B"
             "C\x7F",
         "\x01"
         "Asia",
         drmRow("A B C ", "5875", "06:00-07:00", " Asia")},
        {"CR before the line end", "Radio\r\r", "Europe\r\r",
         drmRow("Radio ", "5875", "06:00-07:00", "Europe ")},
    };
    // Each control character turns into a space, and leading or trailing ones are not trimmed: a
    // name ending in DEL ends in a space. Two CRs before the line feed leave a single space.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BrowseEntry entry{.target = c.target, .programme = c.programme};
        const QVector<ScheduleEntry> chosen = BrowseEntriesOf({entry});
        ASSERT_EQ(chosen.size(), 1);
        const QVector<StationRecord> expected{c.expected};

        StationList drm(ListKind::DRM);
        const ScheduleChoice added = ChooseToAdd(chosen, drm, false);
        EXPECT_EQ(added.records, expected);
        EXPECT_EQ(ChooseToReplace(chosen, false).records, expected);
        StationList rebuilt(ListKind::DRM);
        // The rebuild starts from the raw text, not from parsed entries, so it shows that both
        // routes clean names alike.
        RebuildFromSchedule(BrowseScheduleText({entry}), rebuilt);
        EXPECT_EQ(rebuilt.records(), expected);

        drm.appendRecords(added.records);
        // The list now holds the name with spaces while the entry still has its control
        // characters. The entry is recognised only if the comparison uses the converted text;
        // otherwise each further add would append it again.
        const ScheduleChoice again = ChooseToAdd(chosen, drm, false);
        EXPECT_TRUE(again.records.isEmpty());
        EXPECT_EQ(again.duplicates, 1);
    }
}
