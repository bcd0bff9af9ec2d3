#include <benchmark/benchmark.h>

#include "bench/animation_fixture.h"

namespace vv {
namespace {

// One whole frame of the composition: the drawing of a frame plus its key poll.
void BM_WholeFrame(benchmark::State& state) {
  AnimationFixture animation;
  for (auto _ : state) {
    benchmark::DoNotOptimize(animation.runFrame());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vv
