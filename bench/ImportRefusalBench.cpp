/*
 * Measures the time and the extra heap that the import command needs for input it has to turn
 * down. The input files are made once, at first use, and each benchmark passes one path to a
 * shared routine that imports it repeatedly, checks the outcome and records the heap peak as a
 * counter. A summary table then shows time and peak side by side.
 */
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "AllocationCounter.h"
#include "BenchSummary.h"
#include "commands/ListCommands.h"
#include "commands/ListWindow.h"
#include "commands/MessagePresenter.h"
#include "model/StationBook.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverLink.h"
#include "receiver/StorageVolumeSource.h"

// File > Import of files that must be refused, through the command itself:
// a sparse file one byte past the cap, a FIFO nobody writes to and the endless
// /dev/zero each end at once with a message, reading nothing; a file under
// the cap with one quoted field of 60 MiB is read, and its row refused
// without the field being decoded whole.

namespace {

// 67108864 bytes. The value is this benchmark's own, so it has to follow any change of the
// import's limit.
constexpr qint64 CapBytes = 64 * 1024 * 1024;

// Stands in for the window with nothing selected and no current row, so that no widget work enters
// the times.
class NoWindow : public ListWindow {
public:
    int currentPage() const override { return 0; }
    void showListTotal() override {}
    void showHint(const QString&) override {}
    QVector<int> selectedRows(ListKind) const override { return {}; }
    int currentRow(ListKind) const override { return -1; }
    void focusList(ListKind) override {}
};

// dir must stay the first member: the paths below are initialised from it, in order of
// declaration. It removes the files when it is destroyed.
struct Paths {
    QTemporaryDir dir;
    QString sparse = dir.filePath("sparse.csv");
    QString fifo = dir.filePath("pipe.csv");
    QString hugeField = dir.filePath("huge-field.csv");
    Paths() {
        QFile file(sparse);
        // resize() sets the length without writing data, so the file takes up next to no disk
        // space.
        if (file.open(QIODevice::WriteOnly)) file.resize(CapBytes + 1);
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        QFile huge(hugeField);
        if (huge.open(QIODevice::WriteOnly)) {
            // The quote opened here is closed only after the 60 MiB of x, which makes them one
            // field. The short row after it is there to show that refusing the first does not end
            // the import.
            huge.write("Programme,Frequency(MHz),Band\r\n\"");
            huge.write(QByteArray(60 * 1024 * 1024, 'x'));
            huge.write("\",88,\r\nok,88,\r\n");
        }
    }
};

Paths& paths() {
    static Paths p;
    return p;
}

// The command over a book of its own; every box is counted and its text kept.
void importThroughCommand(benchmark::State& state, const QString& path, bool refusedWhole) {
    StationBook book;
    NoWindow window;
    StorageVolumeSource volumes;
    LocalFileStore files;
    ReceiverLink link(volumes, files);
    QString lastBox;
    CallbackPresenter boxes([&](const MessageRequest& request) {
        lastBox = request.text;
        return MessageAnswer::Ok;
    });
    ListCommands commands(book, window, boxes, link, ScheduleFetcherFactory());
    double peak = 0;
    for (auto _ : state) {
        SetHeapCounting(true);
        // The peak is set to the present total just before that total is read, so their difference
        // is what this import added at its highest point. Blocks freed while counting is off shift
        // the total between iterations, but not this difference.
        ResetHeapPeak();
        const std::ptrdiff_t before = HeapBytesInUse();
        const CsvImport import = commands.importCsv(ListKind::FM, path);
        peak = std::max(peak, double(HeapPeakBytes() - before));
        SetHeapCounting(false);
        // True in both wrong cases: accepted though it should be refused, or refused though it
        // should be accepted.
        if (import.ok == refusedWhole) state.SkipWithError("unexpected outcome");
        if (!refusedWhole && import.refused.size() != 1) state.SkipWithError("row not refused");
        benchmark::DoNotOptimize(import.records.size());
        // Empties the list again, so that rows from one iteration don't meet the next.
        if (!refusedWhole) book.list(ListKind::FM).removeAll();
    }
    state.counters["peak_heap_MiB"] = peak / (1024.0 * 1024.0);
    // Keeps what follows the first exclamation mark of the last message: "A!B" gives "B".
    if (refusedWhole) state.SetLabel(lastBox.section(QLatin1Char('!'), 1).toStdString());
}

void BM_ImportRefusesOneBytePastTheCap(benchmark::State& state) {
    importThroughCommand(state, paths().sparse, true);
}
// A plain blocking open of a FIFO for reading waits for a writer, so an import that did this would
// hang here.
void BM_ImportRefusesAFifo(benchmark::State& state) {
    importThroughCommand(state, paths().fifo, true);
}
// This device never reports an end, so reading until the end of the file would not finish.
void BM_ImportRefusesDevZero(benchmark::State& state) {
    importThroughCommand(state, QStringLiteral("/dev/zero"), true);
}
void BM_ImportRefusesA60MiBField(benchmark::State& state) {
    importThroughCommand(state, paths().hugeField, false);
}

// Benchmarks without figures are skipped one by one, and a missing counter prints as 0.00.
const SummaryPrinter refusalSummary(40, [](const BenchResults& r) {
    std::printf(
        "\nImport refusals through the command, medians (goal: refusals unread, in "
        "microseconds)\n");
    for (const char* name : {"BM_ImportRefusesOneBytePastTheCap", "BM_ImportRefusesAFifo",
                             "BM_ImportRefusesDevZero", "BM_ImportRefusesA60MiBField"})
        if (const BenchFigures* f = FindFigures(r, name)) {
            const auto peak = f->counters.find("peak_heap_MiB");
            std::printf("%-38s %10.3f ms  peak heap %.2f MiB\n", name, f->ms,
                        peak == f->counters.end() ? 0.0 : peak->second);
        }
});

}  // namespace

// The unit only affects the console report; the summary gets milliseconds in any case.
BENCHMARK(BM_ImportRefusesOneBytePastTheCap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportRefusesAFifo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportRefusesDevZero)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportRefusesA60MiBField)->Unit(benchmark::kMillisecond);
