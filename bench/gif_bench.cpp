#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/frame_loop.h"
#include "app/startup.h"
#include "export/gif_writer.h"
#include "model/build_model.h"
#include "platform/headless_backend.h"
#include "raster/palette.h"
#include "scene/initial_traces.h"

namespace vv {
namespace {

// The pictures of `count` frames of a 1920x1080 run with Dist1 = 40, as each stands
// during its hold: what a recording of that run receives.
std::vector<Surface> composedFrames(int count) {
  const DesktopMode desktop = HeadlessBackend::kDefaultDesktop;
  Screen screen(desktop.width, desktop.height);
  KeyQueue keys;
  HeadlessBackend backend(desktop);
  const Model model = buildModel(40, ovalAspectFor(desktop.width, desktop.height));
  drawInitialTraces(screen.surface, model);
  FrameLoopState state;
  prepareFirstFrame(screen, state);
  std::vector<Surface> frames;
  const HoldObserver keep = [&](const Surface& surface, long) { frames.push_back(surface); };
  while (static_cast<int>(frames.size()) < count) {
    (void)runFrame(screen, keys, backend, model, state, keep);
  }
  return frames;
}

// Records two full crank turns; reports the file size and the time per frame.
void BM_RecordComposedFrames(benchmark::State& benchState) {
  const std::vector<Surface> frames = composedFrames(48);
  const std::filesystem::path target = std::filesystem::temp_directory_path() / "vv_gif_bench.gif";
  for (auto _ : benchState) {
    auto opened =
        GifRecorder::open(target, frames[0].width(), frames[0].height(), defaultPalette());
    if (auto* message = std::get_if<std::string>(&opened)) {
      benchState.SkipWithError(message->c_str());
      return;
    }
    auto& recorder = std::get<GifRecorder>(opened);
    for (const Surface& frame : frames) benchmark::DoNotOptimize(recorder.addFrame(frame));
    benchmark::DoNotOptimize(recorder.finish());
  }
  benchState.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
  benchState.counters["frames"] = benchmark::Counter(
      static_cast<double>(frames.size()) * benchState.iterations(), benchmark::Counter::kIsRate);
  std::filesystem::remove(target);
}
BENCHMARK(BM_RecordComposedFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vv
