#include "files/ParallelParts.h"

#include <algorithm>
#include <thread>

int ParallelPartCount(qsizetype units, qsizetype minPart) {
    // More parts than this gain little: the work is bound by memory by then.
    constexpr unsigned MaxParts = 8;
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, MaxParts);
    if (minPart < 1 || units < 2 * minPart) return 1;
    return int(std::min<qsizetype>(cores, units / minPart));
}
