#pragma once

#include <Qt>

#include "commands/MenuState.h"
#include "model/ListKind.h"

// The commands a key typed on a list can run.
enum class ListCommand {
    None,
    DeleteSelectedRows,
    BeginEdit,
    // F2: an edit of the current cell, the column the keyboard chose.
    EditCell,
    AddNew,
    LoadFromReceiver,
    SyncInternet,
    SaveToReceiver,
    AddToFavourites,
};

// What a key does on a list whose commands stand as `state` says. Only Ctrl
// alone (of Shift, Ctrl and Alt) reaches the letter commands, and each only
// where its menu item is on; with any other combination Delete and Enter
// still act. F2 alone edits the current cell.
ListCommand KeyCommand(const MenuState& state, int key, Qt::KeyboardModifiers modifiers);
// The same for a list by its kind and selection (CommandMenuState).
// hasSelection matters only for Ctrl+E, Ctrl+D and Ctrl+A.
ListCommand KeyCommand(ListKind list, int key, Qt::KeyboardModifiers modifiers, bool hasSelection);
