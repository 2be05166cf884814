#pragma once

#include <cstdint>

#include "model/AmBand.h"

// The AM band of an entry's frequency, by the rules the lists read bands from
// their file with; None for a bad frequency or one between the bands.
enum class ScheduleBand : std::uint8_t { None, LW, MW, SW };
// The band of a frequency by the AM list's rule for its file; None for a
// frequency the AM list has no band for, or none read (below 0).
inline ScheduleBand ScheduleBandOf(double kilohertz) {
    static_assert(int(ScheduleBand::LW) == int(AmBandKind::LW) &&
                  int(ScheduleBand::MW) == int(AmBandKind::MW) &&
                  int(ScheduleBand::SW) == int(AmBandKind::SW));
    const int kind = int(AMBandKindOf(kilohertz, BandContext::ReadFromFile));
    return ScheduleBand(kind * int(kilohertz >= 0));
}
