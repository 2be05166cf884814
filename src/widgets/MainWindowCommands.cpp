/*
 * Every route to a command ends in the same place: popup, menu bar and tool bar share the actions
 * held by m_actions, and typed keys go through handleListKey. Row count, selection and receiver
 * connection are gathered by commandState into one MenuState, which updateCommandMenu applies to
 * the actions and handleListKey checks a key against. Most command functions hand over to the
 * ListCommands given to setCommands and do nothing while it is null. An edit keeps its row and
 * column in m_editValues from beginEdit or editCell until commitEdit or moveEdit passes them on.
 * buildCommands must come before setCommands and the state updates, which use m_actions.
 */
#include "widgets/MainWindow.h"

// The window's commands: where their one set of actions is shown (the popup
// menu, the menu bar, the tool bar), the states they show, the keys typed on
// a list, and the command functions the actions and keys run.

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include "commands/CommandTable.h"
#include "commands/EditableCells.h"
#include "commands/KeyMap.h"
#include "commands/ListCommands.h"
#include "commands/MenuState.h"
#include "commands/MessagePresenter.h"
#include "commands/ReceiverTexts.h"
#include "model/StationBook.h"
#include "receiver/ReceiverLink.h"
#include "receiver/ReceiverWatch.h"
#include "widgets/AddDialog.h"
#include "widgets/CellEditorPlacement.h"
#include "widgets/CommandActions.h"
#include "widgets/ElidedLabel.h"
#include "widgets/FindBar.h"
#include "widgets/KeysAndMouseWindow.h"
#include "widgets/ScheduleWindow.h"
#include "widgets/StationListView.h"

namespace {

// Where the project keeps its sources and takes its reports.
constexpr char ProjectAddress[] = "https://github.com/tunebook/tunebook";

// A separator where a menu or bar lists none.
constexpr std::optional<Command> Gap = std::nullopt;

}  // namespace

QAction* MainWindow::commandAction(Command command) const { return m_actions->action(command); }

void MainWindow::buildCommands() {
    m_actions = new CommandActions(*this);
    // An undo or redo can change how many rows a list holds, so each handler shows the total again
    // after naming the step.
    connect(m_actions, &CommandActions::undone, this, [this](const QString& text) {
        showStepText(tr("Undone: %1").arg(text));
        showListTotal();
    });
    connect(m_actions, &CommandActions::redone, this, [this](const QString& text) {
        showStepText(tr("Redone: %1").arg(text));
        showListTotal();
    });
    // The three builders look their actions up through m_actions, so it has to be set before they
    // run.
    buildMenu();
    buildMenuBar();
    buildToolBar();
}

// QWidget has addAction but no addSeparator, so a gap needs the cast to a menu or tool bar;
// another kind of widget would get no separator. The action itself is added, not a copy, so a
// change to its enabled state shows wherever it sits.
void MainWindow::addCommands(QWidget* to, std::initializer_list<std::optional<Command>> commands) {
    for (const std::optional<Command>& command : commands) {
        if (!command) {
            if (auto* menu = qobject_cast<QMenu*>(to)) menu->addSeparator();
            if (auto* bar = qobject_cast<QToolBar*>(to)) bar->addSeparator();
            continue;
        }
        to->addAction(commandAction(*command));
    }
}

void MainWindow::buildMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PMenu"));
    // Delete All Record empties a whole list: kept apart from the others.
    addCommands(m_menu, {Command::Edit, Command::Delete, Command::AddNew, Command::AddToFavourites,
                         Command::SyncInternet, Command::LoadFromReceiver, Command::SaveToReceiver,
                         Gap, Command::DeleteAll});
    // The popup shows captions only; the tool bar's icons stay in the bar's
    // menus, where they were before the popup shared their actions.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        for (QAction* action : m_menu->actions()) action->setIconVisibleInMenu(false);
    });
    // The icon flag belongs to the action, not to the menu, so leaving it off would take the icons
    // out of the menu bar's menus as well.
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        for (QAction* action : m_menu->actions()) action->setIconVisibleInMenu(true);
    });
}

