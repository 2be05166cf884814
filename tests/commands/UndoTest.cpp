/*
 * Checks that the list commands put their changes on the undo stack and that undo and redo give
 * back the same rows. Most tests build a Rig, which joins a filled StationBook, a FakeListWindow,
 * a fetcher with a fixed reply and the commands that work on them. A test sets the page, selection
 * and current row on the window, runs a command, then moves along the undo stack and compares
 * snapshots taken before and after. rowsOf snapshots the four lists alone, while seenIn adds what
 * the window holds, for the test where selection and current row matter too.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "commands/CellEditing.h"
#include "model/StationBook.h"
#include "model/StationColumn.h"
#include "schedule/ScheduleChoice.h"
#include "session/ScheduleBrowserMessages.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"
#include "support/TestFiles.h"

namespace {

// The rows of all four lists, in order.
using BookRows = std::array<QVector<StationRecord>, ListKindCount>;

// Copies the records out, so a snapshot stays as it was while later commands change the book. The
// enum value of a kind is its index in the array, which seenIn and the tests rely on too.
BookRows rowsOf(const StationBook& book) {
    BookRows rows;
    for (ListKind kind : AllListKinds) rows[static_cast<size_t>(kind)] = book.list(kind).records();
    return rows;
}

// The rows are chosen to suit the tests. DRM programmes and AM frequencies start out of order, so
// a sort has rows to move, while FM has a single row, so sorting it changes nothing. AM has one
// row each of MW, LW and SW for the edit that must change the band with the frequency.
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
    // The optional always holds a value, so the commands see a successful fetch whatever address
    // they ask for.
    std::optional<QByteArray> fetch(const QString&) override { return m_reply; }

private:
    QByteArray m_reply;
};

// One entry against the three DRM rows from fill, so a sync visibly shortens the list: from 3 rows
// to 1.
const QByteArray OneEntrySchedule =
    "[DRMSchedule]\r\nStartStopTimeUTC=0600-0700\r\nDays=1234567\r\nFrequency=3995\r\n"
    "Target=Europe\r\nLanguage=English\r\nProgramme=Test\r\nPower=1\r\nSite=x\r\nAzimuth=0\r\n";

// The order of the members matters. The book needs the folder's path, the window needs the book,
// and the commands need the book, the window and the fetcher; destruction runs the other way
// round, so the commands go before what they were built on.
struct Rig {
    QTemporaryDir folder;
    StationBook book{folder.path()};
    FakeListWindow window{book};
    CannedFetcher fetcher{OneEntrySchedule};
    TestCommands commands{book, window, BorrowFetcher(fetcher)};
    MessageRecorder messages;
    // The rows go straight into the book and not through the commands, so the undo stack is still
    // empty when a test begins. The tests count on that when they expect exactly one step after
    // one command.
    Rig() { fill(book); }
};

// What the listener sees: the rows of every list, and each list's selection and
// current row as the window holds them.
struct Seen {
    BookRows rows;
    std::array<QVector<int>, ListKindCount> selected;
    std::array<int, ListKindCount> current{};
    // Compares rows, selections and current rows member by member. The selections are vectors, so
    // the same rows listed in another order count as different.
    bool operator==(const Seen&) const = default;
};

// Asks the window through selectedRows and currentRow instead of reading its selection and current
// fields, which the tests set directly.
Seen seenIn(const Rig& rig) {
    Seen seen{rowsOf(rig.book), {}, {}};
    for (ListKind kind : AllListKinds) {
        seen.selected[static_cast<size_t>(kind)] = rig.window.selectedRows(kind);
        seen.current[static_cast<size_t>(kind)] = rig.window.currentRow(kind);
    }
    return seen;
}

// GoogleTest finds this by the type's namespace and uses it when a comparison of two Seen values
// fails. It prints row counts and not the records, so two printouts that look alike mean that the
// rows themselves differ.
void PrintTo(const Seen& seen, std::ostream* out) {
    for (ListKind kind : AllListKinds) {
        const auto k = static_cast<size_t>(kind);
        *out << "\n  list " << k << ": " << seen.rows[k].size() << " rows, current "
             << seen.current[k] << ", selected";
        for (int row : seen.selected[k]) *out << ' ' << row;
    }
}

// DRM rows enough for a selection of many separate runs.
void fillDrm(Rig& rig, int rows) {
    // Starts at the present count, so the rows from fill stay in front. With 3 rows there and 40
    // asked for, it adds Station 3 at 3003 up to Station 39 at 3039; a list already that long is
    // left alone.
    for (int i = rig.book.list(ListKind::DRM).count(); i < rows; ++i)
        rig.book.list(ListKind::DRM)
            .append({QStringLiteral("Station %1").arg(i), QString::number(3000 + i), "01:00-02:00",
                     "Here"});
}

}  // namespace

// Change, undo, redo: the redo gives what the change gave, rows, selection and
// current row alike. Twice: once as the undo left the window, once after the
// listener put the selection and current row back as they were for the change,
// so the redo meets exactly what the change met.
TEST(Undo, RedoGivesWhatTheChangeGave) {
    const struct {
        const char* name;
        std::function<void(Rig&)> prepare;  // rows and window before the change
        std::function<void(Rig&)> act;
    } cases[] = {
        {"delete a few rows, the current one among them",
         [](Rig& r) {
             // The page number picks the list the command works on: 0 is DRM, 1 is AM and 2 is FM.
             // The selection has to be set for that same list.
             r.window.page = 1;
             r.window.selection[ListKind::AM] = {0, 2};
             r.window.current[ListKind::AM] = 2;
         },
         [](Rig& r) { r.commands.deleteOnView(); }},
        {"delete many separate rows, the current one among them",
         [](Rig& r) {
             fillDrm(r, 40);
             r.window.page = 0;
             // Gives rows 4, 7, 10 and so on to 37, twelve rows with gaps between them. Row 20,
             // appended below, joins 19 and also leaves the selection out of order; row 22 is
             // among the selected, so the current row is deleted.
             for (int row = 4; row < 40; row += 3) r.window.selection[ListKind::DRM].append(row);
             r.window.selection[ListKind::DRM].append(20);  // a run of two
             r.window.current[ListKind::DRM] = 22;
         },
         [](Rig& r) { r.commands.deleteOnView(); }},
        {"delete many separate rows, the current one kept",
         [](Rig& r) {
             fillDrm(r, 40);
             r.window.page = 0;
             // Selects the 20 even rows from 0 to 38. Row 31 is odd and survives, but the 16
             // selected rows above it go, so the same record ends up at index 15.
             for (int row = 0; row < 40; row += 2) r.window.selection[ListKind::DRM].append(row);
             r.window.current[ListKind::DRM] = 31;
         },
         [](Rig& r) { r.commands.deleteOnView(); }},
        {"delete all",
         [](Rig& r) {
             r.window.page = 1;
             r.window.selection[ListKind::AM] = {1};
             r.window.current[ListKind::AM] = 1;
         },
         [](Rig& r) { r.commands.deleteAll(); }},
        {"add record",
         [](Rig& r) {
             r.window.page = 2;
             r.window.selection[ListKind::FM] = {0};
             r.window.current[ListKind::FM] = 0;
         },
         [](Rig& r) {
             // A failed ASSERT leaves only this lambda, not the test. The checks after act in the
             // loop still run and catch a command that did nothing.
             ASSERT_EQ(r.commands.saveNewRecord(ListKind::FM, {"New", "101.1", "", "", "", "", ""}),
                       SaveOutcome::Added);
         }},
        {"edit a cell",
         [](Rig& r) {
             r.window.page = 1;
             r.window.selection[ListKind::AM] = {1};
             r.window.current[ListKind::AM] = 1;
         },
         [](Rig& r) {
             EditedCell edit;
             // Counts from one: 2 means the record at index 1, here Two at 198, the same row that
             // is selected above.
             edit.editRow = 2;
             edit.editColumn = 2;
             r.commands.commitEdit("1500", edit);
         }},
        {"add to favourites",
         [](Rig& r) {
             r.window.page = 1;
             r.window.selection[ListKind::AM] = {0, 2};
             r.window.current[ListKind::AM] = 2;
             // The receiving list gets a selection and a current row as well, so the comparison
             // also covers what the command does to those.
             r.window.selection[ListKind::Favourite] = {0};
             r.window.current[ListKind::Favourite] = 0;
         },
         [](Rig& r) { r.commands.addSelectionToFavourites(); }},
        {"sort",
         [](Rig& r) {
             fillDrm(r, 12);
             r.window.selection[ListKind::DRM] = {1, 5};
             r.window.current[ListKind::DRM] = 5;
         },
         [](Rig& r) { r.commands.sortByHeader(ListKind::DRM, Col::PROG); }},
        {"import appends",
         [](Rig& r) {
             r.window.page = 2;
             r.window.selection[ListKind::FM] = {0};
             r.window.current[ListKind::FM] = 0;
             // Written during prepare, so act holds nothing but the import. The file lies in the
             // rig's own temporary folder and disappears with it.
             WriteBytes(r.folder.filePath("in.csv"),
                        "Programme,Frequency(MHz),Band\r\nOne,88.5,\r\nTwo,99,\r\n");
         },
         [](Rig& r) {
             ASSERT_TRUE(r.commands.importCsv(ListKind::FM, r.folder.filePath("in.csv")).ok);
         }},
        {"sync rebuilds the DRM list",
         [](Rig& r) {
             // Row 2 is selected and current, yet the list has one row after the sync, so these
             // positions no longer exist. AM gets a selection too, to show what a rebuild of DRM
             // does to the window's state for another list.
             r.window.selection[ListKind::DRM] = {0, 2};
             r.window.current[ListKind::DRM] = 2;
             r.window.selection[ListKind::AM] = {1};
             r.window.current[ListKind::AM] = 1;
         },
         [](Rig& r) { r.commands.syncFromInternet(); }},
        {"add a schedule choice",
         [](Rig& r) {
             r.window.selection[ListKind::DRM] = {2};
             r.window.current[ListKind::DRM] = 2;
         },
         [](Rig& r) {
             ScheduleChoice choice;
             choice.records = {{"Chosen", "7300", "09:00-10:00", "Africa"},
                               {"Other", "9500", "10:00-11:00", "Asia"}};
             ScheduleChoiceText(r.commands.takeScheduleChoice(choice, ScheduleChoiceKind::Add));
         }},
        {"replace with a schedule choice",
         [](Rig& r) {
             r.window.selection[ListKind::DRM] = {0, 1};
             r.window.current[ListKind::DRM] = 1;
         },
         [](Rig& r) {
             ScheduleChoice choice;
             choice.records = {{"Chosen", "7300", "09:00-10:00", "Africa"}};
             ScheduleChoiceText(r.commands.takeScheduleChoice(choice, ScheduleChoiceKind::Replace));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.prepare(rig);
        // Taken after prepare and before act, because the command may change the window. These are
        // the raw fields, needed to put the window back later; a Seen serves only for comparing.
        const auto selection = rig.window.selection;
        const auto current = rig.window.current;
        const Seen before = seenIn(rig);
        c.act(rig);
        const Seen changed = seenIn(rig);
        // Without this a command that did nothing would pass, since undo and redo would have
        // nothing to get wrong. The single step matters as well: one undo and one redo must cover
        // the whole change.
        ASSERT_NE(changed.rows, before.rows);
        ASSERT_EQ(rig.commands.undoStack().count(), 1);

        rig.commands.undoStack().undo();
        // Only the rows are compared after an undo. The selection it leaves behind may differ from
        // the one before the change, which is why the redo is tried from two window states.
        EXPECT_EQ(rowsOf(rig.book), before.rows);
        rig.commands.undoStack().redo();
        EXPECT_EQ(seenIn(rig), changed) << "redo as the undo left the window";

        // A second undo, so that the redo below starts from the original rows again, this time
        // with the original selection and current row put back.
        rig.commands.undoStack().undo();
        rig.window.selection = selection;
        rig.window.current = current;
        rig.commands.undoStack().redo();
        EXPECT_EQ(seenIn(rig), changed) << "redo from the window the change met";
    }
}

TEST(Undo, EveryKindOfStepUndoesAndRedoesExactly) {
    const struct {
        const char* name;
        std::function<void(Rig&)> act;
        // The one list the step may touch; the loop below requires the other three to stay equal.
        ListKind changed;
    } cases[] = {
        {"delete rows 1 and 3",
         [](Rig& r) {
             r.window.page = 0;
             // In descending order on purpose for the check: the command must remove the right
             // records, at indexes 0 and 2, without relying on a sorted selection.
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
             EditedCell edit;
             edit.editRow = 2;
             edit.editColumn = 2;
             r.commands.commitEdit("1500", edit);
             // The edit changes only the frequency, from 198 to 1500, yet the band must go from LW
             // to MW. Undo then has to restore both cells as one step.
             ASSERT_EQ(r.book.list(ListKind::AM).record(1), StationRecord("Two", "1500", "MW"));
         },
         ListKind::AM},
        {"sort by programme", [](Rig& r) { r.commands.sortByHeader(ListKind::DRM, Col::PROG); },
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
        // The step must carry a text that an undo menu entry can show.
        EXPECT_FALSE(rig.commands.undoStack().undoText().isEmpty());

        rig.commands.undoStack().undo();
        EXPECT_EQ(rowsOf(rig.book), before);
        rig.commands.undoStack().redo();
        EXPECT_EQ(rowsOf(rig.book), after);
        // Undoing once more after the redo shows that the step can be used repeatedly and did not
        // lose the old rows the first time.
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
    // The deleted row's selection went with it, as in a view.
    ASSERT_TRUE(rig.window.selection[ListKind::DRM].isEmpty());
    // Selected anew because the deletion emptied the selection, and the next command works on
    // selected rows.
    rig.window.selection[ListKind::DRM] = {0};
    rig.commands.addSelectionToFavourites();
    rig.commands.syncFromInternet();
    const BookRows end = rowsOf(rig.book);
    // Sort, delete, add to favourites and sync give one step each. Undo must take them back newest
    // first: the rows the sync replaced have to return before the deletion, and then the sort, can
    // be reversed.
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
    // The answer is queued before the command runs, because the question is asked and answered
    // inside deleteAll.
    rig.messages.answerNext(MessageAnswer::Cancel);
    rig.commands.deleteAll();  // Cancel
    EditedCell edit;
    edit.editRow = 1;
    edit.editColumn = 2;
    rig.commands.commitEdit("99999999", edit);           // refused by the rule
    rig.commands.sortByHeader(ListKind::FM, Col::PROG);  // one row: nothing moves
    // One count at the end covers all four attempts, so any of them pushing a step makes it fail.
    EXPECT_EQ(rig.commands.undoStack().count(), 0);
}

TEST(Undo, TheStackKeepsAtMostItsLimit) {
    Rig rig;
    // The three DRM programmes differ, so each flip really moves rows and pushes a step. Running
    // 20 past the limit makes the stack drop old steps instead of growing.
    for (int i = 0; i < ListCommands::UndoLimit + 20; ++i)
        rig.commands.sortByHeader(ListKind::DRM, Col::PROG);  // each click flips the order
    EXPECT_EQ(rig.commands.undoStack().count(), ListCommands::UndoLimit);
}

TEST(Undo, TheWindowHearsWhatEachStepDid) {
    QTemporaryDir folder;
    StationBook book(folder.path());
    fill(book);
    FakeListWindow window(book);
    TestCommands commands(book, window);
    MessageRecorder messages;
    // The page is not set here; the window starts on the DRM page. Deleting two of its three rows
    // leaves the total of 1 checked at the end, which the later sort of AM must not overwrite.
    window.selection[ListKind::DRM] = {0, 1};
    commands.deleteOnView();
    commands.sortByHeader(ListKind::AM, Col::FREQ);
    EXPECT_EQ(window.stepsDone,
              (QStringList{"Delete 2 rows from DRM List", "Sort AM List by Frequency(kHz)"}));
    // The text panel keeps the totals the commands have always written.
    EXPECT_EQ(window.statusText(), QStringLiteral("Total Number Of DRM List: 1"));
}
