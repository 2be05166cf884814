#pragma once

// Column positions of a record, 0-based as the model counts them. The third
// column is TIME in the DRM list, BAND in the AM and FM lists and SYST in the
// favourites; only the DRM list has a fourth (TARG).
namespace Col {
enum : int { PROG = 0, FREQ = 1, TIME = 2, BAND = 2, SYST = 2, TARG = 3 };
}

inline constexpr int MaxColumnCount = 4;
