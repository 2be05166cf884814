// Deleting selections from a full DRM list (32767 rows) in the real window on
// the offscreen platform, against clearing the same list. The selection is made
// as the user makes it (a Shift range is one range, Ctrl clicks one per row);
// each timed delete includes the window's handling of the removals.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <cstdio>
#include <memory>
#include <optional>

#include "BenchSummary.h"
#include "ListFileCorpus.h"
#include "commands/ListCommands.h"
#include "commands/MessagePresenter.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverLink.h"
#include "receiver/StorageVolumeSource.h"
#include "widgets/MainWindow.h"

namespace {

constexpr int Rows = 32767;

// The patterns differ in how many separate runs of rows they leave: one for All and FirstHalf,
// 16384 single rows for Alternate, 8192 for EveryFourth, and an irregular mix for RandomHalf.
enum class Pick { All, FirstHalf, Alternate, EveryFourth, RandomHalf };

// Returns one flag per row. The seed is fixed, so RandomHalf gives the same rows at every call and
// all iterations delete the same selection.
std::vector<bool> picked(Pick pick) {
    std::vector<bool> rows(Rows, false);
    QRandomGenerator random(7);
    for (int r = 0; r < Rows; ++r) {
        switch (pick) {
            case Pick::All:
                rows[size_t(r)] = true;
                break;
            case Pick::FirstHalf:
                // Rows is odd, so the half is rounded down: rows 0 to 16382 are picked and 16384
                // remain.
                rows[size_t(r)] = r < Rows / 2;
                break;
            case Pick::Alternate:
                rows[size_t(r)] = r % 2 == 0;
                break;
            case Pick::EveryFourth:
                rows[size_t(r)] = r % 4 == 0;
                break;
            case Pick::RandomHalf:
                rows[size_t(r)] = random.bounded(2) == 0;
                break;
        }
    }
    return rows;
}

// The shown main window with its book, and the records to refill the DRM list from. The book is
// declared before the window, so it is destroyed after it.
struct Window {
    StationBook book;
    std::unique_ptr<MainWindow> window;
    QVector<StationRecord> records;

