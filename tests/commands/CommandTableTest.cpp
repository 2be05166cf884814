/*
 * Checks the command table row by row, then the two ways of running a command from it. The table
 * tests walk CommandRows() for order, captions, keys and the repeat flag. The dispatch test passes
 * a RecordingHost to RunCommand and RunOnList and compares the text it logged with the expected
 * call, so a wrong, missing or extra call changes the string.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include "commands/CommandTable.h"

namespace {

// Records which of the window's functions a command reached.
class RecordingHost final : public CommandHost {
public:
    // Holds the calls in the order they came. The test clears it between the two ways of running a
    // command, so that each is judged alone.
    QStringList calls;

    void commandEdit() override { calls << "Edit"; }
    void commandEditRecord() override { calls << "EditRecord"; }
    void commandDelete() override { calls << "Delete"; }
    void commandAddNew() override { calls << "AddNew"; }
    void commandAddToFavourites() override { calls << "AddTo"; }
    void commandSyncInternet() override { calls << "Sync"; }
    void commandLoadFromReceiver() override { calls << "Load"; }
    void commandSaveToReceiver() override { calls << "Save"; }
    void commandDeleteAll() override { calls << "DeleteAll"; }
    void commandExportList() override { calls << "ExportList"; }
    void commandExportAll() override { calls << "ExportAll"; }
    void commandImport() override { calls << "Import"; }
    void commandRestoreBackup() override { calls << "Restore"; }
    void openFind() override { calls << "Find"; }
    void commandQuit() override { calls << "Quit"; }
    void showKeysAndMouse() override { calls << "Keys"; }
    void showAbout() override { calls << "About"; }
    void commandBrowseSchedule() override { calls << "Browse"; }
    void commandTimeline() override { calls << "Timeline"; }
    void commandSources() override { calls << "Sources"; }
    void commandRemindMe() override { calls << "RemindMe"; }
    void commandExportCalendar() override { calls << "ExportCalendar"; }
    void commandCompareWithReceiver() override { calls << "Compare"; }
    void editOnList(ListKind kind) override { onList("EditOn", kind); }
    void deleteOnList(ListKind kind) override { onList("DeleteOn", kind); }
    void editCurrentCell(ListKind kind) override { onList("EditCell", kind); }
    void endFind(ListKind kind) override { onList("EndFind", kind); }
    void showCommandMenuAtCurrentRow(ListKind kind) override { onList("Menu", kind); }

private:
    // Appends the number of the list kind to the name, so the log also shows which list was passed
    // on: "EditOn" with ListKind::FM becomes "EditOn2".
    void onList(const char* name, ListKind kind) {
        calls << QStringLiteral("%1%2").arg(QLatin1String(name)).arg(static_cast<int>(kind));
    }
};

}  // namespace

TEST(CommandTable, RowsStandInTheOrderOfTheirIdsWithUniqueNames) {
    // Fatal on a mismatch, because the loop below indexes the table up to CommandCount.
    ASSERT_EQ(CommandRows().size(), static_cast<size_t>(CommandCount));
    QSet<QString> names;
    for (int i = 0; i < CommandCount; ++i) {
        const CommandRow& row = CommandRows()[static_cast<size_t>(i)];
        // Id and position have to agree, so a command inserted into the enum needs its row at the
        // same place in the table.
        EXPECT_EQ(static_cast<int>(row.id), i);
        EXPECT_FALSE(names.contains(QLatin1String(row.name))) << row.name;
        names.insert(QLatin1String(row.name));
        // A command with an action has both captions, each with one access key.
        const bool hasAction = row.scope != CommandScope::ListKeysOnly;
        // Compares the first character with the terminator, so "no caption" means an empty string
        // and not a null pointer. The check works both ways: a row for list keys only must have an
        // empty caption.
        EXPECT_EQ(*row.caption != 0, hasAction) << row.name;
        if (!hasAction) continue;
        const QString bar = QString::fromUtf8(row.barCaption);
        // Exactly one ampersand: none leaves the caption without an access key, and a doubled "&&"
        // counts as two and fails.
        EXPECT_EQ(bar.count(QLatin1Char('&')), 1) << row.name;
        // A caption with its key in brackets, such as "Edit(&E)", passes the count above but fails
        // here.
        EXPECT_FALSE(bar.contains(QLatin1Char('('))) << row.name;
    }
}

TEST(CommandTable, NoKeyRunsTwoCommands) {
    // Each list key and Ctrl key belongs to one row, so the key map's first
    // match is its only one.
    QSet<int> listKeys, keys;
    for (const CommandRow& row : CommandRows()) {
        // The sets outlive the row loop, so a key is compared with those of the rows before it as
        // well as with its own row. List keys and key sequences are kept in separate sets and are
        // not compared with each other.
        for (const ListKey& key : row.listKeys) {
            EXPECT_FALSE(listKeys.contains(key.key)) << row.name << " key " << key.key;
            listKeys.insert(key.key);
        }
        for (const QKeySequence& sequence : row.keys) {
            // Takes the first key press of the sequence, with its modifiers and key packed into
            // one int. Two sequences that start with the same press therefore count as a clash.
            const int key = sequence[0].toCombined();
            EXPECT_FALSE(keys.contains(key))
                << row.name << " " << sequence.toString().toStdString();
            keys.insert(key);
        }
    }
}

// Edit and Delete take a different path on a list: from a menu they call the plain function, and
// typed on a list they call the one that is given the list kind. The last three commands act from
// a list only.
TEST(CommandTable, EachCommandRunsItsFunctionFromAMenuAndFromAList) {
    const struct {
        Command command;
        const char* fromMenu;  // empty: nothing runs (the undo stack, or no action)
        const char* onFm;      // typed on the FM list
    } cases[] = {
        {Command::Edit, "Edit", "EditOn2"},
        {Command::EditRecord, "EditRecord", "EditRecord"},
        {Command::Delete, "Delete", "DeleteOn2"},
        {Command::AddNew, "AddNew", "AddNew"},
        {Command::AddToFavourites, "AddTo", "AddTo"},
        {Command::SyncInternet, "Sync", "Sync"},
        {Command::LoadFromReceiver, "Load", "Load"},
        {Command::SaveToReceiver, "Save", "Save"},
        {Command::DeleteAll, "DeleteAll", "DeleteAll"},
        {Command::Undo, "", ""},
        {Command::Redo, "", ""},
        {Command::ExportList, "ExportList", "ExportList"},
        {Command::ExportAll, "ExportAll", "ExportAll"},
        {Command::Import, "Import", "Import"},
        {Command::RestoreBackup, "Restore", "Restore"},
        {Command::Find, "Find", "Find"},
        {Command::Quit, "Quit", "Quit"},
        {Command::KeysAndMouse, "Keys", "Keys"},
        {Command::About, "About", "About"},
        {Command::BrowseSchedule, "Browse", "Browse"},
        {Command::Timeline, "Timeline", "Timeline"},
        {Command::Sources, "Sources", "Sources"},
        {Command::RemindMe, "RemindMe", "RemindMe"},
        {Command::ExportCalendar, "ExportCalendar", "ExportCalendar"},
        {Command::CompareWithReceiver, "Compare", "Compare"},
        {Command::EditCell, "", "EditCell2"},
        {Command::EndFind, "", "EndFind2"},
        {Command::CommandMenu, "", "Menu2"},
    };
    // A new command fails here until it gets a case of its own in the array above.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(CommandCount));
    for (const auto& c : cases) {
        SCOPED_TRACE(CommandRowOf(c.command).name);
        RecordingHost host;
        RunCommand(host, c.command);
        // Joining the log makes one comparison cover both content and count: two calls would give
        // "Edit,Edit", and no call gives the empty text.
        EXPECT_EQ(host.calls.join(','), QLatin1String(c.fromMenu));
        host.calls.clear();
        RunOnList(host, c.command, ListKind::FM);
        EXPECT_EQ(host.calls.join(','), QLatin1String(c.onFm));
    }
}

TEST(CommandTable, OnlyTheTransfersRunOncePerPress) {
    for (const CommandRow& row : CommandRows()) {
        const bool transfer = row.id == Command::LoadFromReceiver ||
                              row.id == Command::SaveToReceiver || row.id == Command::SyncInternet;
        // Compared in both directions: a transfer that repeats fails, and so does any other
        // command that does not.
        EXPECT_EQ(row.repeats, !transfer) << row.name;
    }
}
