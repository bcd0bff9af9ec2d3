#include <benchmark/benchmark.h>

#include "app/frame_loop.h"
#include "app/startup.h"
#include "console/key_queue.h"
#include "console/screen.h"
#include "model/build_model.h"
#include "platform/headless_backend.h"
#include "scene/initial_traces.h"

namespace vv {
namespace {

// One whole frame of the composition on a 1920 x 1080 window, Dist1 = 100. The headless
// backend returns from every retrace at once, so the hold costs nothing and what is timed is
// the drawing of a frame plus its key poll. Frames run on from step to step, over one
// another, as in the program.
void BM_WholeFrame(benchmark::State& state) {
  Screen screen(1920, 1080);
  KeyQueue keys;
  HeadlessBackend backend;
  const Model model = buildModel(100, ovalAspectFor(1920, 1080));
  drawInitialTraces(screen.surface, model);
  FrameLoopState loop;
  prepareFirstFrame(screen, loop);
  for (auto _ : state) {
    benchmark::DoNotOptimize(runFrame(screen, keys, backend, model, loop));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vv
