#pragma once

#include <QtGlobal>
#include <algorithm>
#include <future>
#include <vector>

// Large start-up work (megabytes of list text) split over the processor's
// cores. Small work stays on the calling thread: a thread costs more than it
// saves below a part of minPart units.
int ParallelPartCount(qsizetype units, qsizetype minPart);

// work(i) for every part i in [0, parts), all at once, the last on the calling
// thread; returns when every part is done.
template <typename Work>
void RunParts(int parts, Work&& work) {
    std::vector<std::future<void>> others;
    others.reserve(size_t(std::max(0, parts - 1)));
    for (int i = 0; i + 1 < parts; ++i)
        others.push_back(std::async(std::launch::async, [&work, i] { work(i); }));
    if (parts > 0) work(parts - 1);
    for (std::future<void>& other : others) other.get();
}
