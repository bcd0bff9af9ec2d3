// What a window sends per frame: the frame compared with the picture shown before it, and
// the area of the changed tiles that then go through the palette to the window system.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/animation_fixture.h"
#include "display/shown_picture.h"

namespace vv {
namespace {

// Frames of the 1920 x 1080 animation at Dist1 = 100, each compared during its hold with the
// picture of the hold before, as the window does. Timed: the comparison alone. Counters: the
// changed tiles' pixels and rectangles per frame.
void BM_ChangedTilesPerHold(benchmark::State& state) {
  AnimationFixture animation;
  // A crank turn first, so that what is measured is the steady animation.
  for (int frame = 0; frame < 24; ++frame) benchmark::DoNotOptimize(animation.runFrame());
  ShownPicture shown(1920, 1080);
  shown.takeAll(animation.screen.surface);
  double pixels = 0;
  double rects = 0;
  const HoldObserver compare = [&](const Surface& surface, long /*frame*/) {
    const auto start = std::chrono::steady_clock::now();
    const auto changes = shown.takeChanges(surface);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    for (const PixelRect& r : changes) pixels += static_cast<double>(r.width) * r.height;
    rects += static_cast<double>(changes.size());
    return true;
  };
  for (auto _ : state) {
    benchmark::DoNotOptimize(animation.runFrame(compare));
  }
  state.counters["tile_pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
  state.counters["rects"] = benchmark::Counter(rects, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChangedTilesPerHold)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vv
