#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <span>

#include "commands/Command.h"
#include "commands/CommandHost.h"
#include "commands/MenuState.h"

// Which of Shift, Ctrl and Alt a key typed on a list may come with.
enum class HeldKeys {
    Any,
    AnyButCtrlAlone,
    None,
    ShiftAlone,
};

// A key typed on a list that runs a command whatever its enabled rule says;
// the command itself checks what it needs.
struct ListKey {
    int key = 0;
    HeldKeys held = HeldKeys::Any;
    // Listed in the key help; keypad Enter goes without saying beside Return.
    bool shown = true;
};

enum class CommandScope {
    // Its keys are shown on its action; typed on a list with Ctrl alone, the
    // key map runs it where its enabled rule allows.
    List,
    // Its keys work anywhere in the window.
    Window,
    // No action: only its list keys run it.
    ListKeysOnly,
};

// The style's standard pixmaps the tool bar falls back on, by their number
// (QStyle::StandardPixmap; the widgets check that they agree), so that the
// table needs no widget header.
namespace StandardIcon {
inline constexpr int SP_TrashIcon = 14;
inline constexpr int SP_FileDialogNewFolder = 32;
inline constexpr int SP_FileDialogDetailedView = 33;
inline constexpr int SP_FileDialogInfoView = 34;
inline constexpr int SP_FileDialogContentsView = 35;
inline constexpr int SP_FileDialogListView = 36;
inline constexpr int SP_DialogOpenButton = 42;
inline constexpr int SP_DialogSaveButton = 43;
inline constexpr int SP_DialogYesButton = 48;
inline constexpr int SP_ArrowBack = 54;
inline constexpr int SP_ArrowForward = 55;
inline constexpr int SP_BrowserReload = 59;
}  // namespace StandardIcon

// The tool bar's caption under the icon, its theme icon and the style's
// stand-in; no caption for commands not on the tool bar.
struct ToolLook {
    const char* caption = nullptr;
    const char* icon = nullptr;
    int fallback = 0;  // QStyle::StandardPixmap
};

// One command: everything the menus, the bars, the keys and the help show of
// it, and what runs it. The texts are translated in the table's context
// (CommandText).
struct CommandRow {
    Command id;
    const char* name;        // the object name tests and the key help find it by
    const char* caption;     // the popup's; empty for a command without an action
    const char* barCaption;  // the menu bar's, in the desktop's style
    QList<QKeySequence> keys;
    CommandScope scope;
    bool MenuState::*enabled;  // null: enabled whatever the page
    QList<ListKey> listKeys;
    const char* help;  // Help > Keys and Mouse; empty: not listed
    ToolLook tool;
    // Null for Undo and Redo (the undo stack runs them) and for a command
    // without an action.
    void (CommandHost::*run)();
    // Typed on a list: the command on that list; null runs `run`.
    void (CommandHost::*runOnList)(ListKind);
    // Held down, runs again with each repeat; a transfer runs once a press.
    bool repeats;
};

// Every command, in the order of Command.
std::span<const CommandRow> CommandRows();
const CommandRow& CommandRowOf(Command command);
// A text of the table in the user's language; empty for an empty source.
QString CommandText(const char* source);

// What a menu, a bar or a window key runs.
void RunCommand(CommandHost& host, Command command);
// What a key typed on the list runs.
void RunOnList(CommandHost& host, Command command, ListKind list);
