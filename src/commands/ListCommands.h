#pragma once

#include <QString>
#include <QUndoStack>
#include <optional>

#include "commands/CalendarExport.h"
#include "commands/CellEditing.h"
#include "commands/CommandContext.h"
#include "commands/CompareCommand.h"
#include "commands/EditCommands.h"
#include "commands/ListFileCommands.h"
#include "commands/ReceiverCommands.h"
#include "commands/RowCommands.h"
#include "commands/ScheduleChoiceCommands.h"
#include "commands/SortDirection.h"
#include "commands/SyncCommand.h"
#include "model/StationBook.h"
#include "receiver/BackupCatalog.h"
#include "rules/AddRecordRules.h"
#include "rules/CsvImport.h"

// The commands on the lists: one shared context (CommandContext) and the
// groups that take it, one class a concern. The program session makes one
// and hands it to the main window; tests hand it fakes. A new command is a
// function of its group, reached through the group's accessor; the members
// below forward to the groups for the callers that had them. The virtual
// ones are the ones the window's events reach: its tests record them to see
// which command an event ran.
class ListCommands {
public:
    ListCommands(StationBook& book, ListWindow& window, MessagePresenter& messages,
                 ReceiverLink& receiver, ScheduleFetcherFactory fetchers);
    virtual ~ListCommands();

    static constexpr int UndoLimit = CommandContext::UndoLimit;

    CommandContext& context() { return m_context; }
    EditCommands& edits() { return m_edits; }
    RowCommands& rows() { return m_rows; }
    ReceiverCommands& transfers() { return m_transfers; }
    SyncCommand& sync() { return m_sync; }
    ListFileCommands& files() { return m_files; }
    ScheduleChoiceCommands& scheduleChoices() { return m_scheduleChoices; }

    // Every change to the lists is one step here; the window makes its Undo
    // and Redo actions from it.
    QUndoStack& undoStack() { return m_context.undo; }
    StationBook& book() { return m_context.book; }
    ListWindow& window() { return m_context.window; }
    // Where the commands' boxes go; the window's own boxes go there too.
    MessagePresenter& messages() { return m_context.messages; }
    std::optional<ListKind> listOnView() const { return m_context.listOnView(); }
    // The link the two receiver commands go through.
    ReceiverLink& receiver() { return m_context.receiver; }

    virtual void deleteSelectedRows(ListKind kind) { m_rows.deleteSelectedRows(kind); }
    virtual void deleteOnView() { m_rows.deleteOnView(); }
    virtual void deleteAll() { m_rows.deleteAll(); }
    virtual void addSelectionToFavourites() { m_rows.addSelectionToFavourites(); }

    virtual void sortByHeader(ListKind kind, int section) { m_edits.sortByHeader(kind, section); }
    const SortDirection& sortDirection() const { return m_edits.sortDirection(); }
    virtual bool mayOpenAddDialog() { return m_edits.mayOpenAddDialog(); }
    SaveOutcome saveNewRecord(ListKind kind, const NewRecordFields& fields) {
        return m_edits.saveNewRecord(kind, fields);
    }
    virtual EditStart beginEdit(ListKind kind, CellEditorHost& host, EditedCell& edit) {
        return m_edits.beginEdit(kind, host, edit);
    }
    EditStart beginEditCell(ListKind kind, int editColumn, CellEditorHost& host, EditedCell& edit) {
        return m_edits.beginEditCell(kind, editColumn, host, edit);
    }
    virtual bool commitEdit(const QString& text, const EditedCell& edit) {
        return m_edits.commitEdit(text, edit);
    }
    std::optional<int> recordToEdit(ListKind kind) const { return m_edits.recordToEdit(kind); }
    SaveOutcome saveEditedRecord(ListKind kind, int row, const NewRecordFields& fields) {
        return m_edits.saveEditedRecord(kind, row, fields);
    }

    virtual void loadFromReceiver() { m_transfers.loadFromReceiver(); }
    virtual void saveToReceiver() { m_transfers.saveToReceiver(); }
    virtual void compareWithReceiver() { m_compare.compareWithReceiver(); }
    std::optional<bool> sameAsReceiver() const { return m_transfers.sameAsReceiver(); }
    bool lastFromReceiver() const { return m_transfers.lastFromReceiver(); }

    virtual void syncFromInternet() { m_sync.syncFromInternet(); }
    void setLastDownloadFolder(const QString& folder) { m_sync.setLastDownloadFolder(folder); }
    const QString& lastDownloadFolder() const { return m_sync.lastDownloadFolder(); }
    void setSourcesFile(const QString& path) { m_sync.setSourcesFile(path); }
    const QString& sourcesFile() const { return m_sync.sourcesFile(); }

    using ExportRows = ListFileCommands::ExportRows;
    bool exportList(ListKind kind, const QString& path) { return m_files.exportList(kind, path); }
    std::optional<ExportRows> askExportRows(ListKind kind) { return m_files.askExportRows(kind); }
    bool exportShownRows(ListKind kind, const QString& path) {
        return m_files.exportShownRows(kind, path);
    }
    bool exportAllLists(const QString& folder) { return m_files.exportAllLists(folder); }
    bool exportCalendar(const QVector<CalendarBroadcast>& broadcasts, const QString& path,
                        const QDateTime& now) {
        return ExportCalendar(m_context, broadcasts, path, now);
    }
    CsvImport importCsv(ListKind kind, const QString& path) {
        return m_files.importCsv(kind, path);
    }
    QVector<ReceiverBackupInfo> receiverBackups() const { return m_files.receiverBackups(); }
    ReceiverBackupContents loadBackup(const ReceiverBackupInfo& backup) const {
        return m_files.loadBackup(backup);
    }
    bool restoreBackup(const ReceiverBackupInfo& backup) { return m_files.restoreBackup(backup); }

    ScheduleChoiceTaken takeScheduleChoice(const ScheduleChoice& choice, ScheduleChoiceKind kind);

private:
    // First: the groups hold on to it.
    CommandContext m_context;
    EditCommands m_edits{m_context};
    RowCommands m_rows{m_context};
    ReceiverCommands m_transfers{m_context};
    CompareCommand m_compare{m_context, m_transfers};
    SyncCommand m_sync{m_context};
    ListFileCommands m_files{m_context};
    ScheduleChoiceCommands m_scheduleChoices{m_context};
};
