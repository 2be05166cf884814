#include "widgets/CommandActions.h"

#include <QAction>
#include <QKeySequence>
#include <QStyle>
#include <QUndoStack>

#include "commands/MenuState.h"
#include "widgets/MainWindow.h"

namespace {

struct CommandItem {
    Command command;
    const char* name;  // the object name tests and the key help find it by
    const char* caption;
    QList<QKeySequence> shortcuts;
    // WidgetShortcut: only shown, typed on a list the key map runs the
    // command. WindowShortcut: works anywhere in the window.
    Qt::ShortcutContext context;
    void (MainWindow::*run)();  // null for Undo and Redo: the undo stack runs them
    bool MenuState::*enabled;   // null: enabled whatever the page
    const char* help;
    CommandActions::ToolLook tool;
};

constexpr auto Widget = Qt::WidgetShortcut;
constexpr auto Window = Qt::WindowShortcut;

// Every command, in the order of the enum.
const CommandItem Items[] = {
    {Command::Edit, "Edt", "Edit(&E)", {QKeySequence(Qt::CTRL | Qt::Key_E)}, Widget,
     &MainWindow::commandEdit, &MenuState::edit, "edit",
     {"Edit", "document-edit", QStyle::SP_FileDialogDetailedView}},
    {Command::Delete, "Del", "Delete(&D)", {QKeySequence(Qt::CTRL | Qt::Key_D)}, Widget,
     &MainWindow::commandDelete, &MenuState::del, "delete",
     {"Delete", "edit-delete", QStyle::SP_TrashIcon}},
    {Command::AddNew, "AddNew", "Add New Record(&N)", {QKeySequence(Qt::CTRL | Qt::Key_N)}, Widget,
     &MainWindow::commandAddNew, &MenuState::addNew, "add a record",
     {"Add", "list-add", QStyle::SP_FileDialogNewFolder}},
    {Command::AddToFavourites, "AddTo", "Add To Favourite(&A)",
     {QKeySequence(Qt::CTRL | Qt::Key_A)}, Widget, &MainWindow::commandAddToFavourites,
     &MenuState::addTo, "add to favourites", {"Favourite", "starred", QStyle::SP_DialogYesButton}},
    {Command::SyncInternet, "SyncInternet", "Sync From Internet(&I)",
     {QKeySequence(Qt::CTRL | Qt::Key_I)}, Widget, &MainWindow::commandSyncInternet,
     &MenuState::syncInternet, "sync the DRM list from the internet",
     {"Sync", "view-refresh", QStyle::SP_BrowserReload}},
    {Command::LoadFromReceiver, "LoadFromReceiver", "Load From Receiver(&L)",
     {QKeySequence(Qt::CTRL | Qt::Key_L)}, Widget, &MainWindow::commandLoadFromReceiver, nullptr,
     "load from the receiver", {"Load", "document-open", QStyle::SP_DialogOpenButton}},
    {Command::SaveToReceiver, "SaveToReceiver", "Save To Receiver(&S)",
     {QKeySequence(Qt::CTRL | Qt::Key_S)}, Widget, &MainWindow::commandSaveToReceiver, nullptr,
     "save to the receiver", {"Save", "document-save", QStyle::SP_DialogSaveButton}},
    {Command::DeleteAll, "DeleteAll", "Delete All Record", {}, Widget,
     &MainWindow::commandDeleteAll, &MenuState::deleteAll, "", {}},
    {Command::Undo, "Undo", "&Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, Window, nullptr, nullptr,
     "undo", {"Undo", "edit-undo", QStyle::SP_ArrowBack}},
    {Command::Redo, "Redo", "&Redo",
     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, Window,
     nullptr, nullptr, "redo", {"Redo", "edit-redo", QStyle::SP_ArrowForward}},
    {Command::ExportList, "ExportList", "&Export List...", {}, Window,
     &MainWindow::commandExportList, nullptr, "", {}},
    {Command::ExportAll, "ExportAll", "Export All &Lists...", {}, Window,
     &MainWindow::commandExportAll, nullptr, "", {}},
    {Command::Import, "Import", "&Import...", {}, Window, &MainWindow::commandImport, nullptr, "", {}},
    {Command::RestoreBackup, "RestoreBackup", "&Restore Backup...", {}, Window,
     &MainWindow::commandRestoreBackup, nullptr, "", {}},
    {Command::Find, "Find", "&Find", {QKeySequence(Qt::CTRL | Qt::Key_F)}, Window,
     &MainWindow::openFind, nullptr, "", {}},
    {Command::Quit, "Quit", "&Quit", {}, Window, &MainWindow::commandQuit, nullptr, "", {}},
    {Command::KeysAndMouse, "KeysAndMouse", "&Keys and Mouse", {QKeySequence(Qt::Key_F1)}, Window,
     &MainWindow::showKeysAndMouse, nullptr, "", {}},
    {Command::About, "About", "&About Tunebook", {}, Window, &MainWindow::showAbout, nullptr, "", {}},
    // The schedule goes with Sync From Internet, on the DRM page.
    {Command::BrowseSchedule, "BrowseSchedule", "&Browse Schedule\u2026", {}, Window,
     &MainWindow::commandBrowseSchedule, &MenuState::syncInternet, "",
     {"Browse", "x-office-calendar", QStyle::SP_FileDialogContentsView}},
};
static_assert(std::size(Items) == CommandCount);

const CommandItem& item(Command command) { return Items[static_cast<size_t>(command)]; }

}  // namespace