void MainWindow::buildMenuBar() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = bar->addMenu(tr("&File"));
    addCommands(file,
                {Command::LoadFromReceiver, Command::SaveToReceiver, Command::CompareWithReceiver,
                 Gap, Command::ExportList, Command::ExportAll, Command::ExportCalendar,
                 Command::Import, Gap, Command::RestoreBackup, Gap, Command::Quit});
    QMenu* editMenu = bar->addMenu(tr("&Edit"));
    addCommands(editMenu, {Command::Undo, Command::Redo, Gap, Command::Edit, Command::EditRecord,
                           Command::Delete, Gap, Command::DeleteAll, Gap, Command::AddNew,
                           Command::AddToFavourites, Gap, Command::Find});
    QMenu* view = bar->addMenu(tr("&View"));
    addCommands(view, {Command::Timeline});
    QMenu* schedule = bar->addMenu(tr("&Schedule"));
    addCommands(schedule, {Command::SyncInternet, Command::BrowseSchedule, Command::Sources, Gap,
                           Command::RemindMe});
    QMenu* help = bar->addMenu(tr("&Help"));
    addCommands(help, {Command::KeysAndMouse, Command::About});
    for (QMenu* menu : {file, editMenu, view, schedule, help}) {
        // Qt runs a signal's slots in the order they were connected, so the enabled states are
        // brought up to date before the captions change.
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateBarActions);
        // The bar's own captions while its menu is open; the popup keeps its.
        connect(menu, &QMenu::aboutToShow, this,
                [this, menu] { m_actions->showMenuBarCaptions(menu->actions(), true); });
        // Captions also live on the shared actions, so they are switched back as the menu hides.
        connect(menu, &QMenu::aboutToHide, this,
                [this, menu] { m_actions->showMenuBarCaptions(menu->actions(), false); });
    }
}

