// Amount arithmetic stays integer arithmetic: summing a long column of
// amounts must cost about what summing integers costs.
#include "platform/money/currency.h"

#include <benchmark/benchmark.h>
#include <vector>

static void BM_SumCurrency(benchmark::State& state)
{
    std::vector<lavrix::Currency> values;
    for (int i = 0; i < 100000; ++i) values.push_back(lavrix::Currency::fromRaw(i * 137 % 99991));
    for (auto _ : state) {
        lavrix::Currency total;
        for (const auto& v : values) total += v;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_SumCurrency);

// The floor: the same raw values summed as plain 64-bit integers.
static void BM_Piso_SumCurrency(benchmark::State& state)
{
    std::vector<qint64> values;
    for (int i = 0; i < 100000; ++i) values.push_back(i * 137 % 99991);
    for (auto _ : state) {
        qint64 total = 0;
        for (const qint64 v : values) total += v;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Piso_SumCurrency);

static void BM_ParseCurrency(benchmark::State& state)
{
    const QString text = QStringLiteral("123456.7891");
    for (auto _ : state) benchmark::DoNotOptimize(lavrix::Currency::parse(text));
}
BENCHMARK(BM_ParseCurrency);

BENCHMARK_MAIN();
