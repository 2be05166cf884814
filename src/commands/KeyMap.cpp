#include "commands/KeyMap.h"

ListCommand KeyCommand(ListKind list, int key, Qt::KeyboardModifiers modifiers,
                       bool hasSelection) {
    // Meta and the keypad flag take no part: keypad Enter is Enter.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::ControlModifier) {
        if (key == Qt::Key_Delete) return ListCommand::DeleteSelectedRows;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return ListCommand::BeginEdit;
        return ListCommand::None;
    }

    const bool favourites = list == ListKind::Favourite;
    switch (key) {
        case Qt::Key_N:
            if (!favourites) return ListCommand::AddNew;
            break;
        case Qt::Key_L:
            return ListCommand::LoadFromReceiver;
        case Qt::Key_I:
            if (list == ListKind::DRM) return ListCommand::SyncInternet;
            break;
        case Qt::Key_S:
            return ListCommand::SaveToReceiver;
        default:
            break;
    }

    if (!hasSelection) return ListCommand::None;
    switch (key) {
        case Qt::Key_E:
            return ListCommand::BeginEdit;
        case Qt::Key_D:
            return ListCommand::DeleteSelectedRows;
        case Qt::Key_A:
            return favourites ? ListCommand::None : ListCommand::AddToFavourites;
        default:
            return ListCommand::None;
    }
}