CommandActions::CommandActions(MainWindow& window) : QObject(&window) {
    for (const CommandItem& entry : Items) {
        Q_ASSERT(&entry == &item(entry.command));
        QAction* action = nullptr;
        const QString caption = QString::fromUtf8(entry.caption);
        if (entry.command == Command::Undo || entry.command == Command::Redo) {
            const bool undo = entry.command == Command::Undo;
            action = undo ? m_undoGroup.createUndoAction(this, caption)
                          : m_undoGroup.createRedoAction(this, caption);
            // Run here rather than by the group, so the step's text is read
            // before the step is gone.
            disconnect(action, &QAction::triggered, &m_undoGroup,
                       undo ? &QUndoGroup::undo : &QUndoGroup::redo);
            connect(action, &QAction::triggered, this, [this, undo] {
                if (undo ? !m_undoGroup.canUndo() : !m_undoGroup.canRedo()) return;
                const QString text = undo ? m_undoGroup.undoText() : m_undoGroup.redoText();
                if (undo) {
                    m_undoGroup.undo();
                    emit undone(text);
                } else {
                    m_undoGroup.redo();
                    emit redone(text);
                }
            });
        } else {
            action = new QAction(caption, this);
            connect(action, &QAction::triggered, &window, entry.run);
        }
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setShortcuts(entry.shortcuts);
        action->setShortcutContext(entry.context);
        // In the popup menu the keys are shown beside the captions.
        action->setShortcutVisibleInContextMenu(true);
        if (entry.tool.caption) action->setIconText(QString::fromLatin1(entry.tool.caption));
        if (entry.context == Qt::WindowShortcut && !entry.shortcuts.isEmpty())
            window.addAction(action);
        m_actions[static_cast<size_t>(entry.command)] = action;
    }
}

QAction* CommandActions::find(const QString& name) const {
    for (QAction* action : m_actions)
        if (action->objectName() == name) return action;
    return nullptr;
}

QString CommandActions::helpText(Command command) { return QString::fromUtf8(item(command).help); }

CommandActions::ToolLook CommandActions::toolLook(Command command) { return item(command).tool; }

void CommandActions::applyState(const MenuState& state) {
    for (const CommandItem& entry : Items)
        if (entry.enabled) action(entry.command)->setEnabled(state.*entry.enabled);
}

void CommandActions::followUndoStack(QUndoStack* stack) {
    for (QUndoStack* old : m_undoGroup.stacks()) m_undoGroup.removeStack(old);
    if (!stack) return;
    m_undoGroup.addStack(stack);
    m_undoGroup.setActiveStack(stack);
}
