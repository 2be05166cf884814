/*
 * Works out the menu's enabled states from the page, its row count and its selection, leaving
 * receiverConnected false for the window to set.
 */
#include "commands/MenuState.h"

#include "model/ListKindInfo.h"

std::optional<MenuState> CommandMenuState(int page, int rowCount, int selectedCount) {
    if (!IsListKind(page)) return std::nullopt;
    const bool hasSelection = selectedCount > 0;
    const auto kind = static_cast<ListKind>(page);
    MenuState state;
    state.deleteAll = rowCount > 0;
    state.edit = hasSelection;
    state.del = hasSelection;
    state.addTo = hasSelection && GivesFavourites(kind);
    state.syncInternet = KindInfo(kind).syncedFromInternet;
    state.addNew = KindInfo(kind).addedByDialog;
    // Two selected rows enable edit and del but not this, which needs exactly one.
    state.editRecord = selectedCount == 1 && KindInfo(kind).addedByDialog;
    state.browseSchedule = kind == ListKind::DRM || kind == ListKind::AM;
    state.remindMe = kind == ListKind::DRM && selectedCount == 1;
    state.exportCalendar = kind == ListKind::DRM && rowCount > 0;
    return state;
}