    Window() {
        StationBook full;
        FillCorpusBook(full, Rows);
        records = full.list(ListKind::DRM).records();
        window = std::make_unique<MainWindow>(book);
        window->resize(800, 600);
        window->show();
        // Tab 0 stays current for all the benchmarks here. clearList gives deleteAll() no list and
        // then expects the DRM list to be empty.
        window->tabs()->setCurrentIndex(0);
        QApplication::processEvents();
    }
    void refill() {
        StationList& list = book.list(ListKind::DRM);
        list.removeAll();
        list.appendRecords(records);
        // Unshare the rows from `records`, as a list in the window holds them alone.
        list.setText(0, Col::PROG, records[0].cell(Col::PROG));
        // Handles what the refill has queued now, while the callers are not timing, so that it
        // isn't charged to the delete.
        QApplication::processEvents();
    }
    // Shift ranges make one range per run; Ctrl clicks one per row.
    void select(const std::vector<bool>& rows, bool shiftRanges) {
        QTableView* view = window->listView(ListKind::DRM);
        const StationList& list = book.list(ListKind::DRM);
        QItemSelection selection;
        // Each pass adds one range and goes on after its last row. For the flags 1 1 0 1 it adds
        // rows 0-1 and 3 with shiftRanges, and rows 0, 1 and 3 separately without.
        for (int r = 0; r < Rows;) {
            if (!rows[size_t(r)]) {
                ++r;
                continue;
            }
            int last = r;
            if (shiftRanges)
                while (last + 1 < Rows && rows[size_t(last + 1)]) ++last;
            // The range spans all columns, because Qt's selectedRows() reports only rows that are
            // selected in full.
            selection.select(list.index(r, 0), list.index(last, list.columnCount() - 1));
            r = last + 1;
        }
        view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        QApplication::processEvents();
    }
};

// The window as the command sees it, with the selected rows read from the
// selection's ranges (whole rows here) instead of QItemSelectionModel's
// selectedRows(), which looks at every range for every row: the change the
// window needs for selections of many ranges.
class RangeReadingWindow : public ListWindow {
public:
    explicit RangeReadingWindow(MainWindow& window) : m_window(window) {}
    int currentPage() const override { return m_window.currentPage(); }
    void showListTotal() override { m_window.showListTotal(); }
    void showHint(const QString& text) override { m_window.showHint(text); }
    // Ranges come in no set order and may overlap, hence the sort and the removal of duplicates:
    // 5-6, 1-2 and 2-3 give 1 2 3 5 6. The cost follows the number of selected rows, not rows
    // times ranges.
    QVector<int> selectedRows(ListKind kind) const override {
        QVector<int> rows;
        for (const QItemSelectionRange& range :
             m_window.listView(kind)->selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom(); ++row) rows.append(row);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        return rows;
    }
    int currentRow(ListKind kind) const override { return m_window.currentRow(kind); }
    void focusList(ListKind kind) override { m_window.focusList(kind); }

private:
    MainWindow& m_window;
};

// Built at the first call, which comes from a running benchmark, so main() has created its
// QApplication by then. Calling it from a static initialiser would be too early. All benchmarks
// share this window and must set up the list and selection they need.
Window& window() {
    static Window w;
    return w;
}

// Times one delete per iteration, with the setup and the check kept out of the timing.
// rangeReading chooses whether the command learns the selected rows from the window itself or
// through RangeReadingWindow; the deletion works on the same book either way.
void deleteSelection(benchmark::State& state, Pick pick, bool rangeReading) {
    Window& w = window();
    RangeReadingWindow ranges(*w.window);
    ListWindow& asSeen = rangeReading ? static_cast<ListWindow&>(ranges) : *w.window;
    const std::vector<bool> rows = picked(pick);
    // The other patterns are selected row by row, so neighbours in RandomHalf stay separate
    // ranges.
    const bool shiftRanges = pick == Pick::All || pick == Pick::FirstHalf;
    // What must be left over: 0 for All, 16384 for FirstHalf, 16383 for Alternate.
    const int expected = Rows - int(std::count(rows.begin(), rows.end(), true));
    StorageVolumeSource volumes;
    LocalFileStore files;
    ReceiverLink link(volumes, files);
    // Cancel is the answer to any question. If that stopped a deletion, the row count check below
    // would report it.
    CallbackPresenter boxes([](const MessageRequest&) { return MessageAnswer::Cancel; });
    // Optional, so that each iteration can drop the old command object and build a new one while
    // timing is paused.
    std::optional<ListCommands> commands;
    for (auto _ : state) {
        state.PauseTiming();
        commands.reset();  // and the undo step it held
        w.refill();
        w.select(rows, shiftRanges);
        commands.emplace(w.book, asSeen, boxes, link, ScheduleFetcherFactory());
        state.ResumeTiming();
        commands->deleteSelectedRows(ListKind::DRM);
        // Inside the timing, so that work the window has put off to the event loop counts as part
        // of the delete.
        QApplication::processEvents();
        state.PauseTiming();
        if (w.book.list(ListKind::DRM).count() != expected) state.SkipWithError("wrong row count");
        // The timer has to be running again when the body ends, since the next iteration begins by
        // pausing it.
        state.ResumeTiming();
    }
    commands.reset();  // after the timed loop
}

// What the window spends only on telling the command which rows are selected.
void selectedRowsOnly(benchmark::State& state, Pick pick) {
    Window& w = window();
    const std::vector<bool> rows = picked(pick);
    w.refill();
    w.select(rows, pick == Pick::All);
    for (auto _ : state) benchmark::DoNotOptimize(w.window->selectedRows(ListKind::DRM).size());
}

// Clearing: Delete All Record on the same page, its question answered OK.
void clearList(benchmark::State& state) {
    Window& w = window();
    CallbackPresenter boxes([](const MessageRequest&) { return MessageAnswer::Ok; });
    StorageVolumeSource volumes;
    LocalFileStore files;
    ReceiverLink link(volumes, files);
    std::optional<ListCommands> commands;
    for (auto _ : state) {
        state.PauseTiming();
        commands.reset();
        w.refill();
        // The same starting point as deleteSelection with Pick::All, one range over all rows, so
        // the two times can be compared.
        w.select(picked(Pick::All), true);
        commands.emplace(w.book, *w.window, boxes, link, ScheduleFetcherFactory());
        state.ResumeTiming();
        commands->deleteAll();
        QApplication::processEvents();
        state.PauseTiming();
        if (w.book.list(ListKind::DRM).count() != 0) state.SkipWithError("list not cleared");
        state.ResumeTiming();
    }
    commands.reset();  // after the timed loop
}

// Every ratio is taken against clearList, so without its figures there is no table. A delete of 30
// ms against a clearing of 10 ms shows as 3.00x, just within the goal.
const SummaryPrinter deleteSummary(30, [](const BenchResults& r) {
    const BenchFigures* clear = FindFigures(r, "clearList");
    if (!clear) return;
    std::printf(
        "\nDeleting from 32767 rows in the window, medians in ms (goal: each <= 3x clearing)\n");
    std::printf("clearing the list %.3f\n", clear->ms);
    // These must match the registered names exactly, including the suffix that a fixed iteration
    // count adds; a name not found is left out of the table without a message.
    for (const char* name :
         {"deleteSelection/All", "deleteSelection/FirstHalf",
          "deleteSelection/Alternate/iterations:1", "deleteSelection/RangeReadingAll",
          "deleteSelection/RangeReadingFirstHalf", "deleteSelection/RangeReadingAlternate",
          "deleteSelection/RangeReadingEveryFourth", "deleteSelection/RangeReadingRandomHalf",
          "selectedRowsOnly/All", "selectedRowsOnly/Alternate/iterations:1"})
        if (const BenchFigures* f = FindFigures(r, name))
            std::printf("%-42s %10.3f  %8.2fx clearing\n", name, f->ms, f->ms / clear->ms);
});

}  // namespace

BENCHMARK(clearList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(selectedRowsOnly, All, Pick::All)->Unit(benchmark::kMillisecond);
// Iterations(1) holds this case to a single pass and puts "/iterations:1" into its name, which the
// summary looks up.
BENCHMARK_CAPTURE(selectedRowsOnly, Alternate, Pick::Alternate)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(deleteSelection, All, Pick::All, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deleteSelection, FirstHalf, Pick::FirstHalf, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deleteSelection, Alternate, Pick::Alternate, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// From here on the last argument is true: the same patterns again, read through
// RangeReadingWindow.
BENCHMARK_CAPTURE(deleteSelection, RangeReadingAll, Pick::All, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deleteSelection, RangeReadingFirstHalf, Pick::FirstHalf, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deleteSelection, RangeReadingAlternate, Pick::Alternate, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deleteSelection, RangeReadingEveryFourth, Pick::EveryFourth, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deleteSelection, RangeReadingRandomHalf, Pick::RandomHalf, true)
    ->Unit(benchmark::kMillisecond);
