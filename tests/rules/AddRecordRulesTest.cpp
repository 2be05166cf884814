/*
 * Pins down how the typed fields of a new record become either a record or one refusal, and how a
 * stored row becomes fields again. SaveNewRecord runs against a fresh StationBook in each table
 * case, so the counts afterwards show exactly what it added. CheckNewRecord gives the same verdict
 * without a book, which lets the last test send a row through RecordFields and back. Where a
 * MessageRecorder is present its count must stay zero, because a refusal travels in the verdict.
 */
#include <gtest/gtest.h>

#include "model/StationBook.h"
#include "rules/AddRecordRules.h"
#include "support/MessageRecorder.h"
#include "support/RuleTestPrinting.h"

namespace {

// The fields are programme, frequency, target, start hour and minute, stop hour and minute, so
// this is 06:05-07:00.
NewRecordFields validDRM() { return {"Radio A", "3995", "Local", "6", "5", "7", "0"}; }

}  // namespace

// Each case spoils one more field than the fields before it are fixed: the
// first failing step is the only one reported and nothing is added.
TEST(AddRecordRules, RefusalsInTheirOrder) {
    // A bad programme has an outcome of its own, ProgrammeRefused; the later checks give Refused.
    // Either half of a time may be the empty one: hour "" with minute "5" and hour "6" with minute
    // "" get the same message. Equal times are refused like reversed ones, so 23:00-23:00 fails
    // just as 08:00-07:59 does. For AM, 300 falls in the gap between LW and MW.
    const struct {
        int list;
        NewRecordFields fields;
        SaveOutcome outcome;
        const char* message;
    } cases[] = {
        {0,
         {"", "x", "", "", "", "", ""},
         SaveOutcome::ProgrammeRefused,
         "Programme: Input can't be empty"},
        {0,
         {"  ", "x", "", "", "", "", ""},
         SaveOutcome::ProgrammeRefused,
         "Programme: Input can't be all space"},
        {1,
         {"", "x", "", "", "", "", ""},
         SaveOutcome::ProgrammeRefused,
         "Programme: Input can't be empty"},
        {0,
         {"P", "x", "", "", "", "", ""},
         SaveOutcome::Refused,
         "Frequency: Please input zero to nine"},
        {0,
         {"P", "100", "", "", "", "", ""},
         SaveOutcome::Refused,
         "Frequency: Out of range: (150--30000) kHz"},
        {0,
         {"P", "3995", " ", "", "", "", ""},
         SaveOutcome::Refused,
         "Target: Input can't be all space"},
        {0,
         {"P", "3995", "Local", "", "5", "", ""},
         SaveOutcome::Refused,
         "Start Time(UTC): Input can't be empty"},
        {0,
         {"P", "3995", "Local", "6", "", "7", "0"},
         SaveOutcome::Refused,
         "Start Time(UTC): Input can't be empty"},
        {0,
         {"P", "3995", "Local", "6", "5", "7", ""},
         SaveOutcome::Refused,
         "Stop Time(UTC): Input can't be empty"},
        {0,
         {"P", "3995", "Local", "23", "0", "23", "0"},
         SaveOutcome::Refused,
         "Start Time Must Smaller Than Stop Time"},
        {0,
         {"P", "3995", "Local", "8", "0", "7", "59"},
         SaveOutcome::Refused,
         "Start Time Must Smaller Than Stop Time"},
        {1,
         {"P", "300", "", "", "", "", ""},
         SaveOutcome::Refused,
         "Frequency: Out of range: LW(150-288) kHz,MW(522-1710)kHz,SW(1710-30000)kHz!"},
        {2,
         {"P", "108.01", "", "", "", "", ""},
         SaveOutcome::Refused,
         "Frequency: Out of range: (87.0-108.0) MHz!"},
        {2, {"P", "", "", "", "", "", ""}, SaveOutcome::Refused, "Frequency: Input can't be empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        StationBook book;
        MessageRecorder boxes;
        const NewRecordVerdict verdict =
            SaveNewRecord(book, static_cast<ListKind>(c.list), c.fields);
        EXPECT_EQ(verdict.outcome, c.outcome);
        // Must stop the test here, since the next lines dereference the optional.
        ASSERT_TRUE(verdict.refusal.has_value());
        EXPECT_EQ(verdict.refusal->text, QString(c.message));
        EXPECT_EQ(verdict.refusal->title, QString("Add List"));
        EXPECT_EQ(boxes.count(), 0) << "the rules show nothing";
        // Looks at each kind, not just the one asked for, so a record put in the wrong list is
        // noticed too.
        for (ListKind kind : AllListKinds) EXPECT_EQ(book.list(kind).count(), 0);
    }
}

TEST(AddRecordRules, SavedRecordsAreAppendedLast) {
    // The record keeps time before target, the reverse of the fields. Frequencies stay as typed
    // but are judged as numbers: 0150 keeps its zero and still counts as 150, which is LW. The
    // band changes at 1710, so 1709 is MW and 1710 is SW. AM ignores the target and times it is
    // given.
    const struct {
        int list;
        NewRecordFields fields;
        StationRecord expected;
    } cases[] = {
        {0, validDRM(), {"Radio A", "3995", "06:05-07:00", "Local"}},
        {0, {"R", "0150", "Asia", "0", "0", "23", "59"}, {"R", "0150", "00:00-23:59", "Asia"}},
        {0, {"R", "150", "T", "10", "30", "10", "31"}, {"R", "150", "10:30-10:31", "T"}},
        {1, {"AM", "1710", "ignored", "1", "2", "3", "4"}, {"AM", "1710", "SW"}},
        {1, {"AM", "30000", "", "", "", "", ""}, {"AM", "30000", "SW"}},
        {1, {"AM", "0150", "", "", "", "", ""}, {"AM", "0150", "LW"}},
        {1, {"AM", "1709", "", "", "", "", ""}, {"AM", "1709", "MW"}},
        {2, {"FM", "87.50", "", "", "", "", ""}, {"FM", "87.50", "VHF"}},
        {2, {"A.B.C", "108.", "", "", "", "", ""}, {"A.B.C", "108.", "VHF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.cell(0).toStdString() + " " + c.expected.cell(1).toStdString());
        StationBook book;
        StationList& list = book.list(c.list);
        // A record already in the list shows that the new one goes behind it and leaves it
        // unchanged.
        list.append({"First", "1", "2", "3"});
        MessageRecorder boxes;
        const NewRecordVerdict verdict =
            SaveNewRecord(book, static_cast<ListKind>(c.list), c.fields);
        EXPECT_EQ(verdict.outcome, SaveOutcome::Added);
        EXPECT_FALSE(verdict.refusal.has_value());
        EXPECT_EQ(verdict.record, c.expected);
        EXPECT_EQ(boxes.count(), 0);
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.record(0), StationRecord("First", "1", "2", "3"));
        EXPECT_EQ(list.record(1), c.expected);
    }
}

TEST(AddRecordRules, OtherPagesAddNothing) {
    StationBook book;
    MessageRecorder boxes;
    // 3 is the favourites list, and -1 and 4 are no list at all. The fields are valid for DRM, so
    // the page alone is why nothing is added.
    for (int page : {3, -1, 4})
        EXPECT_EQ(SaveNewRecord(book, static_cast<ListKind>(page), validDRM()).outcome,
                  SaveOutcome::NothingToAdd);
    for (ListKind kind : AllListKinds) EXPECT_EQ(book.list(kind).count(), 0);
    EXPECT_EQ(boxes.count(), 0);
}

// A single character gets a zero in front, whatever it is, so x becomes 0x. Empty text stays
// empty, so that the check for an empty time can still catch it.
TEST(AddRecordRules, TimePartsPadding) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"6", "06"}, {"0", "00"}, {"23", "23"}, {"", ""}, {"123", "123"}, {"x", "0x"}};
    for (const auto& c : cases) EXPECT_EQ(PaddedTimePart(c.in), QString(c.out)) << c.in;
}

