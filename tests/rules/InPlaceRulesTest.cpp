/*
 * Checks edits of single cells in the station lists. Each case fills a new book, passes one
 * record, a column and the typed text to CheckCellEdit, and compares the verdict with the expected
 * row. The verdict carries a new record when the edit is accepted, a refusal when it is turned
 * down, and neither when it is ignored. The check receives the record as const, so the outcome is
 * read from the verdict and not from the book.
 */
#include <gtest/gtest.h>

#include "model/StationBook.h"
#include "rules/InPlaceRules.h"
#include "rules/RangeMessages.h"
#include "rules/RefusalTitles.h"
#include "support/MessageRecorder.h"
#include "support/RuleTestPrinting.h"

namespace {

// The order of the appends matters: the cases address records by position, so a new one must go at
// the end of its list.
void fill(StationBook& book) {
    // Columns count from 1: programme, frequency, time, target. The other lists have three cells,
    // the third being the band, or the system for favourites.
    book.list(ListKind::DRM).append({"Radio A", "3995", "06:00-07:00", "Europe"});
    book.list(ListKind::AM).append({"AM One", "810", "MW"});
    book.list(ListKind::FM).append({"FM One", "88.5", "VHF"});
    StationList& fav = book.list(ListKind::Favourite);
    // A favourite keeps the unit in its frequency cell, after two spaces. The typed text has no
    // unit, so an accepted "999" must come back as "999  kHz".
    fav.append({"Fav D", "3995  kHz", "DRM"});
    fav.append({"Fav A", "810  kHz", "AM"});
    fav.append({"Fav F", "88.5  MHz", "FM"});
    fav.append({"Fav X", "1  kHz", "XYZ"});
    fav.append({"Fav f", "99  MHz", "fm"});
    // The edit of this record to 400 proves the order: DRM accepts 400, but AM refuses it as lying
    // between 288 and 522, so the case would fail if AM were tested first.
    fav.append({"Fav DAM", "3995  kHz", "xAMxDRMx"});  // DRM is tested before AM
}

}  // namespace

