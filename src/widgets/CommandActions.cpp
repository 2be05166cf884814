#include "widgets/CommandActions.h"

#include <QAction>
#include <QCoreApplication>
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
    {Command::Edit,
     "Edt",
     QT_TRANSLATE_NOOP("CommandActions", "Edit(&E)"),
     {QKeySequence(Qt::CTRL | Qt::Key_E)},
     Widget,
     &MainWindow::commandEdit,
     &MenuState::edit,
     QT_TRANSLATE_NOOP("CommandActions", "edit"),
     {QT_TRANSLATE_NOOP("CommandActions", "Edit"), "document-edit",
      QStyle::SP_FileDialogDetailedView}},
    // The whole row in the add dialog: the DRM time too, which no cell editor takes.
    {Command::EditRecord,
     "EditRecord",
     QT_TRANSLATE_NOOP("CommandActions", "Edit Re&cord\u2026"),
     {},
     Window,
     &MainWindow::commandEditRecord,
     &MenuState::editRecord,
     "",
     {QT_TRANSLATE_NOOP("CommandActions", "Record"), "document-properties",
      QStyle::SP_FileDialogInfoView}},
    {Command::Delete,
     "Del",
     QT_TRANSLATE_NOOP("CommandActions", "Delete(&D)"),
     {QKeySequence(Qt::CTRL | Qt::Key_D)},
     Widget,
     &MainWindow::commandDelete,
     &MenuState::del,
     QT_TRANSLATE_NOOP("CommandActions", "delete"),
     {QT_TRANSLATE_NOOP("CommandActions", "Delete"), "edit-delete", QStyle::SP_TrashIcon}},
    {Command::AddNew,
     "AddNew",
     QT_TRANSLATE_NOOP("CommandActions", "Add New Record(&N)"),
     {QKeySequence(Qt::CTRL | Qt::Key_N)},
     Widget,
     &MainWindow::commandAddNew,
     &MenuState::addNew,
     QT_TRANSLATE_NOOP("CommandActions", "add a record"),
     {QT_TRANSLATE_NOOP("CommandActions", "Add"), "list-add", QStyle::SP_FileDialogNewFolder}},
    {Command::AddToFavourites,
     "AddTo",
     QT_TRANSLATE_NOOP("CommandActions", "Add To Favourite(&A)"),
     {QKeySequence(Qt::CTRL | Qt::Key_A)},
     Widget,
     &MainWindow::commandAddToFavourites,
     &MenuState::addTo,
     QT_TRANSLATE_NOOP("CommandActions", "add to favourites"),
     {QT_TRANSLATE_NOOP("CommandActions", "Favourite"), "starred", QStyle::SP_DialogYesButton}},
    {Command::SyncInternet,
     "SyncInternet",
     QT_TRANSLATE_NOOP("CommandActions", "Sync From Internet(&I)"),
     {QKeySequence(Qt::CTRL | Qt::Key_I)},
     Widget,
     &MainWindow::commandSyncInternet,
     &MenuState::syncInternet,
     QT_TRANSLATE_NOOP("CommandActions", "sync the DRM list from the internet"),
     {QT_TRANSLATE_NOOP("CommandActions", "Sync"), "view-refresh", QStyle::SP_BrowserReload}},
    {Command::LoadFromReceiver,
     "LoadFromReceiver",
     QT_TRANSLATE_NOOP("CommandActions", "Load From Receiver(&L)"),
     {QKeySequence(Qt::CTRL | Qt::Key_L)},
     Widget,
     &MainWindow::commandLoadFromReceiver,
     nullptr,
     QT_TRANSLATE_NOOP("CommandActions", "load from the receiver"),
     {QT_TRANSLATE_NOOP("CommandActions", "Load"), "document-open", QStyle::SP_DialogOpenButton}},
    {Command::SaveToReceiver,
     "SaveToReceiver",
     QT_TRANSLATE_NOOP("CommandActions", "Save To Receiver(&S)"),
     {QKeySequence(Qt::CTRL | Qt::Key_S)},
     Widget,
     &MainWindow::commandSaveToReceiver,
     nullptr,
     QT_TRANSLATE_NOOP("CommandActions", "save to the receiver"),
     {QT_TRANSLATE_NOOP("CommandActions", "Save"), "document-save", QStyle::SP_DialogSaveButton}},
    {Command::DeleteAll,
     "DeleteAll",
     QT_TRANSLATE_NOOP("CommandActions", "Delete All Record"),
     {},
     Widget,
     &MainWindow::commandDeleteAll,
     &MenuState::deleteAll,
     "",
     {}},
    {Command::Undo,
     "Undo",
     QT_TRANSLATE_NOOP("CommandActions", "&Undo"),
     {QKeySequence(Qt::CTRL | Qt::Key_Z)},
     Window,
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CommandActions", "undo"),
     {QT_TRANSLATE_NOOP("CommandActions", "Undo"), "edit-undo", QStyle::SP_ArrowBack}},
    {Command::Redo,
     "Redo",
     QT_TRANSLATE_NOOP("CommandActions", "&Redo"),
     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
     Window,
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CommandActions", "redo"),
     {QT_TRANSLATE_NOOP("CommandActions", "Redo"), "edit-redo", QStyle::SP_ArrowForward}},
    {Command::ExportList,
     "ExportList",
     QT_TRANSLATE_NOOP("CommandActions", "&Export List..."),
     {},
     Window,
     &MainWindow::commandExportList,
     nullptr,
     "",
     {}},
    {Command::ExportAll,
     "ExportAll",
     QT_TRANSLATE_NOOP("CommandActions", "Export &All Lists..."),
     {},
     Window,
     &MainWindow::commandExportAll,
     nullptr,
     "",
     {}},
    {Command::Import,
     "Import",
     QT_TRANSLATE_NOOP("CommandActions", "&Import..."),
     {},
     Window,
     &MainWindow::commandImport,
     nullptr,
     "",
     {}},
    {Command::RestoreBackup,
     "RestoreBackup",
     QT_TRANSLATE_NOOP("CommandActions", "&Restore Backup..."),
     {},
     Window,
     &MainWindow::commandRestoreBackup,
     nullptr,
     "",
     {}},
    {Command::Find,
     "Find",
     QT_TRANSLATE_NOOP("CommandActions", "&Find"),
     {QKeySequence(Qt::CTRL | Qt::Key_F)},
     Window,
     &MainWindow::openFind,
     nullptr,
     "",
     {}},
    {Command::Quit,
     "Quit",
     QT_TRANSLATE_NOOP("CommandActions", "&Quit"),
     {QKeySequence(Qt::CTRL | Qt::Key_Q)},
     Window,
     &MainWindow::commandQuit,
     nullptr,
     "",
     {}},
    {Command::KeysAndMouse,
     "KeysAndMouse",
     QT_TRANSLATE_NOOP("CommandActions", "&Keys and Mouse"),
     {QKeySequence(Qt::Key_F1)},
     Window,
     &MainWindow::showKeysAndMouse,
     nullptr,
     "",
     {}},
    {Command::About,
     "About",
     QT_TRANSLATE_NOOP("CommandActions", "&About Tunebook"),
     {},
     Window,
     &MainWindow::showAbout,
     nullptr,
     "",
     {}},
    // The schedule fills the DRM list, or from a shortwave schedule the AM list.
    {Command::BrowseSchedule,
     "BrowseSchedule",
     QT_TRANSLATE_NOOP("CommandActions", "&Browse Schedule\u2026"),
     {},
     Window,
     &MainWindow::commandBrowseSchedule,
     &MenuState::browseSchedule,
     "",
     {QT_TRANSLATE_NOOP("CommandActions", "Browse"), "x-office-calendar",
      QStyle::SP_FileDialogContentsView}},
};
static_assert(std::size(Items) == CommandCount);

