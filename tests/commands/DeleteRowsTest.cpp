/*
 * Checks deleting the selected rows and deleting a whole list, each through a TestCommands over a
 * filled StationBook and a FakeListWindow. The window's page says which list is on view, its
 * selection says which rows go, and it records the status texts and focus changes that follow.
 * MessageRecorder stands in for the message boxes and supplies the answer to the question. The
 * tests also look at the lists that were not on view, which must keep their rows.
 */
#include <gtest/gtest.h>

#include "model/StationBook.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"

namespace {

const QString Question = QStringLiteral("All list will be deleted and can't be recovered");

// Every list gets rows named "<kind><n>" for n = 1..count.
void fill(StationBook& book, int count) {
    // Indexed by the numeric value of ListKind, so the order here has to follow the enum: with FM
    // as 2, its rows are named "fm1", "fm2" and so on.
    const char* names[] = {"drm", "am", "fm", "fav"};
    for (ListKind kind : AllListKinds)
        for (int i = 1; i <= count; ++i)
            book.list(kind).append(StationRecord(
                QStringLiteral("%1%2").arg(names[static_cast<int>(kind)]).arg(i), "100", "x"));
}

QStringList progs(const StationList& list) {
    QStringList out;
    for (const auto& r : list.records()) out << r.cell(Col::PROG);
    return out;
}

}  // namespace

// Selected rows are indexes from 0, so {1, 3} means "fm2" and "fm4". Removing index 1 first moves
// "fm4" down to 2, and a plain removal at 3 would then take "fm5". The reversed selection has to
// give the same result.
TEST(DeleteRows, RemovesSelectedRowsKeepingTheOthersInOrder) {
    const struct {
        const char* name;
        QVector<int> selected;
        QStringList left;
        QString total;
    } cases[] = {
        {"rows 2 and 4", {1, 3}, {"fm1", "fm3", "fm5"}, "Total Number Of FM List: 3"},
        {"unordered selection", {3, 1}, {"fm1", "fm3", "fm5"}, "Total Number Of FM List: 3"},
        {"every row", {0, 1, 2, 3, 4}, {}, "Total Number Of FM List: 0"},
        {"first and last", {0, 4}, {"fm2", "fm3", "fm4"}, "Total Number Of FM List: 3"},
        {"no selection", {}, {"fm1", "fm2", "fm3", "fm4", "fm5"}, "Total Number Of FM List: 5"},
    };
    for (const auto& c : cases) {
        StationBook book;
        fill(book, 5);
        FakeListWindow window(book);
        // Pages carry the same numbers as the list kinds, so 2 puts FM on view.
        window.page = 2;
        window.selection[ListKind::FM] = c.selected;
        // A selection on a list that is not on view, which the command has to ignore.
        window.selection[ListKind::AM] = {0, 1};
        MessageRecorder messages;

        // The temporary is gone at the end of this statement, so everything checked below is read
        // from the book and the window.
        TestCommands(book, window).deleteOnView();

        EXPECT_EQ(progs(book.list(ListKind::FM)), c.left) << c.name;
        EXPECT_EQ(window.statusText(), c.total) << c.name;
        // Focus goes to the list exactly once, even when nothing was selected.
        EXPECT_EQ(window.focused, QVector<ListKind>({ListKind::FM})) << c.name;
        EXPECT_EQ(messages.count(), 0) << c.name;
        for (ListKind other : {ListKind::DRM, ListKind::AM, ListKind::Favourite})
            EXPECT_EQ(book.list(other).count(), 5) << c.name;
    }
}

TEST(DeleteRows, EmptyListShowsNoListAndChangesNothingElse) {
    for (ListKind kind : AllListKinds) {
        StationBook book;
        FakeListWindow window(book);
        window.page = static_cast<int>(kind);
        MessageRecorder messages;
        // Named by kind here rather than taken from the view. With no rows there is one message
        // with a single OK button, and neither the status text nor the focus is touched.
        TestCommands(book, window).deleteSelectedRows(kind);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastText(), "No List");
        EXPECT_EQ(messages.lastTitle(), "Tunebook_Veltro-60");
        EXPECT_EQ(messages.shown().last().buttons, MessageButtons::Ok);
        EXPECT_TRUE(window.focused.isEmpty());
        EXPECT_TRUE(window.statusTexts.isEmpty());
    }
}

