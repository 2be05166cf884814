#pragma once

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

// Key codes as the lists report them: letters are their upper-case character.
namespace KeyCode {
inline constexpr int Enter = 13;
inline constexpr int Delete = 46;
}  // namespace KeyCode

// Modifier mask bits.
namespace KeyMask {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace KeyMask

// What a key does on a list. Only Ctrl alone (mask exactly 2) reaches the letter
// commands; any other mask leaves Delete and Enter. hasSelection matters only
// for Ctrl+E, Ctrl+D and Ctrl+A.
ListCommand KeyCommand(ListKind list, int keyCode, int mask, bool hasSelection);
