/*
 * Runs the registered benchmarks and then prints summary tables from the figures they produced.
 * SummaryPrinter objects add their callbacks to one shared list during static initialisation.
 * main() then runs the benchmarks through a reporter that stores figures by benchmark name, sorts
 * the callbacks by their order number and passes each the stored results.
 */
#include "BenchSummary.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <vector>

// The benchmarks' main(): a QApplication on the offscreen platform (the delete
// benchmark works in a real window), the benchmarks, then the summary tables.

namespace {

// A function-local static, since printers register from static initialisers of other source files,
// whose order is unspecified; the list is built by whichever comes first.
std::vector<std::pair<int, std::function<void(const BenchResults&)>>>& printers() {
    static std::vector<std::pair<int, std::function<void(const BenchResults&)>>> all;
    return all;
}

class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Mean, deviation and the like share the run's name and would overwrite its figures.
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.str();
            // Repetitions report each run first, then their median, which stays.
            if (!median && m_medians.count(name)) continue;
            if (median) m_medians[name] = true;
            BenchFigures& figures = m_results[name];
            // The division undoes the run's own unit, giving seconds: 5 in microseconds becomes 5
            // / 1e6 * 1e3 = 0.005 ms.
            figures.ms =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            for (const auto& [key, counter] : run.counters) figures.counters[key] = counter.value;
        }
    }
    const BenchResults& results() const { return m_results; }

private:
    BenchResults m_results;
    std::map<std::string, bool> m_medians;
};

}  // namespace

SummaryPrinter::SummaryPrinter(int order, std::function<void(const BenchResults&)> print) {
    printers().emplace_back(order, std::move(print));
}

// The pointer leads into results and is valid only as long as that map is.
const BenchFigures* FindFigures(const BenchResults& results, const std::string& name) {
    const auto it = results.find(name);
    return it == results.end() ? nullptr : &it->second;
}

int main(int argc, char** argv) {
    // Qt reads this while QApplication is constructed, so it must be set first; a platform the
    // user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::sort(printers().begin(), printers().end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, print] : printers()) print(reporter.results());
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
