/*
 * Exercises the field rules in layers: a common check for empty and all-space text, entry checks
 * that add characters and range, the conversion of a text to a number, and the wording of a fault.
 * The entry checks return a RuleFault and no text, so FaultMessage can word one fault differently
 * for the editor and the dialog. The last test covers the AM band name, which depends on the
 * frequency and on where it came from.
 */
#include <gtest/gtest.h>

#include "rules/FieldRules.h"
#include "rules/RangeMessages.h"
#include "support/RuleTestPrinting.h"

TEST(FieldRules, CommonChecks) {
    const struct {
        const char* text;
        RuleFault fault;
    } cases[] = {
        {"", RuleFault::Empty},   {" ", RuleFault::AllSpace},  {"   ", RuleFault::AllSpace},
        {"\t", RuleFault::None},  {" \t ", RuleFault::None},   {"A.B.C", RuleFault::None},
        {"  x", RuleFault::None}, {"\u3000", RuleFault::None},  // only U+0020 is a space
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Decoding as UTF-8 hands the U+3000 row to the rule as one character; Latin-1 would split
        // it into three and test something else.
        EXPECT_EQ(CommonFault(QString::fromUtf8(c.text)), c.fault);
    }
}

// An earlier fault hides a later one: empty, all space, characters, then range. A tab passes the
// common check and then fails as no digit. The long row of nines is more than a 64-bit integer can
// hold and must still come out as a range fault, not wrap round into the band.
TEST(FieldRules, KilohertzEntries) {
    const struct {
        // Picks the limits. AM refuses 289 and 521, the two ends of the gap between LW and MW,
        // though both lie inside DRM's 150 to 30000.
        KilohertzRange range;
        const char* text;
        RuleFault fault;
    } cases[] = {
        {KilohertzRange::DRM, "150", RuleFault::None},
        {KilohertzRange::DRM, "30000", RuleFault::None},
        {KilohertzRange::DRM, "0150", RuleFault::None},
        {KilohertzRange::DRM, "149", RuleFault::DRMRange},
        {KilohertzRange::DRM, "0", RuleFault::DRMRange},
        {KilohertzRange::DRM, "30001", RuleFault::DRMRange},
        {KilohertzRange::DRM, "99999999999999999999", RuleFault::DRMRange},
        {KilohertzRange::DRM, "15a", RuleFault::NotDigit},
        {KilohertzRange::DRM, "1 50", RuleFault::NotDigit},
        {KilohertzRange::DRM, " 150", RuleFault::NotDigit},
        {KilohertzRange::DRM, "150.5", RuleFault::NotDigit},
        {KilohertzRange::DRM, "-150", RuleFault::NotDigit},
        {KilohertzRange::DRM, "\t", RuleFault::NotDigit},
        {KilohertzRange::DRM, "\u0661\u0665\u0660", RuleFault::NotDigit},  // Arabic-Indic 150
        {KilohertzRange::DRM, "", RuleFault::Empty},
        {KilohertzRange::DRM, "  ", RuleFault::AllSpace},
        {KilohertzRange::AM, "100", RuleFault::AMRange},
        {KilohertzRange::AM, "149", RuleFault::AMRange},
        {KilohertzRange::AM, "150", RuleFault::None},
        {KilohertzRange::AM, "288", RuleFault::None},
        {KilohertzRange::AM, "289", RuleFault::AMRange},
        {KilohertzRange::AM, "521", RuleFault::AMRange},
        {KilohertzRange::AM, "522", RuleFault::None},
        {KilohertzRange::AM, "1710", RuleFault::None},
        {KilohertzRange::AM, "30000", RuleFault::None},
        {KilohertzRange::AM, "30001", RuleFault::AMRange},
        {KilohertzRange::AM, "810a", RuleFault::NotDigit},
        {KilohertzRange::AM, "   ", RuleFault::AllSpace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KilohertzEntryFault(QString::fromUtf8(c.text), c.range), c.fault);
    }
}

