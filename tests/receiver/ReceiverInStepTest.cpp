/*
 * Checks when the commands report the lists as the same as the receiver, and the texts that say
 * so. The answer from sameAsReceiver has three values: none until a save or load has gone through,
 * then true or false as the present lists match what that transfer carried or not. Edits, undo and
 * redo move the lists away from that state and back to it, while a failed transfer leaves the
 * answer alone. The last test needs no receiver and checks the text functions by themselves.
 */
#include <functional>
#include <optional>

#include "ReceiverFixture.h"
#include "commands/ReceiverTexts.h"

namespace {

// The lists against what the receiver was last given or gave, step by step.
class ReceiverInStepTest : public ReceiverFixture {
protected:
    void SetUp() override {
        ReceiverFixture::SetUp();
        startWith({{"DRM 1", "7000", "00:00-01:00", "World"}},
                  {{"AM 1", "603", "MW"}, {"AM 2", "999", "MW"}}, {{"FM 1", "88.5", "VHF"}},
                  {{"Fav 1", "603  kHz", "AM"}});
        putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
        putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
        window.page = static_cast<int>(ListKind::AM);
    }

    void deleteFirstAmRow() {
        window.selection[ListKind::AM] = {0};
        commands.deleteSelectedRows(ListKind::AM);
    }

    ListCommands commands{book, window, RecordedMessages(), link, {}};
};

TEST_F(ReceiverInStepTest, FollowsEditsSavesLoadsAndUndo) {
    struct Step {
        const char* what;
        std::function<void()> run;
        std::optional<bool> same;
    };
    // The steps build on each other, so their order matters. AM starts as AM 1 and AM 2; the first
    // delete leaves AM 2, which the save writes; the second delete leaves none. Undo brings back
    // AM 2, the saved state, and redo empties the list again.
    const Step steps[] = {
        {"nothing yet", [] {}, std::nullopt},
        {"an edit before any transfer", [&] { deleteFirstAmRow(); }, std::nullopt},
        {"a save", [&] { commands.saveToReceiver(); }, true},
        {"an edit", [&] { deleteFirstAmRow(); }, false},
        {"its undo, back to the saved lists", [&] { commands.undoStack().undo(); }, true},
        {"its redo", [&] { commands.undoStack().redo(); }, false},
        {"an undo past the save",
         [&] {
             // The first undo gives AM 2 as saved; the second brings back AM 1 too, which the save
             // did not write.
             commands.undoStack().undo();
             commands.undoStack().undo();
         },
         false},
        {"redo to the saved lists again", [&] { commands.undoStack().redo(); }, true},
        {"a load of other lists",
         [&] {
             // The save replaced the receiver's files, so the fixture files go back first to give
             // the load something different.
             putFixtureOnReceiver(QStringLiteral("List.ini"), QStringLiteral("List.ini"));
             putFixtureOnReceiver(QStringLiteral("User.ini"), QStringLiteral("User.ini"));
             commands.loadFromReceiver();
         },
         true},
        {"a delete on the loaded AM list, which is empty", [&] { deleteFirstAmRow(); }, true},
        {"an FM edit after the load",
         [&] {
             window.selection[ListKind::FM] = {0};
             commands.deleteSelectedRows(ListKind::FM);
         },
         false},
        {"its undo, back to the loaded lists", [&] { commands.undoStack().undo(); }, true},
        {"the load undone",
         [&] {
             // The load stays the last transfer even after it is undone, so the earlier lists
             // count as changed.
             commands.undoStack().undo();
             commands.undoStack().undo();
         },
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(commands.sameAsReceiver(), step.same);
    }
}

TEST_F(ReceiverInStepTest, AnEditTypedBackByHandIsTheSameAsTheReceiver) {
    commands.saveToReceiver();
    const StationRecord first = book.list(ListKind::AM).record(0);
    ASSERT_EQ(commands.sameAsReceiver(), true);
    // Set on the list directly and not through undo, so the answer has to come from comparing
    // content, not from the position in the undo stack.
    book.list(ListKind::AM).setText(0, 0, QStringLiteral("Other"));
    EXPECT_EQ(commands.sameAsReceiver(), false);
    book.list(ListKind::AM).setText(0, 0, first.cell(0));
    EXPECT_EQ(commands.sameAsReceiver(), true);
}

TEST_F(ReceiverInStepTest, ASaveThatGotThroughSaysWhereAndWhatItWroteWithoutABox) {
    commands.saveToReceiver();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    ASSERT_EQ(window.notes.size(), 1);
    EXPECT_EQ(window.notes.last(),
              QStringLiteral("Saved to %1: 1 DRM, 2 AM, 1 FM, 1 favourite").arg(m_receiver));
    // A note, not a step: Undo has nothing of it to take back.
    EXPECT_TRUE(window.stepsDone.isEmpty());
    EXPECT_EQ(commands.undoStack().count(), 0);
}

TEST_F(ReceiverInStepTest, AFailedSaveOrLoadChangesNothingKnown) {
    commands.saveToReceiver();
    // Puts the answer at false first, so a failed transfer wrongly counted as done would show up
    // as true.
    deleteFirstAmRow();
    ASSERT_EQ(commands.sameAsReceiver(), false);
    disconnectReceiver();
    commands.saveToReceiver();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Can't find disk,please connect DRM receiver to PC"));
    EXPECT_EQ(commands.sameAsReceiver(), false);
    commands.loadFromReceiver();
    EXPECT_EQ(commands.sameAsReceiver(), false);
    EXPECT_EQ(window.notes.size(), 1);
}

TEST(ReceiverTexts, SayWhereTheReceiverIsAndWhetherTheListsMatchIt) {
    struct Case {
        QString root;
        QString place;
    };
    // The closing slash is dropped except for the root itself, and a %2 in a path must come out
    // unchanged.
    const Case places[] = {
        {"", "No receiver"},
        {"/media/me/RX60/", "Receiver at /media/me/RX60"},
        {"/media/me/100%2 disk/", "Receiver at /media/me/100%2 disk"},
        {"/", "Receiver at /"},
    };
    for (const Case& c : places)
        EXPECT_EQ(ReceiverPlaceText(c.root), c.place) << c.root.toStdString();
    EXPECT_EQ(ReceiverStateText(std::nullopt), QString());
    EXPECT_EQ(ReceiverStateText(true), QStringLiteral("Same as the receiver"));
    EXPECT_EQ(ReceiverStateText(false),
              QStringLiteral("Changed since the last save to the receiver"));

    StationBook book;
    for (int i = 0; i < 143; ++i)
        book.list(ListKind::DRM).appendRecords({{"D", "7000", "00:00-01:00", "W"}});
    for (int i = 0; i < 12; ++i) book.list(ListKind::AM).appendRecords({{"A", "603", "MW"}});
    for (int i = 0; i < 5; ++i) book.list(ListKind::FM).appendRecords({{"F", "88.5", "VHF"}});
    for (int i = 0; i < 8; ++i)
        book.list(ListKind::Favourite).appendRecords({{"V", "603  kHz", "AM"}});
    // The path holds a %1 of its own: were it filled in before the counts, a later QString::arg
    // would put a number there.
    EXPECT_EQ(SavedToReceiverText("/media/me/%1 RX/", book),
              QStringLiteral("Saved to /media/me/%1 RX: 143 DRM, 12 AM, 5 FM, 8 favourites"));
}

}  // namespace