const CommandItem& item(Command command) { return Items[static_cast<size_t>(command)]; }

// Menu bar captions that the popup's caption does not give by the rule of
// menuBarCaption: Delete All Record has no access key in the popup, and the
// Edit menu's A and D are taken.
struct BarCaption {
    Command command;
    const char* caption;
};
const BarCaption BarCaptions[] = {
    {Command::DeleteAll, QT_TRANSLATE_NOOP("CommandActions", "Delete A&ll Record")},
};

// The words of a caption with its access key marked in them: "Load From
// Receiver(&L)" gives "&Load From Receiver". The key goes on the first word
// that begins with it, else on its first letter anywhere, else it stays as a
// suffix.
QString captionInWords(const QString& caption) {
    const qsizetype open = caption.lastIndexOf(QStringLiteral("(&"));
    if (open < 0 || !caption.endsWith(QLatin1Char(')')) || caption.size() - open != 4)
        return caption;
    const QChar key = caption.at(open + 2);
    const QString words = caption.left(open).trimmed();
    qsizetype at = -1;
    for (qsizetype i = 0; i < words.size() && at < 0; ++i)
        if ((i == 0 || words.at(i - 1).isSpace()) &&
            words.at(i).toCaseFolded() == key.toCaseFolded())
            at = i;
    if (at < 0) at = words.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0) return words + QStringLiteral(" (&") + key + QLatin1Char(')');
    QString marked = words;
    marked.insert(at, QLatin1Char('&'));
    return marked;
}