// At most one point may appear. "." therefore passes the character test, is read as 0 and fails on
// range, while ".." fails on characters. "1e2" must be refused although a general number parser
// would read it as 100, which is inside the band.
TEST(FieldRules, MegahertzEntries) {
    const struct {
        const char* text;
        RuleFault fault;
    } cases[] = {
        {"87", RuleFault::None},         {"87.5", RuleFault::None},
        {"108", RuleFault::None},        {"108.", RuleFault::None},
        {"087.50", RuleFault::None},     {"108.00", RuleFault::None},
        {"86.9", RuleFault::FMRange},    {"108.01", RuleFault::FMRange},
        {".", RuleFault::FMRange},       {"0", RuleFault::FMRange},
        {"87.5.1", RuleFault::NotDigit}, {"..", RuleFault::NotDigit},
        {"87,5", RuleFault::NotDigit},   {"88 ", RuleFault::NotDigit},
        {"1e2", RuleFault::NotDigit},    {"", RuleFault::Empty},
        {" ", RuleFault::AllSpace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MegahertzEntryFault(QString::fromUtf8(c.text)), c.fault);
    }
}

// A leading zero doesn't mean octal: "0522" is 522, where octal would give 338. A lone point is 0,
// which lies below the FM band and accounts for the range fault that "." gets above.
TEST(FieldRules, FrequencyValueReadsWholeText) {
    EXPECT_DOUBLE_EQ(FrequencyValue(u"087.50"), 87.5);
    EXPECT_DOUBLE_EQ(FrequencyValue(u"108."), 108);
    EXPECT_DOUBLE_EQ(FrequencyValue(u"."), 0);
    EXPECT_DOUBLE_EQ(FrequencyValue(u"0522"), 522);
}

// NotDigit is the one fault that the two front ends word differently. None gives an empty text, so
// an empty message means no fault.
TEST(FieldRules, MessagesPerFrontEnd) {
    const struct {
        RuleFault fault;
        const char* editor;
        const char* dialog;
    } cases[] = {
        {RuleFault::None, "", ""},
        {RuleFault::Empty, "Input can't be empty", "Input can't be empty"},
        {RuleFault::AllSpace, "Input can't be all space", "Input can't be all space"},
        {RuleFault::NotDigit, "Please input (0-9)", "Please input zero to nine"},
        {RuleFault::DRMRange, DRMRangeText, DRMRangeText},
        {RuleFault::AMRange, AMRangeText, AMRangeText},
        {RuleFault::FMRange, FMRangeText, FMRangeText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        EXPECT_EQ(FaultMessage(c.fault, RuleFrontEnd::Editor), QString::fromUtf8(c.editor));
        EXPECT_EQ(FaultMessage(c.fault, RuleFrontEnd::Dialog), QString::fromUtf8(c.dialog));
    }
}

// 1710 is the edge of MW and SW: a file or the dialog gives SW, editing in place gives MW, and at
// 1710.5 all three say SW. Reading a file also accepts values beyond the outer limits, so 100 is
// LW and 40000 is SW there, while the other two give an empty band. The gap between LW and MW is
// empty in all three contexts, even just past the edge at 288.5.
TEST(FieldRules, AMBandInItsThreeContexts) {
    const struct {
        double kilohertz;
        const char* fromFile;
        const char* fromDialog;
        const char* inPlace;
    } cases[] = {
        {100, "LW", "", ""},      {150, "LW", "LW", "LW"},    {288, "LW", "LW", "LW"},
        {289, "", "", ""},        {400, "", "", ""},          {521, "", "", ""},
        {522, "MW", "MW", "MW"},  {1709, "MW", "MW", "MW"},   {1710, "SW", "SW", "MW"},
        {1711, "SW", "SW", "SW"}, {30000, "SW", "SW", "SW"},  {40000, "SW", "", ""},
        {288.5, "", "", ""},      {1710.5, "SW", "SW", "SW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kilohertz);
        EXPECT_EQ(AMBand(c.kilohertz, BandContext::ReadFromFile), QString(c.fromFile));
        EXPECT_EQ(AMBand(c.kilohertz, BandContext::SavedFromDialog), QString(c.fromDialog));
        EXPECT_EQ(AMBand(c.kilohertz, BandContext::EditedInPlace), QString(c.inPlace));
    }
}
