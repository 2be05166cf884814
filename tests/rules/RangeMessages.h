#pragma once

// The range messages of the frequency rules, exactly as the boxes show them.
inline constexpr const char* DRMRangeText = "Out of range: (150--30000) kHz";
inline constexpr const char* AMRangeText =
    "Out of range: LW(150-288) kHz,MW(522-1710)kHz,SW(1710-30000)kHz!";
inline constexpr const char* FMRangeText = "Out of range: (87.0-108.0) MHz!";
