// How long one press of a calculate button takes without the window, and the
// number services it leans on.
#include <benchmark/benchmark.h>

#include "calculators/registry.h"
#include "calculators/run.h"

namespace kolvanti {
namespace {

void BM_ReadNumber(benchmark::State& state)
{
    const NumberFormat format{","};
    for (auto _ : state) benchmark::DoNotOptimize(ReadNumber("  -12345,6789E-3 ", format));
}
BENCHMARK(BM_ReadNumber);

// An answer as it is shown: an inexact one from its double, an exact one from its rational.
void BM_RoundAndDisplay(benchmark::State& state)
{
    const NumberFormat format{","};
    const Real inexact = Sqrt(Real(17.78));
    for (auto _ : state) benchmark::DoNotOptimize(DisplayNumber(RoundDecimals(inexact, 10), format));
}
BENCHMARK(BM_RoundAndDisplay);

void BM_RoundAndDisplayExact(benchmark::State& state)
{
    const NumberFormat format{","};
    const Real exact = ReadNumber("12345,6789", format) / 7;
    for (auto _ : state) benchmark::DoNotOptimize(DisplayNumber(RoundDecimals(exact, 10), format));
}
BENCHMARK(BM_RoundAndDisplayExact);

// Every registered calculator with ordinary inputs ("3", "4", "5", ...).
void BM_EveryCalculator(benchmark::State& state)
{
    std::vector<std::pair<const Calculator*, Inputs>> runs;
    for (const Calculator& calculator : Registry()) {
        Inputs in;
        int v = 3;
        for (const FieldInfo& f : calculator.inputs) in.fields[f.name] = std::to_string(v++);
        runs.emplace_back(&calculator, in);
    }
    for (auto _ : state) {
        for (const auto& [calculator, in] : runs) benchmark::DoNotOptimize(RunCalculator(*calculator, in));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(runs.size()));
}
BENCHMARK(BM_EveryCalculator);

}  // namespace
}  // namespace kolvanti
