/*
 * Puts texts through the field checks for programme, target and frequency and compares the whole
 * refusal: the field's label, the message and the title. A check returns an empty Refusal for a
 * text it accepts. The rows also fix the order of the tests, since blanks in a frequency are
 * reported as all space and not as wrong digits.
 */
#include <gtest/gtest.h>

#include <functional>

#include "rules/DialogRules.h"
#include "support/RuleTestPrinting.h"

TEST(DialogRules, VerdictsAndLabelledMessages) {
    using Check = std::function<Refusal(const QString&)>;
    // Wrapping the functions in one std::function type lets a single table hold them beside their
    // texts.
    const Check programme = CheckProgramme, drm = CheckDRMFrequency, am = CheckAMFrequency,
                fm = CheckFMFrequency, target = CheckTarget;
    // AM accepts 1710 as the shared edge of MW and SW, while 300 falls in the gap between LW and
    // MW.
    const struct {
        const char* name;
        Check check;
        const char* text;
        const char* message;  // empty when accepted
    } cases[] = {
        {"programme", programme, "", "Programme: Input can't be empty"},
        {"programme", programme, "   ", "Programme: Input can't be all space"},
        {"programme", programme, "A.B.C", ""},
        {"programme", programme, "\t", ""},
        {"target", target, " ", "Target: Input can't be all space"},
        {"target", target, "", "Target: Input can't be empty"},
        {"target", target, "Local", ""},
        {"drm", drm, "", "Frequency: Input can't be empty"},
        {"drm", drm, "15a", "Frequency: Please input zero to nine"},
        {"drm", drm, "150.5", "Frequency: Please input zero to nine"},
        {"drm", drm, "149", "Frequency: Out of range: (150--30000) kHz"},
        {"drm", drm, "150", ""},
        {"drm", drm, "30000", ""},
        {"am", am, "300",
         "Frequency: Out of range: LW(150-288) kHz,MW(522-1710)kHz,SW(1710-30000)kHz!"},
        {"am", am, "288", ""},
        {"am", am, "1710", ""},
        {"am", am, "30000", ""},
        {"am", am, "30001",
         "Frequency: Out of range: LW(150-288) kHz,MW(522-1710)kHz,SW(1710-30000)kHz!"},
        {"am", am, "  ", "Frequency: Input can't be all space"},
        {"fm", fm, "108.01", "Frequency: Out of range: (87.0-108.0) MHz!"},
        {"fm", fm, ".", "Frequency: Out of range: (87.0-108.0) MHz!"},
        {"fm", fm, "87,5", "Frequency: Please input zero to nine"},
        {"fm", fm, "87.5.1", "Frequency: Please input zero to nine"},
        {"fm", fm, "108.", ""},
        {"fm", fm, "87.5", ""},
    };
    for (const auto& c : cases) {
        // Quotes around the text keep blank and empty inputs visible in a failure report.
        SCOPED_TRACE(testing::Message() << c.name << " '" << c.text << "'");
        const QString message = QString::fromUtf8(c.message);
        const Refusal refusal = c.check(QString::fromUtf8(c.text));
        if (message.isEmpty()) {
            EXPECT_FALSE(refusal.has_value());
        } else {
            // Must be ASSERT: the next checks dereference the optional, which is undefined when it
            // is empty. A missing refusal thus ends the test, and the rows after it don't run.
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->text, message);
            EXPECT_EQ(refusal->title, QString("Add List"));
        }
    }
}
