/*
 * Checks what happens to a row edited through the record dialog: which row may be edited, what a
 * save writes and what a refusal leaves alone. Each case builds a fresh Rig, so no edit or undo
 * step carries over to the next. Saves go through the commands with a list, a row number and the
 * dialog's fields; the checks then read the same book, the undo stack and the recorded boxes. A
 * save that changes the row leaves one undo step, a refused or unchanged one leaves none.
 */
#include <gtest/gtest.h>

#include "rules/AddRecordRules.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/RuleTestPrinting.h"
#include "support/TestCommands.h"

namespace {

// DRM and AM get two rows, so that row 1 exists and its neighbour can be watched; FM and Favourite
// get one. Members are built in the order they are declared: the window takes the book and the
// commands take both, so the book must stay first.
struct Rig {
    StationBook book;
    FakeListWindow window{book};
    TestCommands commands{book, window};
    MessageRecorder boxes;
    Rig() {
        book.list(ListKind::DRM).append({"Radio A", "3995", "00:00-24:00", "Europe"});
        book.list(ListKind::DRM).append({"Radio B", "5990", "1200-1300", "Asia"});
        book.list(ListKind::AM).append({"AM One", "810", "MW"});
        book.list(ListKind::AM).append({"AM Two", "198", "LW"});
        book.list(ListKind::FM).append({"FM One", "88.5", "VHF"});
        book.list(ListKind::Favourite).append({"Fav A", "810  kHz", "AM"});
    }
};

// Hours and minutes are four separate texts without padding, so "6" and "5" are expected to be
// stored as 06:05. The AM and FM cases fill only the first two fields and leave the other five
// empty.
NewRecordFields drm(const char* programme, const char* frequency, const char* target,
                    const char* startHour, const char* startMinute, const char* stopHour,
                    const char* stopMinute) {
    return {programme, frequency, target, startHour, startMinute, stopHour, stopMinute};
}

}  // namespace

