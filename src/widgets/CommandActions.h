#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUndoGroup>
#include <array>

#include "commands/Command.h"

class MainWindow;
class QAction;
class QUndoStack;
struct MenuState;

// One QAction per command, made here once: the popup, the menu bar, the tool
// bar and Help > Keys and Mouse all show these same objects. Undo and Redo
// follow the commands' undo stack, their texts naming the step.
class CommandActions : public QObject {
    Q_OBJECT
public:
    // The actions of the command table's rows, which run the window's
    // command functions; those whose keys work anywhere in the window are
    // added to it. A command without an action (a key on a list) has none here.
    explicit CommandActions(MainWindow& window);

    QAction* action(Command command) const { return m_actions[static_cast<size_t>(command)]; }
    // By object name (Edt, Del, AddNew, ..., Undo, Quit, About), or null.
    QAction* find(const QString& name) const;
    // The caption in the menu bar's menus, in the desktop's style (the popup
    // keeps its own captions).
    static QString menuBarCaption(Command command);
    // The popup's caption; for Undo and Redo the stack gives the text.
    static QString popupCaption(Command command);
    // The actions show the menu bar's captions while a menu of the bar that
    // holds them is open, the popup's otherwise: these are that menu's actions.
    void showMenuBarCaptions(const QList<QAction*>& actions, bool menuBar);

    // The enabled states that follow the page on view; commands that do not
    // depend on it keep theirs.
    void applyState(const MenuState& state);

    // Undo and Redo act on this stack from now on (none: both disabled).
    void followUndoStack(QUndoStack* stack);

signals:
    // Undo or Redo ran the step of this text.
    void undone(const QString& text);
    void redone(const QString& text);

private:
    // "Load From Receiver (Ctrl+L)": the words and the key, never "(L)".
    static void followToolTip(QAction* action);

    std::array<QAction*, CommandCount> m_actions{};
    // The actions are made once, before the stack is known; the group hands
    // them whichever stack is active.
    QUndoGroup m_undoGroup;
};
