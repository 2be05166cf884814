#pragma once

#include <optional>

// Enabled states of the popup menu items that depend on the page on view.
// Load From Receiver and Save To Receiver are not here: they are always enabled.
struct MenuState {
    bool edit = false;
    bool del = false;
    bool addTo = false;
    bool syncInternet = false;
    bool addNew = false;
    bool deleteAll = false;
    // Edit Record: one row selected in a list the add dialog adds to.
    bool editRecord = false;
    // Browse Schedule: the DRM schedule fills the DRM list, the shortwave
    // schedule the AM list.
    bool browseSchedule = false;
    // Remind Me: one row of the DRM list selected (a schedule's entries have
    // their own in Browse Schedule).
    bool remindMe = false;
    // Export to Calendar: a DRM list with rows (its times are the events).
    bool exportCalendar = false;
    // Compare With Receiver: a receiver is plugged in. The window sets it; the
    // page plays no part.
    bool receiverConnected = false;

    friend bool operator==(const MenuState&, const MenuState&) = default;
};

// No state for a page outside 0..3: the menu is then left as it is and not opened.
std::optional<MenuState> CommandMenuState(int page, int rowCount, int selectedCount);
