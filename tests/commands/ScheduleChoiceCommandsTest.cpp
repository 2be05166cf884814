/*
 * Takes schedule entries through the whole path into a list: the text is parsed, a Choose function
 * turns the entries into a ScheduleChoice, takeScheduleChoice applies it, and ScheduleChoiceText
 * words the outcome. Choosing changes no list; it sorts the entries into records to take,
 * duplicates and refusals. Applying makes at most one undo step, and none when the rows stay the
 * same. The tests follow the rows, the undo stack, the message boxes and the wording, for the DRM
 * list first and then for the AM list too.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "model/StationBook.h"
#include "rules/FieldRules.h"
#include "schedule/ScheduleChoice.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/shortwave/ShortwaveSchedule.h"
#include "session/CommandTexts.h"
#include "session/ScheduleBrowserMessages.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"

namespace {

// One schedule entry of nine lines, every day.
QString choiceEntry(const QString& programme, const QString& frequency, const QString& time) {
    // The values go in by place number, not in parameter order: the time is %1, the frequency %2
    // and the programme %3. One arg call fills them together, so a percent sign in a value is not
    // expanded again.
    return QStringLiteral(
               "StartStopTimeUTC=%1\nDays[SMTWTFS]=1111111\nFrequency=%2\n"
               "Target=Europe\nLanguage=English\nProgramme=%3\nSite=x\nCountry=y\n"
               "Power=1\n")
        .arg(time, frequency, programme);
}

// Joins the parts under one section line and parses them. The check is EXPECT because ASSERT
// returns without a value and cannot stand in a function that returns one.
QVector<ScheduleEntry> choiceEntries(const QStringList& parts) {
    ScheduleEntries parsed =
        ParseScheduleEntries(QStringLiteral("[DRMSchedule]\n") + parts.join(QString()));
    EXPECT_TRUE(parsed.isSchedule);
    return parsed.entries;
}

// The entries the tests choose from.
const QStringList ChoiceAlpha = {choiceEntry("Alpha", "5875", "0600-0700")};
const QStringList ChoiceBravo = {choiceEntry("Bravo", "3965", "2200-0300")};  // over midnight
const QStringList ChoiceCharlie = {choiceEntry("Charlie", "7325", "1200-1300")};

// Commands over a DRM list of two rows and an AM list of one. The folder, book, window and
// commands must stay in this order, as each is built from those before it.
struct ChoiceRig {
    QTemporaryDir folder;
    StationBook book{folder.path()};
    FakeListWindow window{book};
    TestCommands commands{book, window};
    MessageRecorder messages;

    ChoiceRig() {
        book.list(ListKind::DRM).append({"Old", "1000", "00:00-01:00", "X"});
        // The very record ChoiceAlpha turns into, so adding Alpha counts as a duplicate.
        book.list(ListKind::DRM).append({"Alpha", "5875", "06:00-07:00", "Europe"});
        book.list(ListKind::AM).append({"AM", "999", "MW"});
    }
    StationList& drm() { return book.list(ListKind::DRM); }
    QVector<StationRecord> rows() { return drm().records(); }
    // Grows the list and never shrinks it: the loop starts at the current count, so a second call
    // with the same number adds nothing.
    void fillDrmTo(int count) {
        for (int i = drm().count(); i < count; ++i)
            drm().append({QStringLiteral("Row%1").arg(i), "1000", "00:00-01:00", "X"});
    }
};

}  // namespace

TEST(ScheduleChoiceCommands, AddAndReplaceAreOneStepEach) {
    const StationRecord alpha("Alpha", "5875", "06:00-07:00", "Europe");
    const StationRecord charlie("Charlie", "7325", "12:00-13:00", "Europe");
    // The two halves of Bravo's 2200-0300 when split: 22:00 to 24:00, then 00:00 to 03:00. Both go
    // in where the one entry stood, evening first.
    const StationRecord evening("Bravo", "3965", "22:00-24:00", "Europe");
    const StationRecord morning("Bravo", "3965", "00:00-03:00", "Europe");
    const StationRecord old("Old", "1000", "00:00-01:00", "X");
    const struct {
        const char* name;
        QStringList chosen;
        bool split;
        bool replace;
        QVector<StationRecord> after;  // the DRM rows once done
        QString stepName;
        QString outcome;
    } cases[] = {
        {"add one new, one already held",
         ChoiceCharlie + ChoiceAlpha,
         false,
         false,
         {old, alpha, charlie},
         "Add 1 row to DRM List",
         "1 station added; 1 was already in the list"},
        {"add over midnight split in two",
         ChoiceBravo + ChoiceCharlie,
         true,
         false,
         {old, alpha, evening, morning, charlie},
         "Add 3 rows to DRM List",
         "3 stations added; 1 runs over midnight and went in as two"},
        {"add over midnight unsplit: refused",
         ChoiceBravo + ChoiceCharlie,
         false,
         false,
         {old, alpha, charlie},
         "Add 1 row to DRM List",
         "1 station added; 1 runs over midnight and was refused"},
        {"replace with two",
         ChoiceCharlie + ChoiceAlpha,
         false,
         true,
         {charlie, alpha},
         "Replace DRM List with 2 stations from the schedule",
         "The DRM list now holds 2 stations"},
        {"replace, split",
         ChoiceBravo,
         true,
         true,
         {evening, morning},
         "Replace DRM List with 2 stations from the schedule",
         "The DRM list now holds 2 stations; 1 runs over midnight and went in as two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceRig rig;
        const QVector<StationRecord> before = rig.rows();
        const QVector<StationRecord> am = rig.book.list(ListKind::AM).records();
        const QVector<ScheduleEntry> chosen = choiceEntries(c.chosen);
        // Adding is measured against the rows the list holds, which is where duplicates come from.
        // A replace looks at the chosen entries alone, so Alpha is taken there although the old
        // list has it.
        const ScheduleChoice choice =
            c.replace ? ChooseToReplace(chosen, c.split) : ChooseToAdd(chosen, rig.drm(), c.split);
        const QString outcome = c.replace ? ScheduleChoiceText(rig.commands.takeScheduleChoice(
                                                choice, ScheduleChoiceKind::Replace))
                                          : ScheduleChoiceText(rig.commands.takeScheduleChoice(
                                                choice, ScheduleChoiceKind::Add));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(rig.rows(), c.after);
        EXPECT_EQ(rig.book.list(ListKind::AM).records(), am);
        // One step however many rows went in: the split case adds three and still undoes in one
        // go.
        ASSERT_EQ(rig.commands.undoStack().count(), 1);
        EXPECT_EQ(rig.commands.undoStack().undoText(), c.stepName);
        EXPECT_EQ(rig.window.stepsDone, QStringList{c.stepName});
        EXPECT_EQ(rig.window.statusText(),
                  QStringLiteral("Total Number Of DRM List: %1").arg(c.after.size()));
        EXPECT_EQ(rig.messages.count(), 0);

        rig.commands.undoStack().undo();
        EXPECT_EQ(rig.rows(), before);
        // Redo must give the same rows as the first run, and the undo after it shows that the step
        // still knows the old ones.
        rig.commands.undoStack().redo();
        EXPECT_EQ(rig.rows(), c.after);
        rig.commands.undoStack().undo();
        EXPECT_EQ(rig.rows(), before);
    }
}

TEST(ScheduleChoiceCommands, NothingToChangeIsNoStep) {
    const struct {
        const char* name;
        QStringList chosen;
        bool replace;
        QString outcome;
    } cases[] = {
        {"add what the list holds", ChoiceAlpha, false,
         "0 stations added; 1 was already in the list"},
        {"add an entry over midnight, unsplit", ChoiceBravo, false,
         "0 stations added; 1 runs over midnight and was refused"},
        // Unlike a rebuild from a whole schedule, a choice that gives no
        // station does not empty the list.
        {"replace with a refused entry only", ChoiceBravo, true,
         "The DRM list was kept: no chosen entry gives a station; 1 runs over midnight and was "
         "refused"},
        {"replace with no entry",
         {},
         true,
         "The DRM list was kept: no chosen entry gives a station"},
    };
    // Whatever the outcome text says, an unchanged list must leave no trace: no undo step, no step
    // reported to the window and no box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceRig rig;
        const QVector<StationRecord> before = rig.rows();
        const QVector<ScheduleEntry> chosen = choiceEntries(c.chosen);
        const QString outcome =
            c.replace ? ScheduleChoiceText(rig.commands.takeScheduleChoice(
                            ChooseToReplace(chosen, false), ScheduleChoiceKind::Replace))
                      : ScheduleChoiceText(rig.commands.takeScheduleChoice(
                            ChooseToAdd(chosen, rig.drm(), false), ScheduleChoiceKind::Add));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(rig.rows(), before);
        EXPECT_EQ(rig.commands.undoStack().count(), 0);
        EXPECT_TRUE(rig.window.stepsDone.isEmpty());
        EXPECT_EQ(rig.messages.count(), 0);
        EXPECT_EQ(rig.window.statusText(), "Total Number Of DRM List: 2");
    }

    // A replace that gives the rows the list already has changes nothing either.
    ChoiceRig rig;
    // The list is first cut down to the single row that ChoiceAlpha yields, so the replace puts
    // back what is already there. The text still reports 1 station, but there is nothing to undo.
    rig.drm().replaceRecords({{"Alpha", "5875", "06:00-07:00", "Europe"}});
    EXPECT_EQ(ScheduleChoiceText(rig.commands.takeScheduleChoice(
                  ChooseToReplace(choiceEntries(ChoiceAlpha), false), ScheduleChoiceKind::Replace)),
              "The DRM list now holds 1 station");
    EXPECT_EQ(rig.commands.undoStack().count(), 0);
}

TEST(ScheduleChoiceCommands, AddStopsAtTheLimitWithItsMessage) {
    // None of the three is in the rig's list or among the filler rows, so what stays out does so
    // for want of room.
    const QStringList three = ChoiceCharlie + QStringList{choiceEntry("Delta", "1593", "0100-0200"),
                                                          choiceEntry("Echo", "177", "0300-0400")};
    const struct {
        const char* name;
        int rowsBefore;
        int rowsChosenAgainst;  // the rows the window saw when it made the choice
        int rowsAfter;
        int boxes;
        int steps;
    } cases[] = {
        {"room for all three", 253, 253, 256, 0, 1},
        {"room for one of three", 255, 255, 256, 1, 1},
        {"a full list", 256, 256, 256, 1, 0},
        // A choice made before the list grew: still never beyond 256.
        {"a stale choice", 255, 2, 256, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceRig rig;
        // Fills, chooses, then fills again, so the list can grow between choice and use. In the
        // stale case three stations are chosen against 2 rows, the list grows to 255, and just one
        // of them still fits below the limit of 256. In the other cases the second fill adds
        // nothing.
        rig.fillDrmTo(c.rowsChosenAgainst);
        const ScheduleChoice choice = ChooseToAdd(choiceEntries(three), rig.drm(), false);
        rig.fillDrmTo(c.rowsBefore);
        // Taken after the second fill, because undo returns to the rows at the time of the add,
        // not of the choice.
        const QVector<StationRecord> before = rig.rows();
        ScheduleChoiceText(rig.commands.takeScheduleChoice(choice, ScheduleChoiceKind::Add));
        EXPECT_EQ(rig.drm().count(), c.rowsAfter);
        ASSERT_EQ(rig.messages.count(), c.boxes);
        if (c.boxes > 0) {
            EXPECT_EQ(rig.messages.lastText(), ListFullMessage);
            EXPECT_EQ(rig.messages.lastTitle(), ProgramTitle);
        }
        ASSERT_EQ(rig.commands.undoStack().count(), c.steps);
        // A list that was already full got no step, so there is nothing to undo or redo.
        if (c.steps == 0) continue;
        rig.commands.undoStack().undo();
        EXPECT_EQ(rig.rows(), before);
        rig.commands.undoStack().redo();
        EXPECT_EQ(rig.drm().count(), c.rowsAfter);
    }
}

TEST(ScheduleChoiceCommands, OnePathTakesEitherListAndCountsWhatItDid) {
    // Puts the column line ahead of the given rows and returns the parsed entries. It captures
    // nothing, so the table's functions can hold copies of it.
    const auto shortwave = [](const QStringList& lines) {
        const ShortwaveSchedule sked = ParseShortwaveText(
            QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n") +
            lines.join(u'\n'));
        EXPECT_TRUE(sked.isShortwave);
        return sked.entries;
    };
    // Taken from the rules rather than written out, so the expected box and outcome text follow
    // the wording in use there.
    const QString amRange = FaultMessage(RuleFault::AMRange, RuleFrontEnd::Editor);
    const struct {
        const char* name;
        // Gets the rig because an add compares with the rig's own lists; the replace cases ignore
        // it.
        std::function<ScheduleChoice(ChoiceRig&)> choose;
        ScheduleChoiceKind kind;
        ListKind list;
        int stations;
        bool kept;
        int targetRows;  // rows of the choice's list afterwards
        int steps;
        QStringList boxes;
        QString text;
    } cases[] = {
        {"DRM add",
         [](ChoiceRig& r) { return ChooseToAdd(choiceEntries(ChoiceCharlie), r.drm(), false); },
         ScheduleChoiceKind::Add,
         ListKind::DRM,
         1,
         false,
         3,
         1,
         {},
         "1 station added"},
        {"DRM replace with nothing it takes",
         [](ChoiceRig&) {
             // The frequency 30001 is refused, which leaves no station, so the DRM list keeps its
             // two rows.
             return ChooseToReplace(choiceEntries({choiceEntry("Bad", "30001", "0100-0200")}),
                                    false);
         },
         ScheduleChoiceKind::Replace,
         ListKind::DRM,
         0,
         true,
         2,
         0,
         {},
         "The DRM list was kept: no chosen entry gives a station; 1 has a bad frequency and "
         "was refused"},
        {"AM add",
         [shortwave](ChoiceRig& r) {
             // 6070 is taken and 400 is refused by the AM range rule, so the list goes from one
             // row to two. The refusal shows a box as well as ending up in the outcome text.
             return ChooseAmToAdd(shortwave({"6070;0100-0200;;CAN;CFRX;E;NAm;;1;;",
                                             "400;0100-0200;;X;Gap;E;Eu;;1;;"}),
                                  r.book.list(ListKind::AM));
         },
         ScheduleChoiceKind::Add,
         ListKind::AM,
         1,
         false,
         2,
         1,
         {amRange},
         "1 station added; 1 was refused: " + amRange},
        {"AM replace",
         [shortwave](ChoiceRig&) {
             // The two entries differ in their time alone, and an AM record holds no time. The
             // second therefore repeats the first and counts as a duplicate within the choice
             // itself, even though this is a replace.
             return ChooseAmToReplace(shortwave(
                 {"6070;0100-0200;;CAN;CFRX;E;NAm;;1;;", "6070;1300-1400;;CAN;CFRX;E;NAm;;1;;"}));
         },
         ScheduleChoiceKind::Replace,
         ListKind::AM,
         1,
         false,
         1,
         1,
         {},
         "The AM list now holds 1 station; 1 was already in the list"},
        {"AM replace with nothing it takes",
         [shortwave](ChoiceRig&) {
             // The one entry is refused, so the old AM row stays. The box appears even though no
             // step is made.
             return ChooseAmToReplace(shortwave({"400;0100-0200;;X;Gap;E;Eu;;1;;"}));
         },
         ScheduleChoiceKind::Replace,
         ListKind::AM,
         0,
         true,
         1,
         0,
         {amRange},
         "The AM list was kept: no chosen entry gives a station; 1 was refused: " + amRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceRig rig;
        const ListKind other = c.list == ListKind::AM ? ListKind::DRM : ListKind::AM;
        // Kept to show that a choice for one list leaves the rows of the other untouched.
        const QVector<StationRecord> otherRows = rig.book.list(other).records();
        const ScheduleChoice choice = c.choose(rig);
        EXPECT_EQ(choice.list, c.list);
        const ScheduleChoiceTaken taken = rig.commands.takeScheduleChoice(choice, c.kind);
        EXPECT_EQ(taken.kind, c.kind);
        EXPECT_EQ(taken.counts.list, c.list);
        EXPECT_EQ(taken.stations, c.stations);
        EXPECT_EQ(taken.kept, c.kept);
        // Refusals and duplicates were counted when the choice was made, and taking it passes
        // those counts on unchanged.
        EXPECT_EQ(taken.counts.refusedTotal(), choice.refusedTotal());
        EXPECT_EQ(taken.counts.duplicates, choice.duplicates);
        EXPECT_EQ(ScheduleChoiceText(taken), c.text);
        EXPECT_EQ(rig.book.list(c.list).count(), c.targetRows);
        EXPECT_EQ(rig.book.list(other).records(), otherRows);
        EXPECT_EQ(rig.commands.undoStack().count(), c.steps);
        // Comparing the whole list of texts checks the number and order of the boxes too. The
        // refused DRM entry expects none, unlike the refused AM ones.
        QStringList boxes;
        for (const MessageRequest& box : rig.messages.shown()) boxes << box.text;
        EXPECT_EQ(boxes, c.boxes);
    }
}
