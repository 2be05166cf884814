#pragma once

#include "model/StationBook.h"
#include "commands/ListWindow.h"

// Removes the selected rows of one list, then focuses it and shows the total.
// An empty list only shows "No List".
void DeleteSelectedRows(StationBook& book, ListWindow& window, ListKind kind);

// The Del command: DeleteSelectedRows for the list on view.
void DeleteCommand(StationBook& book, ListWindow& window);

// Empties the list on view once the user confirms; Cancel changes nothing.
void DeleteAllRows(StationBook& book, ListWindow& window);