// A caption as plain words: no access key mark, "&&" as "&".
QString plainWords(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        plain += caption.at(i);
    }
    return plain;
}

}  // namespace

CommandActions::CommandActions(MainWindow& window) : QObject(&window) {
    for (const CommandItem& entry : Items) {
        Q_ASSERT(&entry == &item(entry.command));
        QAction* action = nullptr;
        const QString caption = QCoreApplication::translate("CommandActions", entry.caption);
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
        if (entry.tool.caption)
            action->setIconText(QCoreApplication::translate("CommandActions", entry.tool.caption));
        if (entry.context == Qt::WindowShortcut && !entry.shortcuts.isEmpty())
            window.addAction(action);
        followToolTip(action);
        // Undo's and Redo's texts follow the stack; their tooltips follow them.
        connect(action, &QAction::changed, this, [action] { followToolTip(action); });
        m_actions[static_cast<size_t>(entry.command)] = action;
    }
}

QString CommandActions::popupCaption(Command command) {
    return QCoreApplication::translate("CommandActions", item(command).caption);
}

QString CommandActions::menuBarCaption(Command command) {
    for (const BarCaption& bar : BarCaptions)
        if (bar.command == command)
            return QCoreApplication::translate("CommandActions", bar.caption);
    return captionInWords(popupCaption(command));
}

void CommandActions::showMenuBarCaptions(const QList<QAction*>& actions, bool menuBar) {
    for (const CommandItem& entry : Items) {
        if (entry.command == Command::Undo || entry.command == Command::Redo) continue;
        QAction* shown = action(entry.command);
        if (!actions.contains(shown)) continue;
        shown->setText(menuBar ? menuBarCaption(entry.command) : popupCaption(entry.command));
    }
}

void CommandActions::followToolTip(QAction* action) {
    // The menu bar's words whichever captions show now.
    QString words = plainWords(captionInWords(action->text()));
    for (const CommandItem& entry : Items)
        if (action->objectName() == QLatin1String(entry.name) && entry.command != Command::Undo &&
            entry.command != Command::Redo)
            words = plainWords(menuBarCaption(entry.command));
    const QKeySequence key = action->shortcut();
    const QString tip = key.isEmpty() ? words
                                      : QStringLiteral("%1 (%2)").arg(
                                            words, key.toString(QKeySequence::NativeText));
    if (action->toolTip() != tip) action->setToolTip(tip);
}

QAction* CommandActions::find(const QString& name) const {
    for (QAction* action : m_actions)
        if (action->objectName() == name) return action;
    return nullptr;
}

QString CommandActions::helpText(Command command) {
    const char* help = item(command).help;
    return *help ? QCoreApplication::translate("CommandActions", help) : QString();
}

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
