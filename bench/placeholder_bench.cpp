/*
 * Times an empty loop: the figure is the benchmark loop's own overhead.
 */
#include <benchmark/benchmark.h>
static void noop(benchmark::State& s) { for (auto _ : s) {} }
BENCHMARK(noop);
