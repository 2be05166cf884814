#include "commands/KeyMap.h"

namespace {

struct CtrlKey {
    int key;
    ListCommand command;
    // The command's state in the menus; null for one that is always on.
    bool MenuState::*enabled;
};

// The letters Ctrl runs on a list. Each acts only where its menu item is on,
// so the keys and the menus agree by the one state function.
const CtrlKey CtrlKeys[] = {
    {Qt::Key_E, ListCommand::BeginEdit, &MenuState::edit},
    {Qt::Key_D, ListCommand::DeleteSelectedRows, &MenuState::del},
    {Qt::Key_N, ListCommand::AddNew, &MenuState::addNew},
    {Qt::Key_A, ListCommand::AddToFavourites, &MenuState::addTo},
    {Qt::Key_L, ListCommand::LoadFromReceiver, nullptr},
    {Qt::Key_S, ListCommand::SaveToReceiver, nullptr},
    {Qt::Key_I, ListCommand::SyncInternet, &MenuState::syncInternet},
};

}  // namespace

ListCommand KeyCommand(const MenuState& state, int key, Qt::KeyboardModifiers modifiers) {
    // Meta and the keypad flag take no part: keypad Enter is Enter.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::ControlModifier) {
        if (key == Qt::Key_Delete) return ListCommand::DeleteSelectedRows;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return ListCommand::BeginEdit;
        if (key == Qt::Key_F2 && held == Qt::NoModifier) return ListCommand::EditCell;
        return ListCommand::None;
    }
    for (const CtrlKey& entry : CtrlKeys)
        if (entry.key == key)
            return !entry.enabled || state.*entry.enabled ? entry.command : ListCommand::None;
    return ListCommand::None;
}

ListCommand KeyCommand(ListKind list, int key, Qt::KeyboardModifiers modifiers,
                       bool hasSelection) {
    // No key empties a list, so the row count the state takes does not matter here.
    const auto state = CommandMenuState(static_cast<int>(list), 0, hasSelection ? 1 : 0);
    return state ? KeyCommand(*state, key, modifiers) : ListCommand::None;
}
