#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "animation/steady_loop_frames.h"
#include "app/startup.h"
#include "app/steady_loop_keeper.h"
#include "bench/animation_fixture.h"
#include "export/pictures_folder.h"
#include "model/build_model.h"
#include "native/steady_loop_file.h"
#include "native/steady_loop_thread.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary directory, removed again afterwards.
struct ScratchFolder {
  ScratchFolder() { fs::create_directories(path); }
  ~ScratchFolder() { fs::remove_all(path); }
  const fs::path path = fs::temp_directory_path() / ("vv-loop-bench-" + std::to_string(::getpid()));
};

// What the r key costs on a 1920 x 1080 window at Dist1 = 100: the search for the steady loop,
// its 168 frames rendered again and encoded, and the GIF written (each one a new file).
void BM_KeepLoopGif(benchmark::State& state) {
  const ScratchFolder folder;
  const Model model = buildModel(100, ovalAspectFor(1920, 1080));
  for (auto _ : state) {
    const auto saved = saveSteadyLoopGif(model, 1920, 1080, folder.path);
    if (!saved) {
      state.SkipWithError(saved.failure().message.c_str());
      break;
    }
    state.counters["gif_bytes"] = static_cast<double>(fs::file_size(*saved));
    fs::remove(*saved);
  }
}
BENCHMARK(BM_KeepLoopGif)->Unit(benchmark::kSecond);

// The frames of the animation while the loop is made beside it, against the same frames
// alone: the longest frame (drawing and key poll; a hold's retraces are not waited for here)
// says how much a hold can grow while the loop's thread runs. Both in milliseconds.
void BM_LongestFrameWhileTheLoopIsMade(benchmark::State& state) {
  const ScratchFolder folder;
  ::setenv("XDG_PICTURES_DIR", folder.path.c_str(), 1);
  std::ostringstream notes;
  const Messages messages{notes, "va_vazuv"};
  const auto longestFrameMs = [](AnimationFixture& animation, long frames) {
    double longest = 0;
    for (long frame = 0; frame < frames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(animation.runFrame());
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      longest = std::max(longest, took.count());
    }
    return longest;
  };
  for (auto _ : state) {
    AnimationFixture animation;
    const double alone = longestFrameMs(animation, 100);
    SteadyLoopKeeper loops(
        [](const Model& model) {
          return startSteadyLoopThread(model, 1920, 1080, picturesFolder());
        },
        messages);
    loops.makeLoop(animation.model);
    double besideTheLoop = 0;
    long frames = 0;
    while (loops.loopStatus() == "making the loop") {
      besideTheLoop = std::max(besideTheLoop, longestFrameMs(animation, 1));
      ++frames;
    }
    state.counters["longest_frame_alone_ms"] = alone;
    state.counters["longest_frame_beside_loop_ms"] = besideTheLoop;
    state.counters["frames_while_made"] = static_cast<double>(frames);
  }
  ::unsetenv("XDG_PICTURES_DIR");
}
BENCHMARK(BM_LongestFrameWhileTheLoopIsMade)->Unit(benchmark::kSecond)->Iterations(1);

// How long Escape waits for the loop the r key is making on a 1920 x 1080 window at
// Dist1 = 100 when it comes during the search for the steady loop (the argument's
// milliseconds after r, early, midway and late in it): the time the loop's job takes to stop,
// beside the whole search's time. A search that heeds the stop ends within a frame; one that does
// not makes Escape wait it out.
void BM_EscapeDuringTheLoopSearch(benchmark::State& state) {
  const ScratchFolder folder;
  const Model model = buildModel(100, ovalAspectFor(1920, 1080));
  const Screen start = screenWithDist1Given(model, 1920, 1080);
  double searchMs = 0;
  {
    const auto began = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(findSteadyLoop(start, model, kLoopSearchFrames));
    searchMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  }
  double longestWaitMs = 0;
  for (auto _ : state) {
    const auto job = startSteadyLoopThread(model, 1920, 1080, folder.path);
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    const auto escape = std::chrono::steady_clock::now();
    job->stop();
    const std::chrono::duration<double, std::milli> waited =
        std::chrono::steady_clock::now() - escape;
    state.SetIterationTime(waited.count() / 1000);
    longestWaitMs = std::max(longestWaitMs, waited.count());
    if (job->outcome()) state.SkipWithError("the loop was complete before Escape");
  }
  state.counters["longest_wait_ms"] = longestWaitMs;
  state.counters["whole_search_ms"] = searchMs;
}
BENCHMARK(BM_EscapeDuringTheLoopSearch)
    ->Arg(20)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace vv