TEST(EditRecordCommands, SaveReplacesTheRowAsOneStepThatUndoes) {
    const struct {
        const char* name;
        ListKind kind;
        int row;
        NewRecordFields fields;
        StationRecord expected;
    } cases[] = {
        {"a DRM time",
         ListKind::DRM,
         1,
         drm("Radio B", "5990", "Asia", "6", "5", "7", "30"),
         {"Radio B", "5990", "06:05-07:30", "Asia"}},
        // Fields left as shown keep the row's own text: the time read as
        // "1200-1300" is not rewritten by a new name.
        {"a DRM name alone",
         ListKind::DRM,
         1,
         drm("Radio C", "5990", "Asia", "12", "0", "13", "0"),
         {"Radio C", "5990", "1200-1300", "Asia"}},
        {"every DRM field",
         ListKind::DRM,
         0,
         drm("New", "7325", "Africa", "22", "0", "24", "0"),
         {"New", "7325", "22:00-24:00", "Africa"}},
        // The band follows the frequency as the add dialog gives it.
        {"an AM frequency and its band",
         ListKind::AM,
         1,
         {"AM Two", "1710", "", "", "", "", ""},
         {"AM Two", "1710", "SW"}},
        {"an FM programme",
         ListKind::FM,
         0,
         {"FM Uno", "88.5", "", "", "", "", ""},
         {"FM Uno", "88.5", "VHF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        const QVector<StationRecord> before = r.book.list(c.kind).records();
        // A replaced row reports Added as well, so the outcome can't tell a replacement from an
        // appended row; the count below does.
        EXPECT_EQ(r.commands.saveEditedRecord(c.kind, c.row, c.fields), SaveOutcome::Added);
        EXPECT_EQ(r.boxes.count(), 0);
        ASSERT_EQ(r.book.list(c.kind).count(), before.size()) << "replaced, not added";
        EXPECT_EQ(r.book.list(c.kind).record(c.row), c.expected);
        for (int other = 0; other < before.size(); ++other) {
            if (other != c.row) {
                EXPECT_EQ(r.book.list(c.kind).record(other), before[other]);
            }
        }
        ASSERT_EQ(r.commands.undoStack().count(), 1);
        // Rows count from 0 in the calls but from 1 in the step's text: the case with row 1 must
        // read "row 2".
        EXPECT_EQ(r.commands.undoStack().text(0),
                  QStringLiteral("Edit Record: row %1 of %2").arg(c.row + 1).arg(ListName(c.kind)));
        ASSERT_EQ(r.window.stepsDone.size(), 1);
        r.commands.undoStack().undo();
        // The undo is compared over the whole list, so a step that put the old row back in another
        // place would show.
        EXPECT_EQ(r.book.list(c.kind).records(), before);
        r.commands.undoStack().redo();
        EXPECT_EQ(r.book.list(c.kind).record(c.row), c.expected);
    }
}

TEST(EditRecordCommands, ARefusedFieldChangesNothing) {
    const struct {
        const char* name;
        ListKind kind;
        NewRecordFields fields;
        SaveOutcome outcome;
        const char* message;
    } cases[] = {
        {"empty programme", ListKind::DRM, drm("", "5990", "Asia", "6", "0", "7", "0"),
         SaveOutcome::ProgrammeRefused, "Programme: "},
        {"stop before start", ListKind::DRM, drm("R", "5990", "Asia", "8", "0", "7", "0"),
         SaveOutcome::Refused, "Start Time Must Smaller Than Stop Time"},
        {"no stop minute", ListKind::DRM, drm("R", "5990", "Asia", "8", "0", "9", ""),
         SaveOutcome::Refused, "Stop Time(UTC): "},
        {"AM out of range",
         ListKind::AM,
         {"A", "400", "", "", "", "", ""},
         SaveOutcome::Refused,
         "Frequency: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        const QVector<StationRecord> before = r.book.list(c.kind).records();
        // Row 1 exists in both lists used here, so each refusal comes from the fields and not from
        // a missing row.
        EXPECT_EQ(r.commands.saveEditedRecord(c.kind, 1, c.fields), c.outcome);
        ASSERT_EQ(r.boxes.count(), 1);
        // The box stands under the dialog's own title: no list is being added to.
        EXPECT_EQ(r.boxes.lastTitle(), QString("Edit Record"));
        EXPECT_TRUE(r.boxes.lastText().startsWith(QString(c.message)))
            << r.boxes.lastText().toStdString();
        EXPECT_EQ(r.book.list(c.kind).records(), before);
        EXPECT_EQ(r.commands.undoStack().count(), 0);
    }
}

TEST(EditRecordCommands, TheRowsOwnFieldsSaveAsNoStep) {
    Rig r;
    const StationRecord row = r.book.list(ListKind::AM).record(0);
    // Fields equal to the row still report Added; only the empty undo stack below shows that such
    // a save makes no step.
    EXPECT_EQ(r.commands.saveEditedRecord(ListKind::AM, 0, RecordFields(ListKind::AM, row)),
              SaveOutcome::Added);
    EXPECT_EQ(r.book.list(ListKind::AM).record(0), row);
    EXPECT_EQ(r.commands.undoStack().count(), 0);
    // A row gone meanwhile is not replaced, nor one beyond the list.
    EXPECT_EQ(r.commands.saveEditedRecord(ListKind::AM, 5, RecordFields(ListKind::AM, row)),
              SaveOutcome::NothingToAdd);
    EXPECT_EQ(r.book.list(ListKind::AM).count(), 2);
}

// A row is offered only when it is current, selected and inside the list, and the list has an edit
// dialog. The last two cases keep the reasons apart: FM row 4 is current and selected but that
// list has one row, while Favourite row 0 meets the first three conditions and is turned down for
// its list alone.
TEST(EditRecordCommands, TheRowToEditIsTheSelectedCurrentRowOfADialogList) {
    const struct {
        const char* name;
        ListKind kind;
        QVector<int> selected;
        int current;
        std::optional<int> expected;
    } cases[] = {
        {"DRM current and selected", ListKind::DRM, {1}, 1, 1},
        {"AM current among several", ListKind::AM, {0, 1}, 0, 0},
        {"current not selected", ListKind::DRM, {0}, 1, std::nullopt},
        {"no current row", ListKind::FM, {0}, -1, std::nullopt},
        {"current beyond the list", ListKind::FM, {4}, 4, std::nullopt},
        {"favourites have no dialog", ListKind::Favourite, {0}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.window.selection[c.kind] = c.selected;
        r.window.current[c.kind] = c.current;
        EXPECT_EQ(r.commands.recordToEdit(c.kind), c.expected);
    }
}
