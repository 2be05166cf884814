#pragma once

#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>

#include "commands/CellEditing.h"
#include "commands/ListSteps.h"
#include "commands/ListWindow.h"
#include "commands/ReceiverInStep.h"
#include "commands/SortDirection.h"
#include "model/StationBook.h"
#include "receiver/BackupCatalog.h"
#include "rules/AddRecordRules.h"
#include "rules/CsvImport.h"

class MessagePresenter;
class ReceiverLink;
class ScheduleFetcher;
struct ScheduleChoice;
struct ScheduleChoiceTaken;
enum class ScheduleChoiceKind;

// Makes the fetcher for one download; the window's factory adds its progress window.
using ScheduleFetcherFactory = std::function<std::unique_ptr<ScheduleFetcher>()>;

// The name a list goes by in step texts: its page caption.
QString ListName(ListKind kind);

// The commands on the lists, and the services they need: the book, the window
// they act through, the presenter of their message boxes, the receiver link
// and the schedule fetcher. The program
// session makes one and hands it to the main window; tests hand it fakes.
// Each member is defined in the file of its concept (DeleteRows.cpp, ...).
// The virtual members are the ones the window's events reach: its tests
// record them to see which command an event ran.
class ListCommands {
public:
    ListCommands(StationBook& book, ListWindow& window, MessagePresenter& messages,
                 ReceiverLink& receiver, ScheduleFetcherFactory fetchers);
    virtual ~ListCommands();

    // How many steps Undo can go back; older ones are forgotten.
    static constexpr int UndoLimit = 100;
    // Every change to the lists is one step here; the window makes its Undo
    // and Redo actions from it.
    QUndoStack& undoStack() { return m_undo; }

    StationBook& book() { return m_book; }
    ListWindow& window() { return m_window; }
    // Where the commands' boxes go; the window's own boxes go there too.
    MessagePresenter& messages() { return m_messages; }
    // The list on view, or none for a page outside the four.
    std::optional<ListKind> listOnView() const;

    // Removes the selected rows of one list, then focuses it and shows the
    // total. An empty list only shows "No List".
    virtual void deleteSelectedRows(ListKind kind);
    // The Del command: deleteSelectedRows for the list on view.
    virtual void deleteOnView();
    // Empties the list on view once the user confirms; Cancel changes nothing.
    virtual void deleteAll();

    // Appends the selected rows of the DRM, AM or FM list on view to the
    // favourites, in row order, never beyond MaxListRecords. The source list
    // keeps its rows and selection and gets the focus back.
    virtual void addSelectionToFavourites();

    // A click on header section `section` of a list: flips the list's
    // direction first (also when the list is empty or the column has no key),
    // then sorts.
    virtual void sortByHeader(ListKind kind, int section);
    const SortDirection& sortDirection() const { return m_sortDirection; }

    // Shows the total, then tells whether the add dialog may open for the list
    // on view: DRM, AM or FM with room left; otherwise the 256 message.
    virtual bool mayOpenAddDialog();
    // Checks the dialog's fields for the list in the dialog's order and
    // appends the new record at the end of that list, or shows the first
    // refusal in its box.
    SaveOutcome saveNewRecord(ListKind kind, const NewRecordFields& fields);

    // Starts an edit on the list's current row in the column under the pointer.
    // Stops silently without a selected row (widths untouched), and after
    // resetting the widths when the current row is not selected or the column
    // is none. NotInPlace: the current row is selected but the column is one
    // the editor never takes (the third).
    virtual EditStart beginEdit(ListKind kind, CellEditorHost& host, EditedCell& edit);
    // The same for a column chosen from the keyboard (F2, Tab): the current
    // row's cell in editColumn (1-based) rather than the one under the pointer.
    EditStart beginEditCell(ListKind kind, int editColumn, CellEditorHost& host, EditedCell& edit);
    // Hands the editor's text to the rule set of the list on view (a refusal
    // is shown in its box), then gives that list the focus. Other pages do
    // nothing. False when the value was refused (or no list is on view).
    virtual bool commitEdit(const QString& text, const EditedCell& edit);

    // Edit Record: the row the command works on, the list's current row when
    // it is selected in a list the add dialog adds to; none otherwise.
    std::optional<int> recordToEdit(ListKind kind) const;
    // Checks the dialog's fields as saveNewRecord does and puts the record in
    // place of the row, as one undo step (none when nothing changed). Added
    // means the row holds the fields now and the dialog may close.
    SaveOutcome saveEditedRecord(ListKind kind, int row, const NewRecordFields& fields);

