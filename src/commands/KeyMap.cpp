#include "commands/KeyMap.h"

ListCommand KeyCommand(ListKind list, int keyCode, int mask, bool hasSelection) {
    if (mask != KeyMask::Ctrl) {
        if (keyCode == KeyCode::Delete) return ListCommand::DeleteSelectedRows;
        if (keyCode == KeyCode::Enter) return ListCommand::BeginEdit;
        return ListCommand::None;
    }

    const bool favourites = list == ListKind::Favourite;
    switch (keyCode) {
        case 'N':
            if (!favourites) return ListCommand::AddNew;
            break;
        case 'L':
            return ListCommand::LoadFromReceiver;
        case 'I':
            if (list == ListKind::DRM) return ListCommand::SyncInternet;
            break;
        case 'S':
            return ListCommand::SaveToReceiver;
        default:
            break;
    }

    if (!hasSelection) return ListCommand::None;
    switch (keyCode) {
        case 'E':
            return ListCommand::BeginEdit;
        case 'D':
            return ListCommand::DeleteSelectedRows;
        case 'A':
            return favourites ? ListCommand::None : ListCommand::AddToFavourites;
        default:
            return ListCommand::None;
    }
}
