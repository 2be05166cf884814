#pragma once

#include "model/ListKind.h"
#include "model/StationRecord.h"

// The favourite made from a row of the DRM, AM or FM list: its programme, its
// frequency followed by the unit ("  kHz" or "  MHz") and the list it came from.
StationRecord MakeFavourite(ListKind source, const StationRecord& row);
