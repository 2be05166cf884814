#pragma once

#include <cstddef>

// Heap bytes in use, counted by the allocator replacement in AllocationCounter.cpp
// (every malloc of the process, Qt's containers included).
std::ptrdiff_t HeapBytesInUse();
// The highest HeapBytesInUse since the last reset.
std::ptrdiff_t HeapPeakBytes();
void ResetHeapPeak();
// Counting costs a little on every allocation, so it runs only while switched on
// (blocks freed meanwhile that were allocated before count as freed).
void SetHeapCounting(bool on);
