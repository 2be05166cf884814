/*
 * Finds the command for a typed key in two passes over the command table. List keys come first,
 * judged by their own rule on held modifiers and not by the enabled state; Ctrl shortcuts of
 * list-scope commands follow. The first match ends the search, so row order matters where two rows
 * share a key.
 */
#include "commands/KeyMap.h"

#include "commands/CommandTable.h"

namespace {

// Expects held cut down to Shift, Ctrl and Alt, so equality means that key alone: Ctrl+Shift
// passes AnyButCtrlAlone but fails ShiftAlone.
bool heldAllows(HeldKeys rule, Qt::KeyboardModifiers held) {
    switch (rule) {
        case HeldKeys::Any:
            return true;
        case HeldKeys::AnyButCtrlAlone:
            return held != Qt::ControlModifier;
        case HeldKeys::None:
            return held == Qt::NoModifier;
        case HeldKeys::ShiftAlone:
            return held == Qt::ShiftModifier;
    }
    return false;
}

}  // namespace

std::optional<Command> KeyCommand(const MenuState& state, int key,
                                  Qt::KeyboardModifiers modifiers) {
    // Meta and the keypad flag take no part: keypad Enter is Enter.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (const CommandRow& row : CommandRows())
        for (const ListKey& listKey : row.listKeys)
            if (listKey.key == key && heldAllows(listKey.held, held)) return row.id;
    if (held != Qt::ControlModifier) return std::nullopt;
    const QKeyCombination typed(Qt::ControlModifier, static_cast<Qt::Key>(key));
    for (const CommandRow& row : CommandRows()) {
        if (row.scope != CommandScope::List) continue;
        // Sequences of several strokes are passed over. A match whose enabled flag is off returns
        // no command at once instead of trying later rows; a row without a flag always counts as
        // enabled.
        for (const QKeySequence& sequence : row.keys)
            if (sequence.count() == 1 && sequence[0] == typed)
                return !row.enabled || state.*row.enabled ? std::optional(row.id) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<Command> KeyCommand(ListKind list, int key, Qt::KeyboardModifiers modifiers,
                                  bool hasSelection) {
    // No key empties a list, so the row count the state takes does not matter here.
    const auto state = CommandMenuState(static_cast<int>(list), 0, hasSelection ? 1 : 0);
    return state ? KeyCommand(*state, key, modifiers) : std::nullopt;
}
