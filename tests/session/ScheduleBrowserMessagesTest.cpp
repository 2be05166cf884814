/*
 * Pins the exact wording of the messages about stations taken from a schedule: the summary after a
 * rebuild, the outcome of adding or replacing, and the notice of a full list. The tests fill in
 * plain counts and compare whole sentences, so singular and plural forms are covered too.
 */
#include <gtest/gtest.h>

#include "session/ScheduleBrowserMessages.h"

namespace {

// The counts are stored in an array indexed by the refusal reason; reasons not passed keep their
// initial count.
RebuildLeftOut leftOutOf(int stations,
                         std::initializer_list<std::pair<ScheduleRefusal, int>> refused,
                         int unread = 0) {
    RebuildLeftOut out;
    out.stations = stations;
    for (const auto& [reason, n] : refused) out.refused[static_cast<size_t>(reason)] = n;
    out.unread = unread;
    return out;
}

}  // namespace

TEST(ScheduleBrowserMessages, RebuildSummary) {
    const QString tail = QStringLiteral(" \u2014 Browse Schedule shows them");
    // A single reason is told in the sentence itself. Several are summed first and then listed in
    // brackets: 3 + 1 + 1 gives "5 were left out".
    const struct {
        RebuildLeftOut leftOut;
        QString text;
    } cases[] = {
        {leftOutOf(141, {{ScheduleRefusal::OverMidnight, 3}}),
         "141 stations; 3 run over midnight and were left out" + tail},
        {leftOutOf(1, {{ScheduleRefusal::OverMidnight, 1}}),
         "1 station; 1 runs over midnight and was left out" + tail},
        {leftOutOf(141, {}), "141 stations"},
        {leftOutOf(0, {{ScheduleRefusal::BadFrequency, 2}}),
         "0 stations; 2 have a bad frequency and were left out" + tail},
        {leftOutOf(5, {{ScheduleRefusal::OverMidnight, 3},
                       {ScheduleRefusal::BadTime, 1},
                       {ScheduleRefusal::Incomplete, 1}}),
         "5 stations; 5 were left out (3 run over midnight, 1 has a bad time, 1 is incomplete)" +
             tail},
        {leftOutOf(256, {}, 44),
         "256 stations; 44 did not fit into the list and were left out" + tail},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RebuildSummaryText(c.leftOut), c.text);
        EXPECT_EQ(LeftOutText(c.leftOut).isEmpty(), c.leftOut.total() == 0);
    }
}

TEST(ScheduleBrowserMessages, ChoiceOutcome) {
    ScheduleChoice choice;
    choice.records.resize(3);
    // Two entries, one of them split in two, make the three records above; the message counts
    // records as stations.
    choice.entriesTaken = 2;
    choice.entriesSplit = 1;
    choice.duplicates = 1;
    choice.refused[static_cast<size_t>(ScheduleRefusal::OverMidnight)] = 2;
    EXPECT_EQ(ScheduleChoiceText(choice, ScheduleChoiceKind::Add),
              "3 stations added; 1 runs over midnight and went in as two; 1 was already in the "
              "list; 2 run over midnight and were refused");
    // Clears the counts of the first half, so the next text has just the overflow to tell.
    choice = {};
    choice.records.resize(1);
    choice.overLimit = 4;
    EXPECT_EQ(ScheduleChoiceText(choice, ScheduleChoiceKind::Replace),
              "The DRM list now holds 1 station; 4 did not fit into the list");
    EXPECT_EQ(ListFullMessage, "Max number of each list is 256!");
}
