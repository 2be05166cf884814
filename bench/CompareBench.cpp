// Comparing the receiver's lists with the window's: three lists of 32767
// records each, once with 100 changes scattered over them (goal: within 20 ms
// on one core), once with every record different, which the alignment gives
// up on and compares row by row (goal: within 200 ms).
#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <cstdio>

#include "BenchSummary.h"
#include "model/BookComparison.h"
#include "model/StationBook.h"

namespace {

constexpr int Rows = 32767;
constexpr ListKind Compared[] = {ListKind::DRM, ListKind::AM, ListKind::FM};

// Draws frequencies from 150 to 29999. The generator is passed by reference, so filling a second
// book continues the sequence and gives it other rows.
void fill(StationBook& book, QRandomGenerator& random) {
    for (ListKind kind : Compared) {
        QVector<StationRecord> rows;
        rows.reserve(Rows);
        for (int i = 0; i < Rows; ++i)
            rows.append(StationRecord(QStringLiteral("Station %1").arg(random.bounded(100000)),
                                      QString::number(150 + random.bounded(29850)),
                                      QStringLiteral("06:00-07:00"), QStringLiteral("Europe")));
        book.list(kind).appendRecords(rows);
    }
}

// Inserts, removes and changes, a third each, at random places.
void scatterChanges(StationBook& book, QRandomGenerator& random, int changes) {
    // c % 3 picks the list as well as the kind of change: of 100 changes, 34 are insertions into
    // DRM, 33 are removals from AM and 33 are new frequencies in FM.
    for (int c = 0; c < changes; ++c) {
        StationList& list = book.list(Compared[c % 3]);
        QVector<StationRecord> rows = list.records();
        // The list must not be empty: the position is drawn from 0 to size - 1 of its present
        // rows, and is then used as an index.
        const int at = static_cast<int>(random.bounded(static_cast<quint32>(rows.size())));
        if (c % 3 == 0)
            rows.insert(at, StationRecord(QStringLiteral("New %1").arg(c), QStringLiteral("9999"),
                                          QStringLiteral("00:00-24:00"), QStringLiteral("Here")));
        else if (c % 3 == 1)
            rows.removeAt(at);
        else
            rows[at].setCell(Col::FREQ, QStringLiteral("1%1").arg(c));
        // The edits were made on a copy of the records, so the whole list is replaced after each
        // one. This is slow but happens before any timing.
        list.removeAll();
        list.appendRecords(rows);
    }
}

void BM_CompareScatteredChanges(benchmark::State& state) {
    // A fixed seed, so that every run compares the same data and its times can be set against
    // earlier ones.
    QRandomGenerator random(20261219);
    StationBook receiver, window;
    fill(receiver, random);
    // The window starts as an exact copy of the receiver, which leaves the scattered changes as
    // the only differences.
    for (ListKind kind : Compared) window.list(kind).appendRecords(receiver.list(kind).records());
    scatterChanges(window, random, 100);
    for (auto _ : state) {
        const BookComparison comparison = CompareBooks(receiver, window);
        benchmark::DoNotOptimize(comparison.lists[0].diff.rows.size());
        // The row by row fallback would measure the other benchmark's case. The error keeps this
        // run out of the results; only the first list is checked.
        if (comparison.lists[0].diff.rowByRow) state.SkipWithError("fell back to row by row");
    }
}
BENCHMARK(BM_CompareScatteredChanges)->Unit(benchmark::kMillisecond);

void BM_CompareAllDifferent(benchmark::State& state) {
    QRandomGenerator random(20261219);
    StationBook receiver, window;
    fill(receiver, random);
    fill(window, random);
    for (auto _ : state) {
        const BookComparison comparison = CompareBooks(receiver, window);
        benchmark::DoNotOptimize(comparison.lists[0].diff.rows.size());
    }
}
BENCHMARK(BM_CompareAllDifferent)->Unit(benchmark::kMillisecond);

// Registered before main() and printed after the tables of order 30 and 40. Without figures for
// both benchmarks it prints nothing. A ratio below 1 meets the goal: 10 ms against 20 ms shows as
// 0.50x.
const SummaryPrinter compareSummary(45, [](const BenchResults& r) {
    const BenchFigures* scattered = FindFigures(r, "BM_CompareScatteredChanges");
    const BenchFigures* all = FindFigures(r, "BM_CompareAllDifferent");
    if (!scattered || !all) return;
    std::printf("\nComparing 3 x %d records, medians in ms\n", Rows);
    std::printf("100 scattered changes %8.3f (%.2fx of the 20 ms goal)\n", scattered->ms,
                scattered->ms / 20);
    std::printf("all records different %8.3f (%.2fx of the 200 ms goal)\n", all->ms, all->ms / 200);
});

}  // namespace
