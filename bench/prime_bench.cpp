// The prime checker's worst inputs: the largest prime below its limit, and a
// product of two primes near the square root. A small prime for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "calculators/functions/primes.h"
#include "calculators/registry.h"
#include "calculators/run.h"

namespace kolvanti {
namespace {

const char* const kNumbers[] = {"131", "1999999999999943", "1999998698608829"};

// One press of the page's button, message text included.
void BM_PrimeCheck(benchmark::State& state)
{
    const Calculator* page = FindCalculator("frmFunktiot.cmdAlkuluku");
    Inputs in;
    in.fields["txtAlkuluku"] = kNumbers[state.range(0)];
    state.SetLabel(kNumbers[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCalculator(*page, in));
}
BENCHMARK(BM_PrimeCheck)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_SmallestPrimeFactor(benchmark::State& state)
{
    const std::uint64_t n = std::stoull(kNumbers[state.range(0)]);
    state.SetLabel(kNumbers[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(functions::SmallestPrimeFactor(n));
}
BENCHMARK(BM_SmallestPrimeFactor)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kolvanti
