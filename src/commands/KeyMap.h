#pragma once

#include <Qt>
#include <optional>

#include "commands/Command.h"
#include "commands/MenuState.h"
#include "model/ListKind.h"

// What a key typed on a list runs, by the command table, on a list whose
// commands stand as `state` says. A command's Ctrl keys work with Ctrl alone
// (of Shift, Ctrl and Alt), and each only where its enabled rule allows; its
// list keys (Delete, Enter, F2, Escape, ...) with what they allow held, its
// enabled rule aside.
std::optional<Command> KeyCommand(const MenuState& state, int key, Qt::KeyboardModifiers modifiers);
// The same for a list by its kind and selection (CommandMenuState).
// hasSelection matters only for Ctrl+E, Ctrl+D and Ctrl+A.
std::optional<Command> KeyCommand(ListKind list, int key, Qt::KeyboardModifiers modifiers,
                                  bool hasSelection);
