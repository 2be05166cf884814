#pragma once

#include <functional>
#include <map>
#include <string>

// What each benchmark measured in this run: its median real time over the
// repetitions (or its one run's), and its counters.
struct BenchFigures {
    double ms = 0;
    std::map<std::string, double> counters;
};
using BenchResults = std::map<std::string, BenchFigures>;

// A table printed after all benchmarks ran, from the figures of the same run
// (ratios to floors and peers). Register one from a static initialiser.
struct SummaryPrinter {
    SummaryPrinter(int order, std::function<void(const BenchResults&)> print);
};

// Looks a benchmark up by its full name; null when it did not run.
const BenchFigures* FindFigures(const BenchResults& results, const std::string& name);
