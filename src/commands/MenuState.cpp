#include "commands/MenuState.h"

#include "model/ListKindInfo.h"

std::optional<MenuState> CommandMenuState(int page, int rowCount, bool hasSelection) {
    if (!IsListKind(page)) return std::nullopt;
    const auto kind = static_cast<ListKind>(page);
    MenuState state;
    state.deleteAll = rowCount > 0;
    state.edit = hasSelection;
    state.del = hasSelection;
    state.addTo = hasSelection && kind != ListKind::Favourite;
    state.syncInternet = kind == ListKind::DRM;
    state.addNew = KindInfo(kind).addedByDialog;
    return state;
}
