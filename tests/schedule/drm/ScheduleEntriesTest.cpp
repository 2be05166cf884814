/*
 * Holds the browser's reading of a DRM schedule against the rebuild that fills the station list.
 * The same text or record goes through both paths, and an entry without a refusal must match a row
 * the rebuild appends. Other tests fix what the browser adds on top: the detail fields, the day
 * mask, the reason for a refusal and the count of what a rebuild would leave out. The fixture file
 * serves several tests, so a change to it shifts the expected table, the entry count and the
 * tallies together.
 */
#include <gtest/gtest.h>

#include "files/AnsiCodePage.h"
#include "model/StationList.h"
#include "schedule/ScheduleBrowserTexts.h"
#include "schedule/drm/RebuildLeftOut.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/drm/ScheduleParser.h"
#include "support/TestFiles.h"

namespace {

// The DRM rows the browser's entries stand for: the accepted ones, in file
// order, up to the limit, as the rebuild writes them.
QVector<StationRecord> acceptedRowsOf(const QVector<ScheduleEntry>& entries) {
    QVector<StationRecord> rows;
    for (const ScheduleEntry& e : entries) {
        // Refused entries are passed over before the limit is checked, so only accepted rows count
        // toward it.
        if (e.refusal() != ScheduleRefusal::None) continue;
        if (rows.size() == MaxListRecords) break;
        rows.append(StationRecord(e.programme().toString(), e.frequency().toString(),
                                  e.startText().toString() + u'-' + e.stopText().toString(),
                                  e.target().toString()));
    }
    return rows;
}

// The list starts empty, so the records returned are only those the rebuild put there.
QVector<StationRecord> rebuiltRowsOf(const QString& text) {
    StationList drm(ListKind::DRM);
    RebuildFromSchedule(text, drm);
    return drm.records();
}

QString fixtureText() {
    return DecodeAnsiText(ReadBytes(TestDataPath("schedule/browse.ini")), 1252);
}

}  // namespace

TEST(ScheduleEntries, FixtureEntriesWithTheirDetailsAndReasons) {
    const ScheduleEntries parsed = ParseScheduleEntries(fixtureText());
    ASSERT_TRUE(parsed.isSchedule);
    // One row for each entry in file order, refused ones included. A stop earlier than the start
    // counts as over midnight, as in 22:00 to 18:00, while equal times have a reason of their own.
    // A start that cannot be read shows as empty, but the stop beside it is still given.
    const struct {
        const char* programme;
        const char* start;
        const char* stop;
        const char* language;
        const char* site;
        const char* country;
        const char* power;
        ScheduleRefusal refusal;
    } expected[] = {
        {"Radio Alpha", "06:00", "07:00", "English", "Hoerby", "Sweden", "100",
         ScheduleRefusal::None},
        {"Radio Bravo", "22:00", "03:00", "French", "Issoudun", "France", "50",
         ScheduleRefusal::OverMidnight},
        {"Charlie International", "22:00", "18:00", "Chinese", "Kashi", "China", "500",
         ScheduleRefusal::OverMidnight},
        {"Delta MW", "22:36", "04:58", "German", "Langenberg", "Germany", "10",
         ScheduleRefusal::OverMidnight},
        // Power before Site: details are found by their keys, not their places.
        {"Echo LW", "12:00", "24:00", "German", "Zehlendorf", "Germany", "200",
         ScheduleRefusal::None},
        {"Foxtrot", "00:00", "24:00", "English", "Ascension", "UK", "250", ScheduleRefusal::None},
        // Its Target line is missing: three lines gathered, then dropped.
        {"", "15:00", "16:00", "", "", "", "", ScheduleRefusal::Incomplete},
        {"Golf", "08:00", "09:00", "English", "Nowhere", "Nowhere", "1",
         ScheduleRefusal::BadFrequency},
        {"Hotel", "", "01:00", "English", "Nowhere", "Nowhere", "1", ScheduleRefusal::BadTime},
        {"India", "06:00", "06:00", "Portuguese", "Nowhere", "Nowhere", "1",
         ScheduleRefusal::SameStartStop},
        {"Radio H\u00f6rby", "13:00", "14:00", "Hindi", "Hoerby", "Sweden", "100",
         ScheduleRefusal::None},
        {"Radio Alpha", "06:00", "07:00", "English", "Hoerby", "Sweden", "100",
         ScheduleRefusal::None},
    };
    // This must stop the test on a mismatch, because the loop indexes the expected table by the
    // parsed entries.
    ASSERT_EQ(parsed.entries.size(), std::size(expected));
    for (int i = 0; i < parsed.entries.size(); ++i) {
        SCOPED_TRACE(i);
        const ScheduleEntry& e = parsed.entries[i];
        const auto& x = expected[i];
        EXPECT_EQ(e.fileIndex(), i);
        EXPECT_EQ(e.programme().toString(), QString::fromUtf8(x.programme));
        EXPECT_EQ(e.startText().toString(), x.start);
        EXPECT_EQ(e.stopText().toString(), x.stop);
        EXPECT_EQ(e.language().toString(), x.language);
        EXPECT_EQ(e.site().toString(), x.site);
        EXPECT_EQ(e.country().toString(), x.country);
        EXPECT_EQ(e.power().toString(), x.power);
        EXPECT_EQ(e.refusal(), x.refusal);
    }
    // The dropped entry still gives what was gathered before the gap: time, days and frequency, so
    // its frequency can be read although the entry is refused.
    EXPECT_EQ(parsed.entries[6].lineCount(), 3);
    EXPECT_EQ(parsed.entries[6].frequency().toString(), "11620");
    // startPart keeps the raw digits of a start that startText leaves empty, here because hour 25
    // is out of range.
    EXPECT_EQ(parsed.entries[8].startPart().toString(), u"2500");
    EXPECT_EQ(parsed.entries[1].days().toString(), "0000011");
    // The first character of the days text is bit 0, so the mask reads in reverse: the last two
    // characters of 0000011 set bits 5 and 6.
    EXPECT_EQ(parsed.entries[1].dayMask(), 0b1100000);
    EXPECT_EQ(parsed.entries[4].dayMask(), 0b1000001);
}

