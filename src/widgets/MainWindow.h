#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "commands/CellEditing.h"
#include "commands/CommandHost.h"
#include "commands/ListWindow.h"
#include "commands/MenuState.h"
#include "model/ListKind.h"
#include "schedule/OnAir.h"
#include "widgets/EditValues.h"

class CellEditorOverlay;
class DesktopNotifier;
class Reminders;
struct Broadcast;
enum class ReminderSource;
class CommandActions;
class ElidedLabel;
class FindBar;
class KeysAndMouseWindow;
class ListCommands;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableView;
class QTimer;
enum class Command;
class ReceiverWatch;
class ScheduleWindow;
class SourcesWindow;
class StationBook;
class StationList;
class StationListView;
class TimelineWindow;

// The program's window: the four lists on four pages, the status bar, the
// popup menu of commands and the cell editor box.
class MainWindow : public QMainWindow, public ListWindow, public CommandHost {
    Q_OBJECT
public:
    explicit MainWindow(StationBook& book, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The commands the menus, the keys and the mouse run; none until set.
    // Undo and Redo follow the commands' undo stack.
    void setCommands(ListCommands* commands);
    ListCommands* commands() const { return m_commands; }

    StationBook& book() { return m_book; }
    QTableView* listView(ListKind kind);
    QTabWidget* tabs() { return m_tabs; }
    QLineEdit* editor() const;
    QMenu* commandMenu() { return m_menu; }
    // The one action of a command: the popup, the menu bar, the tool bar and
    // the key help all show it. Its enabled state follows the page and the
    // selection at once.
    QAction* commandAction(Command command) const;
    const CommandActions& commandActions() const { return *m_actions; }
    // A popup menu item by its name (Edt, Del, AddNew, AddTo, SyncInternet,
    // LoadFromReceiver, SaveToReceiver, DeleteAll), or null.
    QAction* menuAction(const QString& name) const;
    // Any command's action by its name (the names above, and Undo, Redo,
    // Quit, KeysAndMouse, About, ...), or null.
    QAction* barAction(const QString& name) const;
    QString statusText() const;
    // The panel beside the text panel that tells what the last change did.
    QString stepText() const;
    // The panels that tell where the receiver is ("Receiver at …", "No
    // receiver") and whether the lists are what it was last given or gave.
    QString receiverText() const;
    QString receiverStateText() const;
    // How often the receiver's panel looks at the volumes when the mount
    // table has not changed (tests shorten it); from the next setCommands.
    void setReceiverPollInterval(int milliseconds) { m_receiverPollMs = milliseconds; }

    // ListWindow
    int currentPage() const override;
    void showListTotal() override;
    void showHint(const QString& text) override;
    QVector<int> selectedRows(ListKind kind) const override;
    int currentRow(ListKind kind) const override;
    void focusList(ListKind kind) override;
    void showStepDone(const QString& text) override;
    int hiddenRowCount(ListKind kind) const override;
    std::optional<QVector<int>> shownRows(ListKind kind) const override;

    // Where Export, Import and Restore ask for a path: a file dialog, unless a
    // test sets its own chooser. An empty answer cancels.
    enum class PathQuestion { ExportList, ExportFolder, ImportFile, ExportCalendar };
    using PathChooser = std::function<QString(PathQuestion question, const QString& suggested)>;
    void setPathChooser(PathChooser chooser) { m_choosePath = std::move(chooser); }

    // The find bar over the lists (Ctrl+F): its text hides the rows of the
    // list on view that do not hold it.
    FindBar* findBar() const { return m_findBar; }
    // A file handed over from outside (tunebook FILE): a CSV into the import of
    // its list, a schedule into Browse Schedule.
    void openFile(const QString& path);
    void showNote(const QString& text) override;

    // The cell editor (CellEditorOverlay): places its box (window coordinates),
    // limits its length by the edit column and page, fills it with text and
    // gives it the focus.
    void showEditorAt(double top, double left, double height, double width, const QString& text);
    // Hides the editor and collapses it at the window's origin; writes nothing.
    void hideEditor();
    bool editorShown() const;
    // Characters the editor takes from typing; text set by showEditorAt is never cut.
    int editorLimit() const;

    // The column being edited: 1..4, or -1 for none.
    int editColumn() const;
    void setEditColumn(int column);
    // The pointer's last x over any list, rounded half to even.
    int pointerX() const { return m_pointerX; }

    // Sets the enabled states of the commands for the page on view; false
    // (and nothing changed) for a page outside 0..3.
    bool updateCommandMenu();
    // updateCommandMenu, then pops the menu up at the pointer.
    void showCommandMenu();
    // The same, whenever the page, the selection or the rows change.
    void updateBarActions();

    // The time the schedule window marks on-air entries by (the system clock
    // unless set).
    void setScheduleClock(UtcClock clock);
    // Null until Browse Schedule first opened it.
    ScheduleWindow* scheduleWindow() const { return m_scheduleWindow; }
    // Null until View > Timeline first opened it.
    TimelineWindow* timelineWindow() const { return m_timelineWindow; }
    // Schedule > Sources… (MainWindowSources.cpp): opens the one sources
    // window, or brings it back. Null until first opened.
    void showSources();
    SourcesWindow* sourcesWindow() const { return m_sourcesWindow; }

    // Remind Me (MainWindowReminders.cpp): the reminders kept in the file at
    // path, checked by the clock while the window is there and shown by the
    // notifier (the desktop's notifications over the session bus unless one
    // is handed in). A file set aside, and a desktop without notifications,
    // are each said once in the status bar.
    void startReminders(const QString& path, UtcClock clock, DesktopNotifier* notifier = nullptr);
    Reminders* reminders() const { return m_reminders.get(); }
    // What the window's timer runs: the reminders due since the last check.
    void checkReminders();
    // How Remind Me asks for the minutes: the reminder dialog unless a test
    // sets its own. No answer cancels; stop ends a reminder already set.
    struct ReminderAnswer {
        bool stop = false;
        int minutes = 5;
    };
    using ReminderAsker = std::function<std::optional<ReminderAnswer>(const Broadcast& broadcast,
                                                                      int minutes, bool reminded)>;
    void setReminderAsker(ReminderAsker asker) { m_askReminder = std::move(asker); }
    // Asks about a reminder of the broadcast and sets or stops it.
    void askReminder(ReminderSource source, const Broadcast& broadcast);

    // Asked when the user (or the desktop) closes the window, before it
    // closes: false keeps it open.
    void setCloseCheck(std::function<bool()> check) { m_closeCheck = std::move(check); }

signals:
    // The window closes (the close check, if any, allowed it); the handler
    // ends the run.
    void closing();

public slots:
    // The edit of Enter, Ctrl+E and a double-click: the column under the pointer.
    EditStart beginEdit(ListKind kind);
    void deleteSelectedRows(ListKind kind);
    void sortByHeader(ListKind kind, int column);
    void commitEdit(const QString& text);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The command table's functions (CommandHost): the actions and keys run
    // them, and tests through RunCommand and RunOnList.
    void commandEdit() override;
    // Edit Record: the add dialog filled with the current row of the list on view.
    void commandEditRecord() override;
    void commandDelete() override;
    void commandAddNew() override;
    void commandAddToFavourites() override;
    void commandSyncInternet() override;
    void commandLoadFromReceiver() override;
    void commandSaveToReceiver() override;
    void commandDeleteAll() override;
    void commandExportList() override;
    void commandExportAll() override;
    void commandImport() override;
    void commandRestoreBackup() override;
    void showKeysAndMouse() override;
    void showAbout() override;
    void commandQuit() override;
    void openFind() override;
    // Browse Schedule (MainWindowSchedule.cpp): opens the one schedule window,
    // or brings it back; its choices go to the commands.
    void commandBrowseSchedule() override;
    // View > Timeline (MainWindowSchedule.cpp): the DRM list's timeline, one
    // window brought back each time.
    void commandTimeline() override;
    void commandSources() override { showSources(); }
    // Remind Me on the DRM list: the selected row.
    void commandRemindMe() override;
    // Export to Calendar (MainWindowReminders.cpp): the DRM list's selected
    // rows, else the rows shown; and a schedule's chosen or shown entries.
    void commandExportCalendar() override;
    void exportScheduleCalendar(const QVector<Broadcast>& broadcasts);
    void commandCompareWithReceiver() override;
    // From the keyboard (Shift+F10, the Menu key): the menu at the current row.
    void showCommandMenuAtCurrentRow(ListKind kind) override;
    // F2: the current cell's column; one the editor never takes opens Edit Record.
    void editCurrentCell(ListKind kind) override;
    // The edit of the current row's cell in editColumn (1-based).
    void editCell(ListKind kind, int editColumn);
    // Tab and Shift+Tab in the editor: commits the text as Enter does, then
    // edits the next (or previous) editable cell; a refused value stays in
    // the editor over its cell.
    void moveEdit(const QString& text, bool forward);
    // What a key typed on a list runs; the lists call it with their key events.
    void handleListKey(ListKind kind, int key, Qt::KeyboardModifiers modifiers);
    // Appends a CSV file's rows to a list (File > Import, or a file dropped on it).
    void importCsvFile(ListKind kind, const QString& path);
    void setPointerX(double x);
    // The keys typed on a list: on that list.
    void editOnList(ListKind kind) override;
    void deleteOnList(ListKind kind) override;
    void endFind(ListKind kind) override;
    // MainWindowCommands.cpp: the actions made once, then put where they show.
    void buildCommands();
    void buildMenu();
    void buildMenuBar();
    void buildToolBar();
    // Adds the commands' actions in order; an empty entry is a separator.
    void addCommands(QWidget* to, std::initializer_list<std::optional<Command>> commands);
    // The enabled states for a list, by the one state function.
    std::optional<MenuState> commandState(ListKind kind) const;
    void buildStatusBar();
    void markSortColumn(ListKind kind, int section);
    // Rows changed by anything but that sort: the arrow no longer holds.
    void followSortMark(const StationList& list, ListKind kind);
    void showReceiverPlace(const QString& root);
    void showReceiverState();
    // The step panel's text, for the page on view.
    void showStepText(const QString& text);
    void connectSelection(StationListView* view);
    // MainWindowFind.cpp: the find bar over the pages and the count it shows.
    void buildFind();
    void followForFind(const StationList& list);
    void applyFind();
    QString askPath(PathQuestion question, const QString& suggested);
    void selectAddedRow(ListKind kind, int row);
    void connectList(StationListView* view);
    void onPageChanged();
    void showClock();

    StationBook& m_book;
    ListCommands* m_commands = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::array<StationListView*, ListKindCount> m_views{};
    CellEditorOverlay* m_cellEditor = nullptr;
    QMenu* m_menu = nullptr;
    CommandActions* m_actions = nullptr;
    QLabel* m_textPanel = nullptr;
    ElidedLabel* m_stepPanel = nullptr;
    ElidedLabel* m_receiverPanel = nullptr;
    ElidedLabel* m_receiverStatePanel = nullptr;
    ReceiverWatch* m_receiverWatch = nullptr;
    int m_receiverPollMs = 1000;
    QMetaObject::Connection m_followSteps;  // the receiver's state follows the undo stack
    QLabel* m_findPanel = nullptr;
    FindBar* m_findBar = nullptr;
    PathChooser m_choosePath;
    std::function<void()> m_loadIcons;  // until the first frame is shown
    QLabel* m_datePanel = nullptr;
    QLabel* m_timePanel = nullptr;
    QTimer* m_clock = nullptr;

    qint16 m_pointerX = 0;
    // The page on view when the step panel's text was shown.
    int m_stepPage = -1;
    EditValues m_editValues;  // EditRow and the column of the last edit, for its commit

    ScheduleWindow* m_scheduleWindow = nullptr;
    TimelineWindow* m_timelineWindow = nullptr;
    SourcesWindow* m_sourcesWindow = nullptr;
    KeysAndMouseWindow* m_keysAndMouse = nullptr;
    UtcClock m_scheduleClock;
    std::unique_ptr<Reminders> m_reminders;
    QTimer* m_reminderTimer = nullptr;
    ReminderAsker m_askReminder;
    std::function<bool()> m_closeCheck;
};
