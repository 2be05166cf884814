// What Sync From Internet says about the entries its rebuild leaves out: the
// box keeps its exact text, the step panel tells the rest.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/StationBook.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"

namespace {

// Frequency and time decide whether the rebuild takes an entry; the other fields stay the same and
// valid. Each entry runs on all seven days, so the days are no reason to leave one out.
QByteArray leftOutEntry(const QByteArray& programme, const QByteArray& frequency,
                        const QByteArray& time) {
    return "StartStopTimeUTC=" + time + "\r\nDays[SMTWTFS]=1111111\r\nFrequency=" + frequency +
           "\r\nTarget=Europe\r\nLanguage=English\r\nProgramme=" + programme +
           "\r\nSite=x\r\nCountry=y\r\nPower=1\r\n";
}

const QByteArray LeftOutHeader = "[DRMSchedule]\r\n";
const QByteArray LeftOutGood =
    leftOutEntry("One", "3995", "0600-0700") + leftOutEntry("Two", "5875", "0700-0800");
// Ends at 03:00, earlier than its start at 22:00, and therefore runs over midnight.
const QByteArray LeftOutMidnight = leftOutEntry("Late", "3965", "2200-0300");

class LeftOutFetcher : public ScheduleFetcher {
public:
    QByteArray reply;
    std::optional<QByteArray> fetch(const QString&) override { return reply; }
};

// Steps and notes go into one list with a prefix for their kind, so a comparison covers the order
// and also which of the two calls was used.
struct LeftOutWindow : FakeListWindow {
    using FakeListWindow::FakeListWindow;
    QStringList panel;  // what the step panel showed, in order
    void showStepDone(const QString& text) override { panel << "step: " + text; }
    void showNote(const QString& text) override { panel << "note: " + text; }
};

// The commands object is built from the book, the window and the fetcher, so these three must
// stand before it.
struct LeftOutRig {
    QTemporaryDir folder;
    StationBook book{folder.path()};
    LeftOutWindow window{book};
    LeftOutFetcher fetcher;
    TestCommands commands{book, window, BorrowFetcher(fetcher)};
    MessageRecorder messages;
};

}  // namespace

TEST(SyncLeftOut, TheBoxKeepsItsTextAndThePanelTellsWhatWasLeftOut) {
    const QString shows = QStringLiteral(" \u2014 Browse Schedule shows them");
    // The box counts only the stations taken, and the panel explains the rest. In the case with
    // several reasons, two Late entries, one at 30001 and one starting at 2500 make four. The
    // 2500-0100 entry counts as a bad time, not as one over midnight, and the reasons come in a
    // fixed order, not in that of the entries. A reply without the header is refused as a whole,
    // so the panel stays empty.
    const struct {
        const char* name;
        bool emptyBefore;
        QByteArray reply;
        QString box;
        QStringList panel;
    } cases[] = {
        {"nothing left out",
         false,
         LeftOutHeader + LeftOutGood,
         "The number of new station is: 2",
         {"step: Sync From Internet: 2 DRM stations"}},
        {"one over midnight",
         false,
         LeftOutHeader + LeftOutGood + LeftOutMidnight,
         "The number of new station is: 2",
         {"step: Sync From Internet: 2 DRM stations",
          "step: 2 stations; 1 runs over midnight and was left out" + shows}},
        {"several reasons",
         false,
         LeftOutHeader + LeftOutMidnight + LeftOutGood + LeftOutMidnight +
             leftOutEntry("Far", "30001", "0100-0200") + leftOutEntry("Soon", "6000", "2500-0100"),
         "The number of new station is: 2",
         {"step: Sync From Internet: 2 DRM stations",
          "step: 2 stations; 4 were left out (2 run over midnight, 1 has a bad time, 1 has a bad "
          "frequency)" +
              shows}},
        // The list was empty and stays so: no step, but still the reason.
        {"no station, the list already empty",
         true,
         LeftOutHeader + LeftOutMidnight,
         "No new station",
         {"note: 0 stations; 1 runs over midnight and was left out" + shows}},
        {"no station, the list emptied",
         false,
         LeftOutHeader + LeftOutMidnight,
         "No new station",
         {"step: Sync From Internet: 0 DRM stations",
          "step: 0 stations; 1 runs over midnight and was left out" + shows}},
        {"not a schedule", false, LeftOutGood + LeftOutMidnight, "Illegal file,sync failed", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeftOutRig rig;
        // With this row, a sync that finds no station still changes the list, by emptying it, and
        // so counts as a step. Without it nothing changes and the panel gets a note.
        if (!c.emptyBefore)
            rig.book.list(ListKind::DRM).append({"Old", "1000", "00:00-01:00", "X"});
        rig.fetcher.reply = c.reply;
        rig.commands.syncFromInternet();
        ASSERT_EQ(rig.messages.count(), 1);
        EXPECT_EQ(rig.messages.lastText(), c.box);
        EXPECT_EQ(rig.window.panel, c.panel);
    }
}

TEST(SyncLeftOut, ASecondSyncOfTheSameScheduleStillTellsIt) {
    LeftOutRig rig;
    rig.fetcher.reply = LeftOutHeader + LeftOutGood + LeftOutMidnight;
    rig.commands.syncFromInternet();
    // Removes the lines of the first sync, so the comparison below sees the second one alone.
    rig.window.panel.clear();
    rig.commands.syncFromInternet();
    // The second sync builds the same list again and adds no undo step. What was left out is
    // therefore told as a note and not as part of a step.
    EXPECT_EQ(rig.commands.undoStack().count(), 1);
    EXPECT_EQ(rig.window.panel,
              QStringList{"note: 2 stations; 1 runs over midnight and was left out \u2014 Browse "
                          "Schedule shows them"});
}

TEST(SyncLeftOut, AFullListCountsTheEntriesItNeverRead) {
    QByteArray reply = LeftOutHeader;
    // The list takes 256 stations, so of these 260 valid entries the last four find no room. They
    // share frequency and time and differ in name only.
    for (int i = 0; i < 260; ++i)
        reply += leftOutEntry("S" + QByteArray::number(i), "3995", "0600-0700");
    LeftOutRig rig;
    rig.fetcher.reply = reply;
    rig.commands.syncFromInternet();
    EXPECT_EQ(rig.messages.lastText(), "The number of new station is: 256");
    // The first line reports the step itself; checking for two lines makes reading the second one
    // below valid.
    ASSERT_EQ(rig.window.panel.size(), 2);
    EXPECT_EQ(rig.window.panel[1],
              "step: 256 stations; 4 did not fit into the list and were left out \u2014 Browse "
              "Schedule shows them");
}
