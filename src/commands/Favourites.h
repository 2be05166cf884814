#pragma once

#include "model/StationBook.h"
#include "commands/ListWindow.h"

// The favourite made from a row of the DRM, AM or FM list: its programme, its
// frequency followed by the unit ("  kHz" or "  MHz") and the list it came from.
StationRecord MakeFavourite(ListKind source, const StationRecord& row);

// Appends the selected rows of the DRM, AM or FM list on view to the
// favourites, in row order, never beyond MaxListRecords. The source list keeps
// its rows and selection and gets the focus back.
void AddSelectionToFavourites(StationBook& book, ListWindow& window);