TEST(AddRecordRules, Captions) {
    EXPECT_EQ(AddDialogCaption(ListKind::DRM), QString("Add List--[DRM List]"));
    EXPECT_EQ(AddDialogCaption(ListKind::AM), QString("Add List--[AM List]"));
    EXPECT_EQ(AddDialogCaption(ListKind::FM), QString("Add List--[FM List]"));
    EXPECT_EQ(AddDialogCaption(ListKind::Favourite), QString("Add List"));
}

// Start and stop are judged apart: 06:60-07:00 loses its start and still fills the stop with 7 and
// 0. Without exactly one dash neither is filled. Leading zeros go, so 06:05 gives 6 and 5.
TEST(AddRecordRules, RecordFieldsFillTheBoxesFromARow) {
    const struct {
        const char* time;
        const char* parts[4];  // start hour, minute, stop hour, minute
    } cases[] = {
        {"06:05-07:30", {"6", "5", "7", "30"}},
        {"0000-2400", {"0", "0", "24", "0"}},  // the receiver's own form
        {"6:00-7:00", {"6", "0", "7", "0"}},
        {" 12:00 - 13:00 ", {"12", "0", "13", "0"}},
        {"23:59-24:59", {"23", "59", "24", "59"}},
        {"24:00-24:30", {"", "", "24", "30"}},  // no start at hour 24
        {"06:60-07:00", {"", "", "7", "0"}},
        {"0600-07", {"6", "0", "", ""}},
        {"06:00", {"", "", "", ""}},
        {"06:00-07:00-08:00", {"", "", "", ""}},
        {"", {"", "", "", ""}},
        {"ab:cd-07:00", {"", "", "7", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const NewRecordFields f =
            RecordFields(ListKind::DRM, {"Prog", "5990", QString::fromLatin1(c.time), "Asia"});
        EXPECT_EQ(f.programme, QString("Prog"));
        EXPECT_EQ(f.frequency, QString("5990"));
        EXPECT_EQ(f.target, QString("Asia"));
        EXPECT_EQ(f.startHour, QString(c.parts[0]));
        EXPECT_EQ(f.startMinute, QString(c.parts[1]));
        EXPECT_EQ(f.stopHour, QString(c.parts[2]));
        EXPECT_EQ(f.stopMinute, QString(c.parts[3]));
    }
    // AM and FM rows show no target and no times: their boxes are disabled.
    const NewRecordFields am = RecordFields(ListKind::AM, {"AM", "810", "MW"});
    EXPECT_EQ(am.programme, QString("AM"));
    EXPECT_EQ(am.frequency, QString("810"));
    EXPECT_TRUE(am.target.isEmpty() && am.startHour.isEmpty() && am.stopMinute.isEmpty());
}

TEST(AddRecordRules, RecordFieldsSaveAsTheSameRecord) {
    // What the dialog shows for a row, saved unchanged, is that row again.
    const struct {
        // The fields hold no band and no leading zeros, so the check has to restore both: 198
        // gives LW again, and 6 and 0 become 06:00.
        ListKind kind;
        StationRecord record;
    } cases[] = {
        {ListKind::DRM, {"Radio", "3995", "06:00-07:00", "Europe"}},
        {ListKind::DRM, {"Radio", "3995", "00:00-24:00", "Local"}},
        {ListKind::AM, {"AM", "1710", "SW"}},
        {ListKind::AM, {"LW", "198", "LW"}},
        {ListKind::FM, {"FM", "99.5", "VHF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.cell(0).toStdString() + " " + c.record.cell(2).toStdString());
        const NewRecordVerdict verdict = CheckNewRecord(c.kind, RecordFields(c.kind, c.record));
        EXPECT_EQ(verdict.outcome, SaveOutcome::Added);
        EXPECT_EQ(verdict.record, c.record);
    }
}
