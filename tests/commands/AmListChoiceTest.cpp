/*
 * Follows shortwave schedule entries on their way into the AM list. Semicolon-separated lines are
 * parsed into entries, ChooseAmToAdd or ChooseAmToReplace splits them into records to take and
 * counts of those left out, and takeScheduleChoice applies the choice to the list as one undo
 * step, with a box where something was refused. The choosing tests stop before the list changes,
 * and the command tests go on to check undo, boxes and texts. The last test drives the same path
 * from a ScheduleBrowser that has opened a file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "commands/ScheduleBrowser.h"
#include "model/StationBook.h"
#include "schedule/ScheduleChoice.h"
#include "schedule/shortwave/ShortwaveSchedule.h"
#include "session/CommandTexts.h"
#include "session/ScheduleBrowserMessages.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"
#include "support/TestFiles.h"

namespace {

const QString AmRangeText =
    QStringLiteral("Out of range: LW(150-288) kHz,MW(522-1710)kHz,SW(1710-30000)kHz!");

// Each line must give exactly one entry, or the size check fails. Entries whose frequency or time
// can't be used still come out of the parser, which lets the tests see them refused later by the
// choosing step. EXPECT is needed because gtest's ASSERT macros work only in functions that return
// void.
QVector<ShortwaveEntry> shortwaveEntries(const QStringList& lines) {
    const ShortwaveSchedule sked = ParseShortwaveText(
        QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n") +
        lines.join(u'\n'));
    EXPECT_TRUE(sked.isShortwave);
    EXPECT_EQ(sked.entries.size(), lines.size());
    return sked.entries;
}

// The members build on one another in the order of declaration: the book takes the folder's path,
// the window the book, and the commands both. Reordering them would hand a constructor an object
// that isn't built yet.
struct ShortwaveRig {
    QTemporaryDir folder;
    StationBook book{folder.path()};
    FakeListWindow window{book};
    TestCommands commands{book, window};
    MessageRecorder messages;

    ShortwaveRig() {
        // The AM list starts with one row, so tests can tell adding from replacing and meet a
        // duplicate at 198 kHz. The DRM row is there to show that AM choices leave that list
        // alone.
        book.list(ListKind::AM).append({"Radio Four", "198", "LW"});
        book.list(ListKind::DRM).append({"Old", "1000", "00:00-01:00", "X"});
    }
    StationList& am() { return book.list(ListKind::AM); }
    QVector<StationRecord> rows() { return am().records(); }
    // The count is the total wanted, rows already there included: on a new rig fillAmTo(255)
    // appends 254 rows, Row1 to Row254, and fillAmTo(1) none. Rows go straight into the list, so
    // they leave no undo step.
    void fillAmTo(int count) {
        for (int i = am().count(); i < count; ++i)
            am().append({QStringLiteral("Row%1").arg(i), "1000", "MW"});
    }
};

}  // namespace

// The band follows the rounded frequency, not the one written in the schedule: 1709.6 becomes 1710
// and therefore SW, while 1709 is still MW. A name is cut to 254 characters, and a tab in it
// becomes a space. An entry outside the bands, with an unreadable time or without a name gives no
// record.
TEST(ShortwaveAmChoice, AnEntryBecomesTheAmRecordTheListWrites) {
    const QString longName(300, u'x');
    const struct {
        QString line;
        std::optional<StationRecord> record;
    } cases[] = {
        {"198;0000-2400;;G;Long Wave One;E;Eu;;1;;", StationRecord("Long Wave One", "198", "LW")},
        {"150;0000-2400;;G;Low Edge;E;Eu;;1;;", StationRecord("Low Edge", "150", "LW")},
        {"288;0000-2400;;G;High Edge;E;Eu;;1;;", StationRecord("High Edge", "288", "LW")},
        {"522;0000-2400;;G;MW Edge;E;Eu;;1;;", StationRecord("MW Edge", "522", "MW")},
        {"1709;0000-2400;;G;MW Top;E;Eu;;1;;", StationRecord("MW Top", "1709", "MW")},
        // 1710 is SW as the AM list reads its file.
        {"1710;0000-2400;;G;SW Edge;E;Eu;;1;;", StationRecord("SW Edge", "1710", "SW")},
        {"9420.0;0000-2400;;G;Decimal;E;Eu;;1;;", StationRecord("Decimal", "9420", "SW")},
        {"5005.5;0000-2400;;G;Half;E;Eu;;1;;", StationRecord("Half", "5006", "SW")},
        {"1709.6;0000-2400;;G;Rounded Up;E;Eu;;1;;", StationRecord("Rounded Up", "1710", "SW")},
        {"30000;0000-2400;;G;Top;E;Eu;;1;;", StationRecord("Top", "30000", "SW")},
        {"6070;0000-2400;;G;Tab\tInside;E;Eu;;1;;", StationRecord("Tab Inside", "6070", "SW")},
        {"6070;0000-2400;;G;" + longName + ";E;Eu;;1;;",
         StationRecord(QString(254, u'x'), "6070", "SW")},
        {"100;0000-2400;;G;Too Low;E;Eu;;1;;", std::nullopt},
        {"6070;25-26;;G;Bad Time;E;Eu;;1;;", std::nullopt},
        {"6070;0000-2400;;G;;E;Eu;;1;;", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const QVector<ShortwaveEntry> entries = shortwaveEntries({c.line});
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(AmRecordOfShortwave(entries[0]), c.record);
    }
}

TEST(ShortwaveAmChoice, AddsEachStationAndFrequencyOnceAndRefusesWhatIsOutOfRange) {
    ShortwaveRig rig;
    const ScheduleChoice choice = ChooseAmToAdd(
        shortwaveEntries({
            "198;0600-0700;;G;Radio Four;E;Eu;;1;;",    // the list's own row
            "6070;0100-0200;;CAN;CFRX;E;NAm;;1;;",      // new
            "6070.0;1300-1400;Sa;CAN;CFRX;E;NAm;;1;;",  // the same memory at another time
            "6070;0100-0200;;CAN;cfrx;E;NAm;;1;;",      // another name: another memory
            "9420;0100-0200;;CAN;CFRX;E;NAm;;1;;",      // another frequency
            "400;0100-0200;;X;Gap;E;Eu;;1;;",           // between the bands
            "6070;99-99;;X;Bad;E;Eu;;1;;",              // a time it cannot read
        }),
        rig.am());
    // A memory is the pair of name and frequency, and the name's letter case counts. The seven
    // entries split into three records, two duplicates (the list's own Radio Four and the second
    // CFRX on 6070), one outside the bands and one refused for its time, so each entry is counted
    // once.
    EXPECT_EQ(choice.records,
              (QVector<StationRecord>{
                  {"CFRX", "6070", "SW"}, {"cfrx", "6070", "SW"}, {"CFRX", "9420", "SW"}}));
    EXPECT_EQ(choice.duplicates, 2);
    EXPECT_EQ(choice.outsideAmRanges, 1);
    EXPECT_EQ(choice.refusedOther, 1);
    EXPECT_FALSE(choice.limitReached());
    EXPECT_EQ(ScheduleChoiceText(choice, ScheduleChoiceKind::Add),
              "3 stations added; 2 were already in the list; 1 was refused: " + AmRangeText +
                  "; 1 was refused as the Refused column says");

    // Replace ignores the list's rows but not the chosen ones among themselves.
    const ScheduleChoice replace = ChooseAmToReplace(shortwaveEntries({
        "198;0600-0700;;G;Radio Four;E;Eu;;1;;",
        "198;1800-1900;;G;Radio Four;E;Eu;;1;;",
    }));
    EXPECT_EQ(replace.records, (QVector<StationRecord>{{"Radio Four", "198", "LW"}}));
    EXPECT_EQ(replace.duplicates, 1);
    EXPECT_EQ(ScheduleChoiceText(replace, ScheduleChoiceKind::Replace),
              "The AM list now holds 1 station; 1 was already in the list");
}

TEST(ShortwaveAmChoice, StopsAtTheLimit) {
    QStringList lines;
    for (int i = 0; i < 5; ++i)
        lines << QStringLiteral("%1;0000-0100;;X;S%1;E;Eu;;1;;").arg(600 + i);
    // Rows before plus rows taken may reach 256 and no more: 251 + 5 fits, 252 + 4 leaves one
    // over. With replace the old rows don't count, so a full list still takes all five.
    const struct {
        int rowsBefore;
        bool replace;
        int taken;
        int overLimit;
    } cases[] = {{250, false, 5, 0},
                 {251, false, 5, 0},
                 {252, false, 4, 1},
                 {256, false, 0, 5},
                 {256, true, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowsBefore);
        ShortwaveRig rig;
        rig.fillAmTo(c.rowsBefore);
        const QVector<ShortwaveEntry> entries = shortwaveEntries(lines);
        const ScheduleChoice choice =
            c.replace ? ChooseAmToReplace(entries) : ChooseAmToAdd(entries, rig.am());
        EXPECT_EQ(choice.records.size(), c.taken);
        EXPECT_EQ(choice.overLimit, c.overLimit);
    }
    // These share one name, but their frequencies run from 600 to 899, so none is a duplicate and
    // only the limit stops them: 256 are taken and 44 counted as over it.
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("%1;0000-0100;;X;S;E;Eu;;1;;").arg(600 + i);
    const ScheduleChoice replace = ChooseAmToReplace(shortwaveEntries(many));
    EXPECT_EQ(replace.records.size(), MaxListRecords);
    EXPECT_EQ(replace.overLimit, 300 - MaxListRecords);
}

// Either way of taking a choice must be a single undo step, however many rows it brings, so that
// one undo restores the list exactly as it was and one redo brings the whole change back.
TEST(ShortwaveChoiceCommands, AddAndReplaceAreOneStepEachWithTheirBoxes) {
    const StationRecord own("Radio Four", "198", "LW");
    const StationRecord cfrx("CFRX", "6070", "SW");
    const StationRecord voice("Voice", "9420", "SW");
    const struct {
        const char* name;
        QStringList chosen;
        bool replace;
        int rowsBefore;  // the AM list filled up to this
        QVector<StationRecord> after;
        QString stepName;
        QString outcome;
        // A refusal for the frequency appears twice, in the outcome text and in a box of its own;
        // a choice without refusals shows no box.
        QStringList boxes;
    } cases[] = {
        {"add two",
         {"6070;0100-0200;;CAN;CFRX;E;NAm;;1;;", "9420.0;1300-1400;;GRC;Voice;GR;Eu;;1;;"},
         false,
         1,
         {own, cfrx, voice},
         "Add 2 rows to AM List",
         "2 stations added",
         {}},
        {"add one, one out of range",
         {"6070;0100-0200;;CAN;CFRX;E;NAm;;1;;", "31000;0100-0200;;X;High;E;Eu;;1;;"},
         false,
         1,
         {own, cfrx},
         "Add 1 row to AM List",
         "1 station added; 1 was refused: " + AmRangeText,
         {AmRangeText}},
        {"replace with two",
         {"6070;0100-0200;;CAN;CFRX;E;NAm;;1;;", "9420;1300-1400;;GRC;Voice;GR;Eu;;1;;"},
         true,
         1,
         {cfrx, voice},
         "Replace AM List with 2 stations from the schedule",
         "The AM list now holds 2 stations",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShortwaveRig rig;
        const QVector<StationRecord> before = rig.rows();
        const QVector<StationRecord> drm = rig.book.list(ListKind::DRM).records();
        const QVector<ShortwaveEntry> chosen = shortwaveEntries(c.chosen);
        const ScheduleChoice choice =
            c.replace ? ChooseAmToReplace(chosen) : ChooseAmToAdd(chosen, rig.am());
        const QString outcome = c.replace ? ScheduleChoiceText(rig.commands.takeScheduleChoice(
                                                choice, ScheduleChoiceKind::Replace))
                                          : ScheduleChoiceText(rig.commands.takeScheduleChoice(
                                                choice, ScheduleChoiceKind::Add));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(rig.rows(), c.after);
        EXPECT_EQ(rig.book.list(ListKind::DRM).records(), drm);
        ASSERT_EQ(rig.commands.undoStack().count(), 1);
        EXPECT_EQ(rig.commands.undoStack().undoText(), c.stepName);
        EXPECT_EQ(rig.window.stepsDone, QStringList{c.stepName});
        QStringList boxes;
        for (const MessageRequest& box : rig.messages.shown()) {
            EXPECT_EQ(box.title, ProgramTitle);
            boxes << box.text;
        }
        EXPECT_EQ(boxes, c.boxes);

        rig.commands.undoStack().undo();
        EXPECT_EQ(rig.rows(), before);
        rig.commands.undoStack().redo();
        EXPECT_EQ(rig.rows(), c.after);
    }
}

TEST(ShortwaveChoiceCommands, AFullListSaysSoAndAnEmptyChoiceKeepsTheList) {
    ShortwaveRig rig;
    // One place is left for two stations, so one goes in and the other is reported as not fitting,
    // with the limit box shown once. The partial add is still one undo step.
    rig.fillAmTo(255);
    const QVector<ShortwaveEntry> chosen = shortwaveEntries(
        {"6070;0100-0200;;CAN;CFRX;E;NAm;;1;;", "9420;1300-1400;;GRC;Voice;GR;Eu;;1;;"});
    const QString added = ScheduleChoiceText(
        rig.commands.takeScheduleChoice(ChooseAmToAdd(chosen, rig.am()), ScheduleChoiceKind::Add));
    EXPECT_EQ(added, "1 station added; 1 did not fit into the list");
    EXPECT_EQ(rig.am().count(), MaxListRecords);
    ASSERT_EQ(rig.messages.count(), 1);
    EXPECT_EQ(rig.messages.lastText(), "Max number of each list is 256!");
    EXPECT_EQ(rig.commands.undoStack().count(), 1);

    rig.messages.clear();
    const QVector<StationRecord> before = rig.rows();
    // Replacing with nothing would empty the list, so a choice without records keeps the rows, and
    // the undo count stays at the 1 left by the add above. The box still tells why the entry was
    // refused.
    const QString kept = ScheduleChoiceText(rig.commands.takeScheduleChoice(
        ChooseAmToReplace(shortwaveEntries({"100;0100-0200;;X;Low;E;Eu;;1;;"})),
        ScheduleChoiceKind::Replace));
    EXPECT_EQ(kept, "The AM list was kept: no chosen entry gives a station; 1 was refused: " +
                        AmRangeText);
    EXPECT_EQ(rig.rows(), before);
    EXPECT_EQ(rig.commands.undoStack().count(), 1);
    EXPECT_EQ(rig.messages.lastText(), AmRangeText);
}

TEST(ShortwaveScheduleBrowser, OpensAShortwaveScheduleBesideTheDrmOne) {
    ShortwaveRig rig;
    ScheduleBrowser browser(rig.commands.messages(), &rig.commands);
    // The on-air count depends on the time, so the clock is fixed, here to a Saturday at 13:30
    // UTC, before the file is opened and the status text read.
    browser.setClock([] { return QDateTime(QDate(2026, 12, 19), QTime(13, 30), Qt::UTC); });
    browser.setCodePage(1251);
    ASSERT_TRUE(browser.openFile(TestDataPath("schedule/sked-t26.csv")));
    EXPECT_TRUE(browser.showsShortwave());
    EXPECT_EQ(browser.shownProxy(), &browser.shortwaveProxy());
    EXPECT_EQ(browser.statusText(), "sked-t26.csv: 15 entries, 15 shown, 3 on air, 7 refused");
    EXPECT_TRUE(browser.distinctLanguages().contains("GR (Greek)"));
    // Each kind of schedule has its own model and proxy. The DRM model is empty here because only
    // a shortwave file was opened; once browse.ini is open, the shortwave model is the empty one.
    EXPECT_EQ(browser.model().rowCount(), 0);

    ScheduleFilter onAir;
    onAir.onAirOnly = true;
    browser.setFilter(onAir);
    QModelIndexList rows;
    for (int row = browser.shortwaveProxy().rowCount() - 1; row >= 0; --row)
        rows << browser.shortwaveProxy().index(row, 0);
    const QVector<ShortwaveEntry> chosen = browser.shortwaveEntriesOfRows(rows);
    ASSERT_EQ(chosen.size(), 3);
    const std::optional<QString> done = browser.add(browser.shortwaveChoiceToAdd(chosen));
    ASSERT_TRUE(done.has_value());
    // The list's own Radio Four is at 198 too, but by another name.
    EXPECT_EQ(*done, "3 stations added");
    EXPECT_EQ(rig.rows(), (QVector<StationRecord>{{"Radio Four", "198", "LW"},
                                                  {"Long Wave One", "198", "LW"},
                                                  {"Voice Weekend", "9420", "SW"},
                                                  {"Weekend Wrap", "3995", "SW"}}));
    // A DRM schedule takes the table back.
    ASSERT_TRUE(browser.openFile(TestDataPath("schedule/browse.ini")));
    EXPECT_FALSE(browser.showsShortwave());
    EXPECT_EQ(browser.shownProxy(), &browser.proxy());
    EXPECT_EQ(browser.shortwaveModel().rowCount(), 0);
    EXPECT_EQ(browser.model().rowCount(), 12);
    EXPECT_EQ(rig.messages.count(), 0);
}
