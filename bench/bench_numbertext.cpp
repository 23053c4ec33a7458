/*
 * Times FormWaehrC on a number that grows by 0.37 each run, and AusleseC on one fixed text with
 * German separators.
 */
#include <benchmark/benchmark.h>

#include "state/Util.h"

static void BM_FormWaehrC(benchmark::State& state)
{
    double x = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::FormWaehrC(x));
        x += 0.37;
    }
}
BENCHMARK(BM_FormWaehrC);

static void BM_AusleseC(benchmark::State& state)
{
    const QString text = QStringLiteral("1.234.567,89");
    for (auto _ : state)
        benchmark::DoNotOptimize(Util::AusleseC(text));
}
BENCHMARK(BM_AusleseC);