    virtual void loadFromReceiver();
    // A save that got through says where and what it wrote, as a note.
    virtual void saveToReceiver();
    virtual void syncFromInternet();

    // The link the two receiver commands go through.
    ReceiverLink& receiver() { return m_receiver; }
    // Whether the lists are what the receiver was last given or gave in this
    // run; none before the first load or save (ReceiverInStep).
    std::optional<bool> sameAsReceiver() const { return m_receiverInStep.same(m_book); }
    // Whether that load or save was a load.
    bool lastFromReceiver() const { return m_receiverInStep.lastWasLoad(); }

    // Where Sync From Internet keeps the schedule it downloaded (the per-user
    // cache), for Browse Schedule to offer again; empty (the default) keeps
    // nothing.
    void setLastDownloadFolder(const QString& folder) { m_lastDownloadFolder = folder; }
    const QString& lastDownloadFolder() const { return m_lastDownloadFolder; }

    // Lists in and out of CSV files, and the receiver's backups.
    // The list on view, or all four into a folder (DRM.csv, AM.csv, ...);
    // false, after a box naming the file and the reason, when one failed.
    bool exportList(ListKind kind, const QString& path);
    // Export List while a find hides rows asks which rows to write: the ones
    // shown, all of them, or none (Cancel). Without hidden rows it asks
    // nothing and the answer is all.
    enum class ExportRows { All, Shown };
    std::optional<ExportRows> askExportRows(ListKind kind);
    // exportList of the rows the window shows (ListWindow::shownRows).
    bool exportShownRows(ListKind kind, const QString& path);
    bool exportAllLists(const QString& folder);
    // Appends the rows of a CSV file that pass the add dialog's rules to the
    // list, as one step. A file refused as a whole shows why and adds nothing.
    CsvImport importCsv(ListKind kind, const QString& path);
    // The backups of the receiver's files kept beside the working copies.
    QVector<ReceiverBackupInfo> receiverBackups() const;
    // What a backup holds, its lists read as Load From Receiver would load
    // them (for its counts and a preview).
    ReceiverBackupContents loadBackup(const ReceiverBackupInfo& backup) const;
    // Puts a backup's lists on screen as one step; nothing reaches the
    // working copies or the receiver until they are saved.
    bool restoreBackup(const ReceiverBackupInfo& backup);

    // --- The schedule window's choices (ScheduleChoiceCommands.cpp) ---
    // Adds the chosen records after the rows of the choice's list, or makes
    // them its rows, as one undo step, ends with the total and returns what
    // it did for the schedule window to say (ScheduleChoiceText). Adding
    // shows the limit message when the list could not take them all; a
    // Replace whose choice has no records keeps the list. For the AM list the
    // AM range message tells of entries outside the AM ranges.
    ScheduleChoiceTaken takeScheduleChoice(const ScheduleChoice& choice, ScheduleChoiceKind kind);

protected:
    // Pushes a step, which makes its change, and tells the window what was done.
    void pushStep(QUndoCommand* step);
    // The step that appends the records to the list; none for no records.
    void pushAppended(StationList& list, QVector<StationRecord> records);
    // The rows of the lists (shared, not copied) and the list-file context.
    ListsReplacedStep::Lists snapshot(std::initializer_list<ListKind> kinds) const;
    // A book to work a change out on before its step makes it: the program
    // folder, the list-file context and the rows of the given lists (shared,
    // not copied).
    StationBook draft(std::initializer_list<ListKind> kinds) const;

private:
    EditStart startEdit(ListKind kind, const QVector<int>& selected, CellEditorHost& host,
                        EditedCell& edit);
    bool exportRecords(const StationList& list, ListKind kind, const QString& path);
    void showScheduleChoiceBoxes(const ScheduleChoice& choice, bool cut);

    StationBook& m_book;
    ListWindow& m_window;
    MessagePresenter& m_messages;
    ReceiverLink& m_receiver;
    ScheduleFetcherFactory m_fetchers;
    SortDirection m_sortDirection;
    QUndoStack m_undo;
    ReceiverInStep m_receiverInStep;
    QString m_lastDownloadFolder;
};
