#include <benchmark/benchmark.h>

#include <cstdint>

#include "animation/fresh_start.h"
#include "bench/animation_fixture.h"

namespace vv {
namespace {

// From a Dist1 key to the new run's first picture ready to be shown, on a 1920 x 1080
// window: the window cleared, the prompt, the model, the start-up drawing and the first
// frame up to its hold. It must fit well within one hold (183 ms at 60 Hz; the goal is
// 200 ms with presenting).
void BM_RestartToFirstHold(benchmark::State& state) {
  AnimationFixture animation;
  for (int frame = 0; frame < 30; ++frame) benchmark::DoNotOptimize(animation.runFrame());
  std::int32_t Dist1 = 100;
  const HoldObserver stopAtHold = [](const Surface&, long) { return false; };
  for (auto _ : state) {
    Dist1 = Dist1 == 100 ? 101 : 100;  // Up and Down in turn
    auto model = startAgain(animation.screen, animation.keys, animation.backend,
                            RestartRequest{Dist1, false}, animation.model.ovalAspect);
    FrameLoopState fresh;
    fresh.Dist1 = Dist1;
    prepareFirstFrame(animation.screen, fresh);
    benchmark::DoNotOptimize(
        runFrame(animation.screen, animation.keys, animation.backend, *model, fresh, stopAtHold));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RestartToFirstHold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vv
