#pragma once

#include <QtGlobal>
#include <algorithm>
#include <future>
#include <vector>

// Large start-up work (megabytes of list text) split over the processor's
// cores. Small work stays on the calling thread: a thread costs more than it
// saves below a part of minPart units.
int ParallelPartCount(qsizetype units, qsizetype minPart);

// Where a text of lines is cut into about that many parts, each beginning at
// a line start: offsets from 0 to the text's end, one more than the parts
// (fewer parts where the lines run out).
template <typename Unit>
std::vector<qsizetype> LineStartCuts(const Unit* text, qsizetype size, int parts) {
    std::vector<qsizetype> cuts{0};
    for (int i = 1; i < parts; ++i) {
        const Unit* const from = text + std::max(cuts.back(), size * i / parts);
        const Unit* const feed = std::find(from, text + size, Unit('\n'));
        if (feed == text + size) break;
        cuts.push_back(feed - text + 1);
    }
    cuts.push_back(size);
    return cuts;
}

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
