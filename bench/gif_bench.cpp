#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "animation/frame_loop.h"
#include "app/startup.h"
#include "console/headless_backend.h"
#include "encode/gif_encoder.h"
#include "export/gif_writer.h"
#include "model/build_model.h"
#include "raster/palette.h"
#include "scene/initial_traces.h"

extern char** environ;

namespace vv {
namespace {

// One crank turn as the program records it by default: 24 frames of a 1920x1080 run with
// Dist1 = 100, from the first frame. Ours renders and encodes them; gifsicle -O3 optimises a
// GIF of the same frames. Both report their file's bytes, and CPU seconds as their time (the
// process's own for ours, the child's for gifsicle), which other load on the machine disturbs
// less than the wall clock. bench/gif_vs_gifsicle.sh installs gifsicle and runs both.

constexpr long kOneTurn = 24;
constexpr std::int32_t kDist1 = 100;

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::filesystem::path benchFile(const char* name) {
  return std::filesystem::temp_directory_path() / name;
}

// Renders the turn, handing each frame to `onFrame` as the program hands it to its recorder.
void renderOneTurn(const std::function<void(const Surface&)>& onFrame) {
  const DesktopMode desktop = HeadlessBackend::kDefaultDesktop;
  Screen screen(desktop.width, desktop.height);
  KeyQueue keys;
  HeadlessBackend backend(desktop);
  const Model model = buildModel(kDist1, ovalAspectFor(desktop.width, desktop.height));
  drawInitialTraces(screen.surface, model);
  FrameLoopState state;
  prepareFirstFrame(screen, state);
  const HoldObserver record = [&](const Surface& surface, long) {
    onFrame(surface);
    return true;
  };
  while (state.frameNumber < kOneTurn) (void)runFrame(screen, keys, backend, model, state, record);
}

// Renders the turn and records it to `target` as the program does; an error message or
// nothing.
Result<> recordOneTurn(const std::filesystem::path& target) {
  const DesktopMode desktop = HeadlessBackend::kDefaultDesktop;
  auto opened = GifRecorder::open(target, desktop.width, desktop.height, defaultPalette());
  if (!opened) return opened.failure();
  auto& recorder = *opened;
  Result<> added;
  renderOneTurn([&](const Surface& surface) {
    if (added) added = recorder.addFrame(surface);
  });
  if (!added) return added;
  return recorder.finish();
}

void BM_OneTurnGifOurs(benchmark::State& state) {
  const std::filesystem::path target = benchFile("vv_bench_ours.gif");
  for (auto _ : state) {
    const double start = processCpuSeconds();
    if (auto recorded = recordOneTurn(target); !recorded) {
      state.SkipWithError(recorded.failure().message.c_str());
      return;
    }
    state.SetIterationTime(processCpuSeconds() - start);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
  std::filesystem::remove(target);
}
BENCHMARK(BM_OneTurnGifOurs)->UseManualTime()->Unit(benchmark::kMillisecond);

// The memory the encoder holds until the recording ends, once every frame is in: the
// compressed images with their bookkeeping, against the bytes of the file they make and of
// one frame (which it keeps too, as the frame to compare the next one with).
void BM_OneTurnGifHeldMemory(benchmark::State& state) {
  const DesktopMode desktop = HeadlessBackend::kDefaultDesktop;
  for (auto _ : state) {
    GifEncoder encoder(desktop.width, desktop.height, defaultPalette(), 18);
    renderOneTurn([&](const Surface& surface) { encoder.addFrame(surface); });
    const auto held = static_cast<double>(encoder.heldBytes());
    std::vector<std::uint8_t> file;
    while (encoder.writeNextPart(file)) {
    }
    state.counters["held"] = held;
    state.counters["file"] = static_cast<double>(file.size());
    state.counters["frame"] = static_cast<double>(desktop.width) * desktop.height;
    state.counters["held/file"] = held / static_cast<double>(file.size());
  }
}
BENCHMARK(BM_OneTurnGifHeldMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// Runs gifsicle -O3 on `input`; the child's CPU seconds, or a negative value when it could
// not run or failed.
double gifsicleCpuSeconds(const std::filesystem::path& input, const std::filesystem::path& output) {
  std::string in = input.string();
  std::string out = output.string();
  char program[] = "gifsicle";
  char level[] = "-O3";
  char dashO[] = "-o";
  char* argv[] = {program, level, in.data(), dashO, out.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  auto seconds = [](timeval t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_OneTurnGifGifsicleO3(benchmark::State& state) {
  const std::filesystem::path input = benchFile("vv_bench_gifsicle_in.gif");
  const std::filesystem::path output = benchFile("vv_bench_gifsicle_out.gif");
  if (auto recorded = recordOneTurn(input); !recorded) {
    state.SkipWithError(recorded.failure().message.c_str());
    return;
  }
  for (auto _ : state) {
    const double seconds = gifsicleCpuSeconds(input, output);
    if (seconds < 0) {
      state.SkipWithError("gifsicle -O3 did not run: install gifsicle (bench/gif_vs_gifsicle.sh)");
      break;
    }
    state.SetIterationTime(seconds);
  }
  if (std::filesystem::exists(output)) {
    const auto ours = static_cast<double>(std::filesystem::file_size(input));
    const auto theirs = static_cast<double>(std::filesystem::file_size(output));
    state.counters["bytes"] = theirs;
    state.counters["ours/gifsicle"] = ours / theirs;
  }
  std::filesystem::remove(input);
  std::filesystem::remove(output);
}
BENCHMARK(BM_OneTurnGifGifsicleO3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vv
