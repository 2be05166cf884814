#include "files/ParallelParts.h"

#include <QThread>
#include <algorithm>

int ParallelPartCount(qsizetype units, qsizetype minPart) {
    // More parts than this gain little: the work is bound by memory by then.
    constexpr unsigned MaxParts = 8;
    // The cores this process may run on, not those the machine has.
    const unsigned cores = std::clamp(unsigned(QThread::idealThreadCount()), 1u, MaxParts);
    if (minPart < 1 || units < 2 * minPart) return 1;
    return int(std::min<qsizetype>(cores, units / minPart));
}
