#include <benchmark/benchmark.h>

// The one main of the benchmark executable; every bench/*.cpp only registers.
BENCHMARK_MAIN();