// The browser and the rebuild frame the text alike and accept the same
// entries: whatever the browser marks acceptable is exactly what the rebuild
// appends.
TEST(ScheduleEntries, AcceptsWhatTheRebuildAppends) {
    const QString good = BrowseEntryText({});
    const QString goodCrLf = BrowseEntryText({}, "\r\n");
    QString blankCrLf = goodCrLf;
    // A blank line ended by CR LF takes up a position in the entry and pushes Target out of its
    // place, whereas a blank line with LF alone is skipped. That is why the first gives a refused
    // entry beside the good one and the second a single good entry.
    blankCrLf.insert(goodCrLf.indexOf("Target="), "\r\n");
    QString blankLf = good;
    blankLf.insert(good.indexOf("Target="), "\n");
    QString unterminated = good;
    // Without its final line feed the entry is still listed by the browser, but it has to be
    // marked as refused, since the rebuild does not take it.
    unterminated.chop(1);
    QString shortEntry = BrowseEntryText({.programme = "Short"});
    // The text must match the Days line of BrowseEntryText exactly. Otherwise nothing is removed,
    // and the case would still pass with two ordinary entries.
    shortEntry.remove("Days[SMTWTFS]=1111111\n");
    QString many = "[DRMSchedule]\n";
    // Every seventh entry runs over midnight, which refuses 43 of the 300 and leaves 257, one more
    // than the 256 stations a rebuild takes. The limit is thus reached with refused entries in
    // between.
    for (int i = 0; i < 300; ++i)
        many += BrowseEntryText({.time = i % 7 == 0 ? "2300-0100" : "0600-0700",
                                 .frequency = QString::number(i),
                                 .programme = "R" + QString::number(i)});

    const struct {
        const char* name;
        QString text;
        int entries;
    } cases[] = {
        {"fixture", fixtureText(), 12},
        {"CR LF", "[DRMSchedule]\r\n" + goodCrLf, 1},
        {"blank CR LF line inside", "[DRMSchedule]\r\n" + blankCrLf + goodCrLf, 2},
        {"blank LF line skipped", "[DRMSchedule]\n" + blankLf, 1},
        {"last line unended", "[DRMSchedule]\n" + good + unterminated, 2},
        {"out of step", "[DRMSchedule]\n" + shortEntry + good, 2},
        {"notes and sections", "; x\n[DRMSchedule]\n[0]\nrandom=1\n\n" + good + "[1]\n", 1},
        {"300 entries, limit", many, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScheduleEntries parsed = ParseScheduleEntries(c.text);
        // The count covers every entry listed, refused or past the limit, so the long case expects
        // all 300.
        EXPECT_EQ(parsed.entries.size(), c.entries);
        EXPECT_EQ(acceptedRowsOf(parsed.entries), rebuiltRowsOf(c.text));
    }
}

TEST(ScheduleEntries, RefusalMatchesTheRebuildFieldByField) {
    const char* times[] = {"0600-0700", "2300-0100",   "0600-0600", "0000-2400", "2359-2459",
                           "0600X0700", "06000700",    "2400-2401", "0660-0700", "0600-2500",
                           "0600-0760", "06:00-07:00", "0600",      "060",       "",
                           "2200-0000", "0000-0000",   "abcd-efgh"};
    const char* frequencies[] = {"0",         "00150", "30000",
                                 "30001",     "15a",   "",
                                 " 3995",     "-1",    "000000000000000000030000",
                                 "4294967296"};
    // Each of the 18 times meets each of the 10 frequencies, so a record with two bad fields is
    // compared as well.
    for (const char* time : times) {
        for (const char* frequency : frequencies) {
            SCOPED_TRACE(std::string(time) + " / " + frequency);
            ScheduleRecord record;
            // Filling every line keeps target and programme from being empty, which would refuse
            // the record by itself. Only the time at 0 and the frequency at 2 then decide.
            for (int i = 0; i < ScheduleRecord::LineCount; ++i) record.lines[size_t(i)] = "x";
            record.lines[0] = time;
            record.lines[2] = frequency;
            StationList drm(ListKind::DRM);
            const bool appended = AcceptScheduleRecord(record, drm);
            const ScheduleEntry entry(record, ScheduleRecord::LineCount, 0);
            EXPECT_EQ(entry.refusal() == ScheduleRefusal::None, appended);
            EXPECT_EQ(RefusalOf(record) == ScheduleRefusal::None, appended);
            if (appended) {
                // The stored time is rebuilt with colons and a hyphen whatever separator the text
                // had: 0600X0700 becomes 06:00-07:00.
                EXPECT_EQ(drm.record(0).cell(Col::TIME),
                          entry.startText().toString() + u'-' + entry.stopText().toString());
            }
        }
    }
    const auto refusalOf = [](const char* time, const char* frequency) {
        return BrowseEntryOf({.time = time, .frequency = frequency}).refusal();
    };
    // The first failing check names the reason.
    EXPECT_EQ(refusalOf("2300-0100", "30001"), ScheduleRefusal::BadFrequency);
    // A stop of 0000 is the number zero, not the end of the day, so 2200-0000 runs over midnight
    // and 0000-0000 has equal ends. The end of the day is written 2400, which is valid as a stop
    // but not as a start.
    EXPECT_EQ(refusalOf("2300-0100", "3995"), ScheduleRefusal::OverMidnight);
    EXPECT_EQ(refusalOf("2200-0000", "3995"), ScheduleRefusal::OverMidnight);
    EXPECT_EQ(refusalOf("0000-0000", "3995"), ScheduleRefusal::SameStartStop);
    EXPECT_EQ(refusalOf("060", "3995"), ScheduleRefusal::BadTime);
    EXPECT_EQ(refusalOf("2400-2401", "3995"), ScheduleRefusal::BadTime);
}

TEST(ScheduleEntries, DaysAndDetails) {
    // A 1 or a letter sets the bit of its position, and 0 or a hyphen leaves it clear, so -M-W-F-
    // sets bits 1, 3 and 5. A short text sets only the bits it has characters for, but an empty
    // one means every day.
    const struct {
        const char* days;
        int mask;
    } cases[] = {
        {"1111111", 0x7F}, {"0000000", 0},         {"1000000", 1}, {"0000001", 0x40},
        {"SMTWTFS", 0x7F}, {"-M-W-F-", 0b0101010}, {"11", 0b11},   {"", 0x7F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(DayMaskOf(QString(c.days)), c.mask);
    }

    // Details are looked for on the lines between the used ones only; a line
    // without a known key is kept but names nothing.
    const QString text =
        "[DRMSchedule]\nStartStopTimeUTC=0600-0700\nDays=0111110\nFrequency=5875\n"
        "Target=Europe\nPower=1 kW\nProgramme=P\nAzimuth=120\nLanguage=Welsh\n"
        "Language=Second\n";
    const ScheduleEntries parsed = ParseScheduleEntries(text);
    ASSERT_EQ(parsed.entries.size(), 1);
    const ScheduleEntry& e = parsed.entries[0];
    EXPECT_EQ(e.days().toString(), "0111110");
    EXPECT_EQ(e.dayMask(), 0b0111110);
    EXPECT_EQ(e.power().toString(), "1 kW");
    // Of two lines with the same key the first wins.
    EXPECT_EQ(e.language().toString(), "Welsh");
    EXPECT_EQ(e.site().toString(), "");
    // An unused line is stored whole, with its key, unlike the used ones, which keep only the
    // value.
    EXPECT_EQ(e.record().lines[6], "Azimuth=120");
    // No Days line: every day.
    EXPECT_EQ(e.refusal(), ScheduleRefusal::None);
    // The line is replaced rather than removed so that the entry keeps nine lines and the later
    // ones stay at their positions.
    const QString noDays = QString(text).replace("Days=0111110", "Note=none");
    EXPECT_EQ(ParseScheduleEntries(noDays).entries.value(0).dayMask(), ScheduleEntry::EveryDay);
}

// A complete entry gives nothing without the header, while the header alone, even with no line
// feed, is enough to make the text a schedule.
TEST(ScheduleEntries, NotASchedule) {
    const ScheduleEntries parsed = ParseScheduleEntries(BrowseEntryText({}));
    EXPECT_FALSE(parsed.isSchedule);
    EXPECT_TRUE(parsed.entries.isEmpty());
    EXPECT_TRUE(ParseScheduleEntries("[DRMSchedule]").isSchedule);
}

TEST(RebuildLeftOut, CountsWhatTheRebuildLeavesOut) {
    const RebuildLeftOut fixture = CountRebuildLeftOut(ParseScheduleEntries(fixtureText()).entries);
    StationList drm(ListKind::DRM);
    EXPECT_EQ(fixture.stations, RebuildFromSchedule(fixtureText(), drm));
    EXPECT_EQ(fixture.stations, 5);
    EXPECT_EQ(fixture.refused[size_t(ScheduleRefusal::OverMidnight)], 3);
    EXPECT_EQ(fixture.refused[size_t(ScheduleRefusal::Incomplete)], 1);
    EXPECT_EQ(fixture.refused[size_t(ScheduleRefusal::BadFrequency)], 1);
    EXPECT_EQ(fixture.refused[size_t(ScheduleRefusal::BadTime)], 1);
    EXPECT_EQ(fixture.refused[size_t(ScheduleRefusal::SameStartStop)], 1);
    EXPECT_EQ(fixture.unread, 0);
    // Seven left out and five stations make up the twelve entries of the fixture.
    EXPECT_EQ(fixture.total(), 7);

    // Past the 256th station the rebuild reads no further: the rest is unread,
    // refused or not.
    QVector<BrowseEntry> many(260);
    // With entry 3 refused, the 256th station is the entry at index 256. Indexes 257 to 259 are
    // then unread, and the bad time at 258 is counted there and not among the refused, giving one
    // refused plus three unread.
    many[3].time = "2300-0100";
    many[258].time = "2300-0100";
    const RebuildLeftOut full = CountRebuildLeftOut(BrowseEntriesOf(many));
    EXPECT_EQ(full.stations, 256);
    EXPECT_EQ(full.refused[size_t(ScheduleRefusal::OverMidnight)], 1);
    EXPECT_EQ(full.unread, 3);
    EXPECT_EQ(full.total(), 4);
}