TEST(DeleteRows, DeleteCommandOutsideTheListsDoesNothing) {
    StationBook book;
    fill(book, 2);
    FakeListWindow window(book);
    // One past the last list, whose page is 3.
    window.page = 4;
    // DRM has a row selected, so a command that fell back to the first list would be noticed by
    // the count below.
    window.selection[ListKind::DRM] = {0};
    MessageRecorder messages;
    TestCommands(book, window).deleteOnView();
    EXPECT_EQ(book.list(ListKind::DRM).count(), 2);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(window.focused.isEmpty());
}

TEST(DeleteRows, DeleteAllAsksAndEmptiesOnlyTheListOnViewOnOk) {
    const char* totals[] = {"Total Number Of DRM List: ", "Total Number Of AM List: ",
                            "Total Number Of FM List: ", "Total Number Of Favourite List: "};
    // Two answers for four lists make eight runs, each with a fresh book and window.
    for (const MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
        for (ListKind kind : AllListKinds) {
            StationBook book;
            fill(book, 3);
            FakeListWindow window(book);
            window.page = static_cast<int>(kind);
            MessageRecorder messages;
            // Queued before the command runs, because deleteAll asks and acts within the same
            // call.
            messages.answerNext(answer);

            TestCommands(book, window).deleteAll();

            const bool ok = answer == MessageAnswer::Ok;
            const QString label = QString::fromLatin1(totals[static_cast<int>(kind)]);
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.lastTitle(), "Delete all List");
            EXPECT_EQ(messages.lastText(), Question);
            EXPECT_EQ(messages.shown().last().buttons, MessageButtons::OkCancel);
            EXPECT_EQ(book.list(kind).count(), ok ? 0 : 3);
            // The total is written twice whatever the answer: OK gives "3" then "0", and Cancel
            // gives "3" then "3".
            EXPECT_EQ(window.statusTexts, QStringList({label + "3", label + (ok ? "0" : "3")}));
            // Unlike deleting selected rows, this command leaves the focus alone.
            EXPECT_TRUE(window.focused.isEmpty());
            for (ListKind other : AllListKinds) {
                if (other == kind) continue;
                EXPECT_EQ(book.list(other).count(), 3);
            }
        }
    }
}

TEST(DeleteRows, DeleteAllOnAnEmptyListShowsNoListUnderItsOwnTitle) {
    StationBook book;
    fill(book, 2);
    // Only the list on view is emptied, so the message must depend on that list and not on the
    // whole book.
    book.list(ListKind::Favourite).removeAll();
    FakeListWindow window(book);
    window.page = 3;
    MessageRecorder messages;
    TestCommands(book, window).deleteAll();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastTitle(), "Delete all List");
    EXPECT_EQ(messages.lastText(), "No List");
    EXPECT_EQ(messages.shown().last().buttons, MessageButtons::Ok);
    // The total is still written twice, although there was nothing to delete and no question to
    // answer.
    EXPECT_EQ(window.statusTexts, QStringList({"Total Number Of Favourite List: 0",
                                               "Total Number Of Favourite List: 0"}));
    EXPECT_EQ(book.list(ListKind::DRM).count(), 2);
}

TEST(DeleteRows, DeleteAllOutsideTheListsAsksNothing) {
    StationBook book;
    fill(book, 2);
    FakeListWindow window(book);
    // Below the first page number, the other end of the range from page 4 above.
    window.page = -1;
    MessageRecorder messages;
    TestCommands(book, window).deleteAll();
    EXPECT_EQ(messages.count(), 0);
    // No answer was queued and no message is expected, so each list must still have both of its
    // rows.
    for (ListKind kind : AllListKinds) EXPECT_EQ(book.list(kind).count(), 2);
}
