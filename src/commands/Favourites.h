#pragma once

#include "model/StationRecord.h"
#include "model/ListKind.h"

// The favourite made from a row of the DRM, AM or FM list: its programme, its
// frequency followed by the unit ("  kHz" or "  MHz") and the list it came from.
StationRecord MakeFavourite(ListKind source, const StationRecord& row);
