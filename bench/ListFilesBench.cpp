/*
 * Times the stages of writing and measures the heap they need. Each benchmark fetches the cached
 * corpus for its size; those that run the writer also fill a book with the same records before the
 * loop, so that filling is not measured. The saving floor needs no book, since it takes the corpus
 * bytes as they are. Results go to the summary by benchmark name and counter name, so the
 * registrations at the end and the strings looked up there have to agree.
 */
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "AllocationCounter.h"
#include "BenchSummary.h"
#include "ListFileCorpus.h"
#include "files/ListFileWriter.h"

// Writing the two list files at the smallest useful size and at the largest the
// format allows (32767 records in every list), against the floor of merely
// saving the same bytes. Loading is in LoadBench.cpp.

namespace {

void setCounters(benchmark::State& state, const ListFileCorpus& corpus) {
    // The size argument counts records in one list, hence the factor for the lists: 256 in each of
    // four makes 1024 items an iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0) * ListKindCount);
    state.SetBytesProcessed(state.iterations() * corpus.utf8Size());
    state.counters["utf8_bytes"] = double(corpus.utf8Size());
}

void BM_WriteListFiles(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    StationBook book(corpus.dir.path());
    FillCorpusBook(book, int(state.range(0)));
    for (auto _ : state) {
        // The writer's result is empty on success; anything else marks the run as failed.
        if (!WriteListFiles(book).isEmpty()) state.SkipWithError("write failed");
    }
    setCounters(state, corpus);
}

// The composing alone, without the files.
void BM_ComposeListFiles(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    StationBook book(corpus.dir.path());
    FillCorpusBook(book, int(state.range(0)));
    for (auto _ : state) {
        const QByteArray list = ComposeListFile(book);
        const QByteArray user = ComposeUserFile(book);
        benchmark::DoNotOptimize(list.size() + user.size());
    }
    setCounters(state, corpus);
}

// The floor of writing: saving the same bytes with QSaveFile.
void BM_WriteFloor(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    for (auto _ : state) {
        for (const auto& [path, bytes] : {std::pair{corpus.listPath, corpus.listUtf8},
                                          std::pair{corpus.userPath, corpus.userUtf8}}) {
            QSaveFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            // QSaveFile writes to a temporary file and puts it in the place of the target only
            // here, so without the commit the floor would leave out the replacement.
            file.commit();
        }
    }
    setCounters(state, corpus);
}

// What the writer keeps allocated for the bytes of both files, against their size.
void BM_WritePeakMemory(benchmark::State& state) {
    const ListFileCorpus& corpus = CorpusOf(int(state.range(0)));
    StationBook book(corpus.dir.path());
    FillCorpusBook(book, int(state.range(0)));
    double peak = 0;
    for (auto _ : state) {
        SetHeapCounting(true);
        ResetHeapPeak();
        // The baseline is taken after the peak is reset, so the book and the corpus do not count.
        // Both results are still alive when the peak is read, so it covers the first text held
        // while the second is composed.
        const auto before = HeapBytesInUse();
        const QByteArray list = ComposeListFile(book);
        const QByteArray user = ComposeUserFile(book);
        peak = double(HeapPeakBytes() - before);
        SetHeapCounting(false);
        benchmark::DoNotOptimize(list.size() + user.size());
    }
    state.counters["peak_x_utf8"] = peak / double(corpus.utf8Size());
}

const SummaryPrinter writeSummary(20, [](const BenchResults& r) {
    std::printf("\nWriting both files, medians in ms\n");
    for (int n : {256, 32767}) {
        // Benchmark names carry their argument, as in "BM_WriteListFiles/256". A fixed iteration
        // count adds "/iterations:1", which the memory lookup needs too.
        const std::string a = std::string(1, '/').append(std::to_string(n));
        const BenchFigures* write = FindFigures(r, "BM_WriteListFiles" + a);
        const BenchFigures* floor = FindFigures(r, "BM_WriteFloor" + a);
        const BenchFigures* memory = FindFigures(r, "BM_WritePeakMemory" + a + "/iterations:1");
        const BenchFigures* compose = FindFigures(r, "BM_ComposeListFiles" + a);
        // A filtered run may lack results: without the write or the floor there is no ratio and no
        // row, while a missing composing time or peak prints as 0.
        if (write && floor)
            std::printf(
                "N=%-6d write %.3f  QSaveFile %.3f  ratio %.2f  composing alone %.3f, its "
                "peak %.2fx the bytes\n",
                n, write->ms, floor->ms, write->ms / floor->ms, compose ? compose->ms : 0.0,
                memory ? memory->counters.at("peak_x_utf8") : 0.0);
    }
});

}  // namespace

BENCHMARK(BM_WriteListFiles)->Arg(256)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeListFiles)->Arg(256)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFloor)->Arg(256)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePeakMemory)->Arg(256)->Arg(32767)->Iterations(1)->Unit(benchmark::kMillisecond);