void MainWindow::buildToolBar() {
    QToolBar* tools = addToolBar(tr("Commands"));
    tools->setObjectName(QStringLiteral("toolBar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Static because m_loadIcons walks the same list after this function has returned; a local
    // list would be gone by then.
    static const std::initializer_list<std::optional<Command>> shown = {
        Command::LoadFromReceiver,
        Command::SaveToReceiver,
        Command::CompareWithReceiver,
        Gap,
        Command::Undo,
        Command::Redo,
        Gap,
        Command::AddNew,
        Command::Edit,
        Command::EditRecord,
        Command::Delete,
        Command::AddToFavourites,
        Gap,
        Command::SyncInternet,
        Command::BrowseSchedule,
    };
    // Drawing the icons costs more than the rest of the window: until the
    // first frame is shown a blank of their size holds their place, so the
    // bar's height does not change when they come.
    const int side = style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, tools);
    QPixmap blank(side, side);
    // A new QPixmap holds undefined pixels until it is filled.
    blank.fill(Qt::transparent);
    const QIcon placeholder(blank);
    for (const std::optional<Command>& command : shown)
        if (command) commandAction(*command)->setIcon(placeholder);
    addCommands(tools, shown);
    m_loadIcons = [this] {
        for (const std::optional<Command>& command : shown) {
            if (!command) continue;
            const ToolLook& look = CommandRowOf(*command).tool;
            // The style's standard icon is the fallback for a desktop theme that has no icon of
            // that name. Setting it on the shared action replaces the blank in the tool bar and in
            // the menus at once.
            commandAction(*command)->setIcon(QIcon::fromTheme(
                QString::fromLatin1(look.icon),
                style()->standardIcon(static_cast<QStyle::StandardPixmap>(look.fallback))));
        }
        setWindowIcon(QIcon(QStringLiteral(":/icons/tunebook.svg")));
    };
    // The tool bar takes no focus from the lists.
    for (QWidget* child : tools->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
    // The button that shows what a narrow window leaves out has no text of its own.
    if (auto* more = tools->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More commands"));
}

// Searches the popup's own actions alone, so the name of a command shown only in the menu bar,
// such as Undo, gives null here although barAction can find it.
QAction* MainWindow::menuAction(const QString& name) const {
    for (QAction* action : m_menu->actions())
        if (action->objectName() == name) return action;
    return nullptr;
}

QAction* MainWindow::barAction(const QString& name) const { return m_actions->find(name); }

// Swaps the commands and what hangs on them: the undo stack followed, the receiver watch and the
// state panel's connection. Old links are cut before new ones are made, so a second call leaves
// neither two watches nor a doubled connection. Null detaches everything, and the receiver panel
// is then given an empty root.
void MainWindow::setCommands(ListCommands* commands) {
    // Safe whether or not the old commands are still there.
    disconnect(m_followSteps);
    m_commands = commands;
    m_actions->followUndoStack(commands ? &commands->undoStack() : nullptr);
    // Deleting the watch ends its connections too, and deleting null on the first call does
    // nothing. The pointer is cleared because commandState and the receiver commands test it
    // before use.
    delete m_receiverWatch;
    m_receiverWatch = nullptr;
    if (commands) {
        ReceiverWatchOptions options;
        options.pollInterval = std::chrono::milliseconds(m_receiverPollMs);
        m_receiverWatch = new ReceiverWatch(commands->receiver().volumes(), this, options);
        connect(m_receiverWatch, &ReceiverWatch::changed, this, &MainWindow::showReceiverPlace);
        connect(m_receiverWatch, &ReceiverWatch::silent, this,
                [this](const QString& root) { showNote(ReceiverSilentText(root)); });
        // Every change of the lists is a step, an undo or a redo.
        m_followSteps = connect(&commands->undoStack(), &QUndoStack::indexChanged, this,
                                &MainWindow::showReceiverState);
    }
    // Shown directly, since the connections above act only on later signals and the panels would
    // otherwise keep what the former commands left there.
    showReceiverPlace(m_receiverWatch ? m_receiverWatch->root() : QString());
    showReceiverState();
}

std::optional<MenuState> MainWindow::commandState(ListKind kind) const {
    std::optional<MenuState> state =
        CommandMenuState(static_cast<int>(kind), m_book.list(kind).count(),
                         static_cast<int>(selectedRows(kind).size()));
    // Without a watch the receiver counts as not connected.
    if (state) state->receiverConnected = m_receiverWatch && m_receiverWatch->connected();
    return state;
}

// Both early exits come before applyState, so a false result leaves the actions with their former
// states.
bool MainWindow::updateCommandMenu() {
    const int page = currentPage();
    if (!IsListKind(page)) return false;
    const auto state = commandState(static_cast<ListKind>(page));
    if (!state) return false;
    m_actions->applyState(*state);
    return true;
}

void MainWindow::showCommandMenu() {
    if (updateCommandMenu()) m_menu->popup(QCursor::pos());
}

void MainWindow::showCommandMenuAtCurrentRow(ListKind kind) {
    if (!updateCommandMenu()) return;
    QTableView* view = listView(kind);
    const QModelIndex current = view->currentIndex();
    const QRect cell = current.isValid() ? view->visualRect(current) : QRect();
    // No current cell, or one in a hidden row, has no valid rectangle; the menu then opens at the
    // viewport's top left corner.
    const QPoint at = cell.isValid() ? cell.bottomLeft() : QPoint(0, 0);
    // visualRect answers in viewport coordinates, so the viewport does the mapping; the view's own
    // origin would be off by the size of its headers.
    m_menu->popup(view->viewport()->mapToGlobal(at));
}

void MainWindow::updateBarActions() { updateCommandMenu(); }

// The state is worked out afresh for the list that got the key, not read from the actions. A key
// that KeyCommand matches to no command in that state runs nothing.
void MainWindow::handleListKey(ListKind kind, int key, Qt::KeyboardModifiers modifiers) {
    if (const auto state = commandState(kind))
        if (const auto command = KeyCommand(*state, key, modifiers))
            RunOnList(*this, *command, kind);
}

void MainWindow::editOnList(ListKind kind) { beginEdit(kind); }
void MainWindow::deleteOnList(ListKind kind) { deleteSelectedRows(kind); }
void MainWindow::endFind(ListKind) {
    // One bar serves all the lists, so the kind is not needed. isHidden, unlike a test for being
    // visible, still counts the bar as open while the window itself is not on screen.
    if (!m_findBar->isHidden()) m_findBar->end();
}

// The window is made on the first call and kept, so later calls bring the same one to the front.
void MainWindow::showKeysAndMouse() {
    if (!m_keysAndMouse)
        m_keysAndMouse = new KeysAndMouseWindow(KeysAndMouseRows(*m_actions), this);
    m_keysAndMouse->show();
    m_keysAndMouse->raise();
    m_keysAndMouse->activateWindow();
}

void MainWindow::showAbout() {
    if (!m_commands) return;
    const QString what = tr("Tunebook %1\nStation lists for the Veltro-60 DRM/AM/FM receiver.")
                             .arg(QCoreApplication::applicationVersion());
    // The three values go in through a single arg call, which replaces all places in one pass;
    // chained calls could mistake a percent sign and digit in the folder's name for a place of
    // their own.
    const QString more =
        tr("Licence: GNU General Public License, version 3 or later\n"
           "Qt %1\n"
           "%2\n"
           "Folder in use: %3")
            .arg(QString::fromLatin1(qVersion()), QString::fromLatin1(ProjectAddress),
                 QDir::toNativeSeparators(m_book.programFolder()));
    m_commands->messages().show(tr("About Tunebook"), what + QStringLiteral("\n\n") + more);
}

// Goes through QWidget::close, so Quit raises the same close event as the window's own button.
void MainWindow::commandQuit() { close(); }

void MainWindow::commandEdit() {
    const int page = currentPage();
    if (IsListKind(page)) beginEdit(static_cast<ListKind>(page));
}
void MainWindow::commandDelete() {
    if (m_commands) m_commands->deleteOnView();
}
void MainWindow::commandAddNew() {
    if (!m_commands) return;
    // With no dialog there is nothing to connect. Otherwise the kind and row of an added record go
    // to selectAddedRow.
    if (AddDialog* dialog = OpenAddDialog(*m_commands, this))
        connect(dialog, &AddDialog::recordAdded, this, &MainWindow::selectAddedRow);
}
void MainWindow::commandAddToFavourites() {
    if (m_commands) m_commands->addSelectionToFavourites();
}
void MainWindow::commandSyncInternet() {
    if (!m_commands) return;
    m_commands->syncFromInternet();
    // The schedule it kept is Browse Schedule's to offer.
    if (m_scheduleWindow) m_scheduleWindow->refreshLastDownload();
}
void MainWindow::commandLoadFromReceiver() {
    if (!m_commands) return;
    m_commands->loadFromReceiver();
    // The search just made is news for the receiver's panel too.
    if (m_receiverWatch) m_receiverWatch->poll();
    showReceiverState();
}
void MainWindow::commandSaveToReceiver() {
    if (!m_commands) return;
    m_commands->saveToReceiver();
    if (m_receiverWatch) m_receiverWatch->poll();
    // Called outright because the undo stack signals only a change of its index; a save that
    // leaves the stack alone would not refresh the panel.
    showReceiverState();
}
void MainWindow::commandCompareWithReceiver() {
    if (!m_commands) return;
    m_commands->compareWithReceiver();
    if (m_receiverWatch) m_receiverWatch->poll();
    showReceiverState();
}
void MainWindow::commandDeleteAll() {
    if (m_commands) m_commands->deleteAll();
}
EditStart MainWindow::beginEdit(ListKind kind) {
    if (!m_commands) return EditStart::NotStarted;
    // The column is chosen by the pointer, so its x must be in m_editValues before the commands
    // read it.
    m_editValues.pointerX = m_pointerX;
    CellEditorPlacement placement(*this, m_editValues);
    const EditStart start = m_commands->beginEdit(kind, placement, m_editValues);
    // Passed on whatever the result, so the window's edit column agrees with m_editValues even
    // when no edit started.
    setEditColumn(m_editValues.editColumn);
    return start;
}

void MainWindow::editCell(ListKind kind, int editColumn) {
    if (!m_commands) return;
    CellEditorPlacement placement(*this, m_editValues);
    const EditStart start = m_commands->beginEditCell(kind, editColumn, placement, m_editValues);
    setEditColumn(m_editValues.editColumn);
    // F2 on a cell the editor never takes: the whole record.
    if (start == EditStart::NotInPlace) commandEditRecord();
}

void MainWindow::editCurrentCell(ListKind kind) {
    const QModelIndex current = listView(kind)->currentIndex();
    // Model columns count from 0 and edit columns from 1: the current cell in model column 2 is
    // edit column 3. With no current cell, column 1 is tried.
    editCell(kind, current.isValid() ? current.column() + 1 : 1);
}

void MainWindow::moveEdit(const QString& text, bool forward) {
    const int page = currentPage();
    if (!m_commands || !IsListKind(page)) return;
    const auto kind = static_cast<ListKind>(page);
    auto* view = static_cast<StationListView*>(listView(kind));
    const int column = m_editValues.editColumn;
    // editRow counts from 1 and list rows from 0, so editRow 5 is list row 4.
    const int listRow = m_editValues.editRow - 1;
    // Where the edit goes is found among the rows shown before the commit:
    // the edited row may leave a find's rows once it changes.
    const QModelIndex edited = view->viewIndex(listRow, 0);
    // Stays empty when the edited row is not shown or has no neighbour to go to; the text is still
    // committed, and the move ends there.
    std::optional<CellPosition> next;
    if (edited.isValid())
        next = NeighbourEditableCell(kind, view->shownRowCount(), {edited.row(), column},
                                     forward ? CellStep::Next : CellStep::Previous);
    // The target is remembered by list row, because rows on view can shift in the commit. Say the
    // edit is at view row 2 and the target at view row 3, list row 7: if the edited row drops out
    // of the find, list row 7 moves up to view row 2, and viewIndex still finds it.
    const int nextListRow = next ? view->listRow(view->model()->index(next->row, 0)) : -1;
    if (!m_commands->commitEdit(text, m_editValues)) {
        // Refused: the box told why; the same cell again, with what was typed.
        editCell(kind, column);
        // Comes after editCell, which opens the box with a text of its own; set earlier, the typed
        // text would be overwritten.
        if (editorShown()) editor()->setText(text);
        return;
    }
    if (!next) return;
    const QModelIndex target = view->viewIndex(nextListRow, next->editColumn - 1);
    // The commit may have left the target outside the rows shown, and then no further edit opens.
    if (!target.isValid()) return;
    // editCell works on the current row, so the target must be made current first.
    view->selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    editCell(kind, next->editColumn);
}

void MainWindow::commandEditRecord() {
    if (!m_commands) return;
    // Hiding the box writes nothing, so text typed there and not yet committed is dropped before
    // the dialog opens.
    hideEditor();
    if (AddDialog* dialog = OpenEditRecordDialog(*m_commands, this))
        connect(dialog, &AddDialog::recordReplaced, this, &MainWindow::selectAddedRow);
}
void MainWindow::deleteSelectedRows(ListKind kind) {
    if (m_commands) m_commands->deleteSelectedRows(kind);
}
// The result is not used here; moveEdit calls the commands itself because it has to know whether
// the value was refused.
void MainWindow::commitEdit(const QString& text) {
    if (m_commands) m_commands->commitEdit(text, m_editValues);
}
