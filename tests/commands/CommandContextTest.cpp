/*
 * Runs row and edit commands over one CommandContext and checks that both push onto its undo stack
 * and report to the same window. The tests fill the FM list with three rows, act through the
 * groups, then read the outcome from the book, the fake window and the stack. Steps have to be
 * undone in reverse order, because the sort ran on the rows that the deletion left.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "commands/CommandContext.h"
#include "commands/EditCommands.h"
#include "commands/RowCommands.h"
#include "model/StationBook.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"

namespace {

QStringList progs(const StationList& list) {
    QStringList out;
    for (const auto& r : list.records()) out << r.cell(Col::PROG);
    return out;
}

// Rows that neither sort direction leaves where they are.
void fillFm(StationBook& book) {
    auto& fm = book.list(ListKind::FM);
    fm.append({"b", "98.5", "VHF"});
    fm.append({"a", "88.1", "VHF"});
    fm.append({"c", "101.3", "VHF"});
}

}  // namespace

TEST(CommandContext, GroupsOverOneContextShareOneHistoryAndWindow) {
    QTemporaryDir folder;
    StationBook book(folder.path());
    fillFm(book);
    FakeListWindow window(book);
    window.page = static_cast<int>(ListKind::FM);
    window.selection[ListKind::FM] = {1};
    window.current[ListKind::FM] = 1;
    MessageRecorder messages;
    detail::NoReceiverServices receiver;
    CommandContext context(book, window, messages, receiver.link, {});
    // Both groups are declared after the context, so they are destroyed before it.
    RowCommands rows(context);
    EditCommands edits(context);

    rows.deleteSelectedRows(ListKind::FM);
    edits.sortByHeader(ListKind::FM, 0);
    // Kept for the redo check. Only its size and the absence of "a" are tested, so either sort
    // direction passes.
    const QStringList afterBoth = progs(book.list(ListKind::FM));

    ASSERT_EQ(context.undo.count(), 2);
    EXPECT_EQ(window.stepsDone.size(), 2);
    EXPECT_EQ(window.stepsDone.first(), QStringLiteral("Delete 1 row from FM List"));
    EXPECT_EQ(context.undo.undoText(), window.stepsDone.last());
    EXPECT_EQ(afterBoth.size(), 2);
    EXPECT_FALSE(afterBoth.contains("a"));

    context.undo.undo();
    EXPECT_EQ(progs(book.list(ListKind::FM)), QStringList({"b", "c"}));
    context.undo.undo();
    // The second undo puts "a" back at index 1, between its old neighbours, not at the end.
    EXPECT_EQ(progs(book.list(ListKind::FM)), QStringList({"b", "a", "c"}));
    context.undo.redo();
    context.undo.redo();
    EXPECT_EQ(progs(book.list(ListKind::FM)), afterBoth);
    EXPECT_EQ(messages.count(), 0);
}

TEST(CommandContext, TheCommandsGroupsAreTheOnesItForwardsTo) {
    QTemporaryDir folder;
    StationBook book(folder.path());
    fillFm(book);
    FakeListWindow window(book);
    window.page = static_cast<int>(ListKind::FM);
    window.selection[ListKind::FM] = {0, 2};
    // Held by pointer so that reset() can destroy it while the counter its listener writes to is
    // still alive.
    auto commands = std::make_unique<TestCommands>(book, window);

    commands->rows().deleteOnView();
    EXPECT_EQ(progs(book.list(ListKind::FM)), QStringList({"a"}));
    EXPECT_EQ(commands->undoStack().count(), 1);
    EXPECT_EQ(&commands->undoStack(), &commands->context().undo);
    EXPECT_EQ(&commands->sortDirection(), &commands->edits().sortDirection());

    // The stack's clear on destruction reaches no listener: by then the
    // groups it would ask are gone.
    int told = 0;
    QObject::connect(&commands->undoStack(), &QUndoStack::indexChanged, [&told] { ++told; });
    // Undo moves the index from 1 to 0, which is one signal. The step stays on the stack for redo,
    // so the stack is not empty when it is destroyed.
    commands->undoStack().undo();
    ASSERT_EQ(told, 1);
    commands.reset();
    EXPECT_EQ(told, 1);
}
