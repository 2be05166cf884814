/*
 * Turns the rows of the command table into actions that menus and bars can share, and keeps their
 * captions, tooltips and enabled states up to date. Most actions pass their command to RunCommand
 * with the window as host; Undo and Redo go through an undo group instead, which takes its stack
 * later from followUndoStack. Each change to an action runs followToolTip again, so its tooltip
 * keeps up with its text and key. The actions are stored by command number, and a command that got
 * none stays null there, which the lookups have to allow for.
 */
#include "widgets/CommandActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QStyle>
#include <QUndoStack>

#include "commands/CommandTable.h"
#include "commands/MenuState.h"
#include "widgets/MainWindow.h"

// The table gives the style's pixmaps by number.
static_assert(StandardIcon::SP_TrashIcon == QStyle::SP_TrashIcon);
// If a number in the table drifts from Qt's own, the build stops here instead of a wrong icon
// being shown.
static_assert(StandardIcon::SP_FileDialogNewFolder == QStyle::SP_FileDialogNewFolder);
static_assert(StandardIcon::SP_FileDialogDetailedView == QStyle::SP_FileDialogDetailedView);
static_assert(StandardIcon::SP_FileDialogInfoView == QStyle::SP_FileDialogInfoView);
static_assert(StandardIcon::SP_FileDialogContentsView == QStyle::SP_FileDialogContentsView);
static_assert(StandardIcon::SP_FileDialogListView == QStyle::SP_FileDialogListView);
static_assert(StandardIcon::SP_DialogOpenButton == QStyle::SP_DialogOpenButton);
static_assert(StandardIcon::SP_DialogSaveButton == QStyle::SP_DialogSaveButton);
static_assert(StandardIcon::SP_DialogYesButton == QStyle::SP_DialogYesButton);
static_assert(StandardIcon::SP_ArrowBack == QStyle::SP_ArrowBack);
static_assert(StandardIcon::SP_ArrowForward == QStyle::SP_ArrowForward);
static_assert(StandardIcon::SP_BrowserReload == QStyle::SP_BrowserReload);

namespace {

// These two get their text and enabled state from the undo group, so the caption code must leave
// them alone.
bool followsStack(Command command) { return command == Command::Undo || command == Command::Redo; }

// A caption as plain words: no access key mark, "&&" as "&".
QString plainWords(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the mark and takes the next character as it is: "&Open" gives "Open", "A && B"
        // gives "A & B". A lone "&" at the very end is kept.
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        plain += caption.at(i);
    }
    return plain;
}

}  // namespace

CommandActions::CommandActions(MainWindow& window) : QObject(&window) {
    for (const CommandRow& entry : CommandRows()) {
        if (entry.scope == CommandScope::ListKeysOnly) continue;
        QAction* action = nullptr;
        const QString caption = CommandText(entry.caption);
        if (followsStack(entry.id)) {
            const bool undo = entry.id == Command::Undo;
            action = undo ? m_undoGroup.createUndoAction(this, caption)
                          : m_undoGroup.createRedoAction(this, caption);
            // Run here rather than by the group, so the step's text is read
            // before the step is gone.
            disconnect(action, &QAction::triggered, &m_undoGroup,
                       undo ? &QUndoGroup::undo : &QUndoGroup::redo);
            connect(action, &QAction::triggered, this, [this, undo] {
                // With no step to run, nothing happens and no signal is sent, so undone and redone
                // always report a step that was there.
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
            const Command command = entry.id;
            CommandHost& host = window;
            // The command is copied into the lambda, because the loop's entry is gone by the time
            // the action is triggered.
            connect(action, &QAction::triggered, &window,
                    [&host, command] { RunCommand(host, command); });
        }
        // The name has to be set before followToolTip runs below, which finds the action's table
        // row by it.
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setShortcuts(entry.keys);
        // A list's keys are only shown: typed on a list the key map runs them.
        const bool windowWide = entry.scope == CommandScope::Window;
        action->setShortcutContext(windowWide ? Qt::WindowShortcut : Qt::WidgetShortcut);
        // In the popup menu the keys are shown beside the captions.
        action->setShortcutVisibleInContextMenu(true);
        if (entry.tool.caption) action->setIconText(CommandText(entry.tool.caption));
        // A window shortcut works only once its action belongs to a widget of that window; menus
        // alone would not do while they are not part of it.
        if (windowWide && !entry.keys.isEmpty()) window.addAction(action);
        // Called once by hand, since the changes made above came before the connection below.
        followToolTip(action);
        // Undo's and Redo's texts follow the stack; their tooltips follow them.
        connect(action, &QAction::changed, this, [action] { followToolTip(action); });
        m_actions[static_cast<size_t>(entry.id)] = action;
    }
}

QString CommandActions::popupCaption(Command command) {
    return CommandText(CommandRowOf(command).caption);
}

QString CommandActions::menuBarCaption(Command command) {
    return CommandText(CommandRowOf(command).barCaption);
}

// The same action objects serve the popup and the menu bar, so the captions are swapped on the
// objects themselves. Call it with false when the bar's menu closes, or the popup would show the
// bar's words.
void CommandActions::showMenuBarCaptions(const QList<QAction*>& actions, bool menuBar) {
    for (const CommandRow& entry : CommandRows()) {
        QAction* shown = action(entry.id);
        if (!shown || followsStack(entry.id) || !actions.contains(shown)) continue;
        shown->setText(menuBar ? menuBarCaption(entry.id) : popupCaption(entry.id));
    }
}

void CommandActions::followToolTip(QAction* action) {
    // The menu bar's words whichever captions show now; Undo's and Redo's
    // name their step.
    QString words = plainWords(action->text());
    for (const CommandRow& entry : CommandRows())
        if (action->objectName() == QLatin1String(entry.name) && !followsStack(entry.id))
            words = plainWords(menuBarCaption(entry.id));
    const QKeySequence key = action->shortcut();
    const QString tip = key.isEmpty() ? words
                                      : QStringLiteral("%1 (%2)").arg(
                                            words, key.toString(QKeySequence::NativeText));
    // Setting the tooltip emits changed, which calls this function again; the second pass finds
    // the tip already equal and ends there.
    if (action->toolTip() != tip) action->setToolTip(tip);
}

QAction* CommandActions::find(const QString& name) const {
    for (QAction* action : m_actions)
        if (action && action->objectName() == name) return action;
    return nullptr;
}

// entry.enabled points to a member of MenuState; a row where it is null does not depend on the
// page, and its action is left as it is.
void CommandActions::applyState(const MenuState& state) {
    for (const CommandRow& entry : CommandRows())
        if (entry.enabled && action(entry.id)) action(entry.id)->setEnabled(state.*entry.enabled);
}

void CommandActions::followUndoStack(QUndoStack* stack) {
    // stacks() returns a copy of the list, so removing while looping is sound. Removing the active
    // stack leaves the group without one, which disables Undo and Redo until another is set.
    for (QUndoStack* old : m_undoGroup.stacks()) m_undoGroup.removeStack(old);
    if (!stack) return;
    m_undoGroup.addStack(stack);
    // Adding a stack does not make it active, so this step is needed for the two actions to follow
    // it.
    m_undoGroup.setActiveStack(stack);
}
