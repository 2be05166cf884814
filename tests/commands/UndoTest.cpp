#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "commands/EditValues.h"
#include "model/StationBook.h"
#include "model/StationColumn.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"

namespace {

// The rows of all four lists, in order.
using BookRows = std::array<QVector<StationRecord>, ListKindCount>;

BookRows rowsOf(const StationBook& book) {
    BookRows rows;
    for (ListKind kind : AllListKinds) rows[static_cast<size_t>(kind)] = book.list(kind).records();
    return rows;
}

void fill(StationBook& book) {
    auto& drm = book.list(ListKind::DRM);
    drm.append({"Beta", "5990", "12:00-13:00", "Asia"});
    drm.append({"alpha", "3995", "06:00-07:00", "Europe"});
    drm.append({"Gamma", "15440", "18:00-20:00", "China"});
    auto& am = book.list(ListKind::AM);
    am.append({"One", "999", "MW"});
    am.append({"Two", "198", "LW"});
    am.append({"Three", "6005", "SW"});
    book.list(ListKind::FM).append({"Radio", "98.5", "VHF"});
    book.list(ListKind::Favourite).append({"Fav", "999  kHz", "AM"});
}

// A fetcher with a canned reply.
class CannedFetcher : public ScheduleFetcher {
public:
    explicit CannedFetcher(QByteArray reply) : m_reply(std::move(reply)) {}
    std::optional<QByteArray> fetch(const QString&) override { return m_reply; }

private:
    QByteArray m_reply;
};

const QByteArray OneEntrySchedule =
    "[DRMSchedule]\r\nStartStopTimeUTC=0600-0700\r\nDays=1234567\r\nFrequency=3995\r\n"
    "Target=Europe\r\nLanguage=English\r\nProgramme=Test\r\nPower=1\r\nSite=x\r\nAzimuth=0\r\n";

struct Rig {
    QTemporaryDir folder;
    StationBook book{folder.path()};
    FakeListWindow window{book};
    CannedFetcher fetcher{OneEntrySchedule};
    TestCommands commands{book, window, BorrowFetcher(fetcher)};
    MessageRecorder messages;
    Rig() { fill(book); }
};

}  // namespace

