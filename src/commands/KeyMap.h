#pragma once

#include <Qt>

#include "model/ListKind.h"

// The commands a key typed on a list can run.
enum class ListCommand {
    None,
    DeleteSelectedRows,
    BeginEdit,
    AddNew,
    LoadFromReceiver,
    SyncInternet,
    SaveToReceiver,
    AddToFavourites,
};

// What a key does on a list. Only Ctrl alone (of Shift, Ctrl and Alt) reaches
// the letter commands; with any other combination Delete and Enter still act.
// hasSelection matters only for Ctrl+E, Ctrl+D and Ctrl+A.
ListCommand KeyCommand(ListKind list, int key, Qt::KeyboardModifiers modifiers, bool hasSelection);
