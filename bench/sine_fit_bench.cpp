#include <benchmark/benchmark.h>

#include "analysis/sine_fit.h"
#include "analysis/sweep_chart.h"
#include "console/dist1_range.h"

namespace vv {
namespace {

// The whole sweep: 247 models built and their three traced waves measured. The goal is at
// most 20 ms, so that --sweep answers at once and the live panel can make it on its first
// showing.
void BM_SineFitSweep(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sweepSineFit(kDist1Min, kDist1Max));
}
BENCHMARK(BM_SineFitSweep)->Unit(benchmark::kMillisecond);

// The sweep's chart as --sweep draws it.
void BM_SweepChartPicture(benchmark::State& state) {
  const SineFitSweep sweep = sweepSineFit(kDist1Min, kDist1Max);
  for (auto _ : state) benchmark::DoNotOptimize(sweepChartPicture(sweep));
}
BENCHMARK(BM_SweepChartPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vv