TEST(Undo, EveryKindOfStepUndoesAndRedoesExactly) {
    const struct {
        const char* name;
        std::function<void(Rig&)> act;
        ListKind changed;
    } cases[] = {
        {"delete rows 1 and 3",
         [](Rig& r) {
             r.window.page = 0;
             r.window.selection[ListKind::DRM] = {2, 0};
             r.commands.deleteOnView();
         },
         ListKind::DRM},
        {"delete all",
         [](Rig& r) {
             r.window.page = 1;
             r.commands.deleteAll();
         },
         ListKind::AM},
        {"add record",
         [](Rig& r) {
             r.window.page = 2;
             ASSERT_EQ(r.commands.saveNewRecord(ListKind::FM, {"New", "101.1", "", "", "", "", ""}),
                       SaveOutcome::Added);
         },
         ListKind::FM},
        {"add to favourites",
         [](Rig& r) {
             r.window.page = 1;
             r.window.selection[ListKind::AM] = {0, 2};
             r.commands.addSelectionToFavourites();
         },
         ListKind::Favourite},
        {"edit an AM frequency, band with it",
         [](Rig& r) {
             r.window.page = 1;
             EditValues edit;
             edit.editRow = 2;
             edit.editColumn = 2;
             r.commands.commitEdit("1500", edit);
             ASSERT_EQ(r.book.list(ListKind::AM).record(1), StationRecord("Two", "1500", "MW"));
         },
         ListKind::AM},
        {"sort by programme",
         [](Rig& r) { r.commands.sortByHeader(ListKind::DRM, Col::PROG); },
         ListKind::DRM},
        {"sync from internet",
         [](Rig& r) {
             r.window.page = 0;
             r.commands.syncFromInternet();
             ASSERT_EQ(r.book.list(ListKind::DRM).count(), 1);
         },
         ListKind::DRM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        const BookRows before = rowsOf(rig.book);
        c.act(rig);
        const BookRows after = rowsOf(rig.book);
        ASSERT_NE(after[static_cast<size_t>(c.changed)], before[static_cast<size_t>(c.changed)]);
        // One step, and only the list it names changed.
        ASSERT_EQ(rig.commands.undoStack().count(), 1);
        for (ListKind kind : AllListKinds) {
            if (kind == c.changed) continue;
            EXPECT_EQ(after[static_cast<size_t>(kind)], before[static_cast<size_t>(kind)]);
        }
        EXPECT_FALSE(rig.commands.undoStack().undoText().isEmpty());

        rig.commands.undoStack().undo();
        EXPECT_EQ(rowsOf(rig.book), before);
        rig.commands.undoStack().redo();
        EXPECT_EQ(rowsOf(rig.book), after);
        rig.commands.undoStack().undo();
        EXPECT_EQ(rowsOf(rig.book), before);
    }
}

TEST(Undo, StepsUndoInReverseOrderBackToTheStart) {
    Rig rig;
    const BookRows start = rowsOf(rig.book);
    rig.window.page = 0;
    rig.commands.sortByHeader(ListKind::DRM, Col::FREQ);
    rig.window.selection[ListKind::DRM] = {1};
    rig.commands.deleteOnView();
    rig.commands.addSelectionToFavourites();
    rig.commands.syncFromInternet();
    const BookRows end = rowsOf(rig.book);
    ASSERT_EQ(rig.commands.undoStack().count(), 4);
    while (rig.commands.undoStack().canUndo()) rig.commands.undoStack().undo();
    EXPECT_EQ(rowsOf(rig.book), start);
    while (rig.commands.undoStack().canRedo()) rig.commands.undoStack().redo();
    EXPECT_EQ(rowsOf(rig.book), end);
}

TEST(Undo, NothingChangedPushesNoStep) {
    Rig rig;
    rig.window.page = 0;
    rig.commands.deleteOnView();  // no selection
    rig.messages.answerNext(MessageAnswer::Cancel);
    rig.commands.deleteAll();  // Cancel
    EditValues edit;
    edit.editRow = 1;
    edit.editColumn = 2;
    rig.commands.commitEdit("99999999", edit);  // refused by the rule
    rig.commands.sortByHeader(ListKind::FM, Col::PROG);  // one row: nothing moves
    EXPECT_EQ(rig.commands.undoStack().count(), 0);
}

TEST(Undo, TheStackKeepsAtMostItsLimit) {
    Rig rig;
    for (int i = 0; i < ListCommands::UndoLimit + 20; ++i)
        rig.commands.sortByHeader(ListKind::DRM, Col::PROG);  // each click flips the order
    EXPECT_EQ(rig.commands.undoStack().count(), ListCommands::UndoLimit);
}

TEST(Undo, TheWindowHearsWhatEachStepDid) {
    struct RecordingWindow : FakeListWindow {
        using FakeListWindow::FakeListWindow;
        QStringList steps;
        void showStepDone(const QString& text) override { steps << text; }
    };
    QTemporaryDir folder;
    StationBook book(folder.path());
    fill(book);
    RecordingWindow window(book);
    TestCommands commands(book, window);
    MessageRecorder messages;
    window.selection[ListKind::DRM] = {0, 1};
    commands.deleteOnView();
    commands.sortByHeader(ListKind::AM, Col::FREQ);
    EXPECT_EQ(window.steps, (QStringList{"Delete 2 rows from DRM List",
                                         "Sort AM List by Frequency(kHz)"}));
    // The text panel keeps the totals the commands have always written.
    EXPECT_EQ(window.statusText(), QStringLiteral("Total Number Of DRM List: 1"));
}