// Each case edits one cell of a row of a fresh book: the expected row
// afterwards (the row as it was when the rules give none), and the one message
// (or none) with the program title.
TEST(InPlaceRules, VerdictsAndStoredValues) {
    // Accepted text is stored as typed: "0150" keeps its zero, while the band is worked out from
    // the value 150 and becomes LW.
    const struct {
        ListKind kind;
        int row;  // EditRow, from 1
        int column;
        const char* text;
        // The whole row is compared, so a case also covers cells other than the edited one: "1711"
        // as AM frequency must turn MW into SW, and a new FM frequency must leave VHF.
        StationRecord expected;
        // Empty both for an accepted edit and for an ignored one; the expected row tells the two
        // apart.
        const char* message;
    } cases[] = {
        // Common checks in every editable column.
        {ListKind::DRM,
         1,
         1,
         "",
         {"Radio A", "3995", "06:00-07:00", "Europe"},
         "Input can't be empty"},
        {ListKind::DRM,
         1,
         2,
         "   ",
         {"Radio A", "3995", "06:00-07:00", "Europe"},
         "Input can't be all space"},
        {ListKind::DRM,
         1,
         4,
         " ",
         {"Radio A", "3995", "06:00-07:00", "Europe"},
         "Input can't be all space"},
        {ListKind::AM, 1, 2, "", {"AM One", "810", "MW"}, "Input can't be empty"},
        {ListKind::FM, 1, 1, "  ", {"FM One", "88.5", "VHF"}, "Input can't be all space"},
        {ListKind::Favourite, 1, 1, "", {"Fav D", "3995  kHz", "DRM"}, "Input can't be empty"},
        // Programme and target take any other text as typed.
        {ListKind::DRM, 1, 1, "A.B.C", {"A.B.C", "3995", "06:00-07:00", "Europe"}, ""},
        {ListKind::DRM, 1, 1, "\t", {"\t", "3995", "06:00-07:00", "Europe"}, ""},
        {ListKind::DRM, 1, 4, " Asia ", {"Radio A", "3995", "06:00-07:00", " Asia "}, ""},
        {ListKind::FM, 1, 1, "A.B.C", {"A.B.C", "88.5", "VHF"}, ""},
        // DRM frequency.
        {ListKind::DRM, 1, 2, "150", {"Radio A", "150", "06:00-07:00", "Europe"}, ""},
        {ListKind::DRM, 1, 2, "30000", {"Radio A", "30000", "06:00-07:00", "Europe"}, ""},
        {ListKind::DRM, 1, 2, "0150", {"Radio A", "0150", "06:00-07:00", "Europe"}, ""},
        {ListKind::DRM, 1, 2, "149", {"Radio A", "3995", "06:00-07:00", "Europe"}, DRMRangeText},
        {ListKind::DRM, 1, 2, "30001", {"Radio A", "3995", "06:00-07:00", "Europe"}, DRMRangeText},
        {ListKind::DRM,
         1,
         2,
         "15a",
         {"Radio A", "3995", "06:00-07:00", "Europe"},
         "Please input (0-9)"},
        {ListKind::DRM,
         1,
         2,
         "150.5",
         {"Radio A", "3995", "06:00-07:00", "Europe"},
         "Please input (0-9)"},
        // AM frequency sets the band by the in-place rule.
        {ListKind::AM, 1, 2, "0150", {"AM One", "0150", "LW"}, ""},
        {ListKind::AM, 1, 2, "288", {"AM One", "288", "LW"}, ""},
        {ListKind::AM, 1, 2, "522", {"AM One", "522", "MW"}, ""},
        {ListKind::AM, 1, 2, "1710", {"AM One", "1710", "MW"}, ""},
        {ListKind::AM, 1, 2, "1711", {"AM One", "1711", "SW"}, ""},
        {ListKind::AM, 1, 2, "30000", {"AM One", "30000", "SW"}, ""},
        {ListKind::AM, 1, 2, "149", {"AM One", "810", "MW"}, AMRangeText},
        {ListKind::AM, 1, 2, "289", {"AM One", "810", "MW"}, AMRangeText},
        {ListKind::AM, 1, 2, "521", {"AM One", "810", "MW"}, AMRangeText},
        {ListKind::AM, 1, 2, "81 0", {"AM One", "810", "MW"}, "Please input (0-9)"},
        {ListKind::AM, 1, 1, "Talk", {"Talk", "810", "MW"}, ""},
        // FM frequency leaves the band alone.
        {ListKind::FM, 1, 2, "108.", {"FM One", "108.", "VHF"}, ""},
        {ListKind::FM, 1, 2, "87", {"FM One", "87", "VHF"}, ""},
        {ListKind::FM, 1, 2, "86.9", {"FM One", "88.5", "VHF"}, FMRangeText},
        {ListKind::FM, 1, 2, ".", {"FM One", "88.5", "VHF"}, FMRangeText},
        {ListKind::FM, 1, 2, "87.5.1", {"FM One", "88.5", "VHF"}, "Please input (0-9)"},
        {ListKind::FM, 1, 2, "87,5", {"FM One", "88.5", "VHF"}, "Please input (0-9)"},
        // Favourites: the unit goes back on; the system cell stays.
        {ListKind::Favourite, 1, 2, "999", {"Fav D", "999  kHz", "DRM"}, ""},
        {ListKind::Favourite, 1, 2, "149", {"Fav D", "3995  kHz", "DRM"}, DRMRangeText},
        {ListKind::Favourite, 2, 2, "820", {"Fav A", "820  kHz", "AM"}, ""},
        {ListKind::Favourite, 2, 2, "300", {"Fav A", "810  kHz", "AM"}, AMRangeText},
        {ListKind::Favourite, 3, 2, "99.5", {"Fav F", "99.5  MHz", "FM"}, ""},
        {ListKind::Favourite, 3, 2, "86", {"Fav F", "88.5  MHz", "FM"}, FMRangeText},
        {ListKind::Favourite, 3, 2, "9a", {"Fav F", "88.5  MHz", "FM"}, "Please input (0-9)"},
        {ListKind::Favourite, 3, 1, "Jazz", {"Jazz", "88.5  MHz", "FM"}, ""},
        {ListKind::Favourite, 6, 2, "400", {"Fav DAM", "400  kHz", "xAMxDRMx"}, ""},
        // A favourite of no known system (the test is case-sensitive) ignores
        // every edit, even an empty one.
        {ListKind::Favourite, 4, 2, "", {"Fav X", "1  kHz", "XYZ"}, ""},
        {ListKind::Favourite, 4, 1, "New", {"Fav X", "1  kHz", "XYZ"}, ""},
        {ListKind::Favourite, 5, 1, "New", {"Fav f", "99  MHz", "fm"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " row " << c.row
                                        << " column " << c.column << " '" << c.text << "'");
        StationBook book;
        fill(book);
        // Has to exist before the call, so that it can count a box opened by the rules.
        MessageRecorder boxes;
        // EditRow counts from 1, the list from 0.
        const StationRecord& before = book.list(c.kind).record(c.row - 1);
        const CellEditVerdict verdict =
            CheckCellEdit(c.kind, before, c.column, QString::fromUtf8(c.text));
        const Refusal& refusal = verdict.refusal;
        // With no record in the verdict, value_or falls back to the old one, which covers refused
        // and ignored edits alike.
        EXPECT_EQ(verdict.record.value_or(before), c.expected);
        // Having neither is allowed, as for a favourite of unknown system; only having both is
        // ruled out.
        EXPECT_FALSE(refusal && verdict.record) << "a refusal comes without a record";
        EXPECT_EQ(boxes.count(), 0) << "the rules show nothing";
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            EXPECT_FALSE(refusal.has_value());
        } else {
            // Ends the test on a missing refusal, before the optional is dereferenced.
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->text, message);
            EXPECT_EQ(refusal->title, ProgramTitle);
        }
    }
}
