// A long headless run without the hold: the time per frame and the resident memory after
// frame 1,000 and after the last frame, which must stay equal (nothing may grow per frame).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/animation_fixture.h"

namespace {

// Resident set size of this process in MiB, from /proc/self/status.
double residentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib / 1024.0;
    }
    std::getline(status, key);
  }
  return 0;
}

void BM_SoakRun(benchmark::State& state) {
  const long frames = state.range(0);
  double afterThousand = 0;
  double atEnd = 0;
  for (auto _ : state) {
    vv::AnimationFixture animation;
    for (long n = 1; n <= frames; ++n) {
      if (animation.runFrame() != vv::FrameLoopEnd::kGoOn) break;
      if (n == 1000) afterThousand = residentMiB();
    }
    atEnd = residentMiB();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["ms_per_frame"] = benchmark::Counter(
      static_cast<double>(frames) / 1000.0,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["rss_MiB_after_1000"] = afterThousand;
  state.counters["rss_MiB_at_end"] = atEnd;
}
BENCHMARK(BM_SoakRun)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

// Keys held down through a long run, as key repeats arrive (about 30 a second, six per
// hold): Up and Down by turns, each hold starting the run again, and the pace keys. The
// memory after 1,000 holds and at the end must stay equal.
void BM_SoakHeldKeys(benchmark::State& state) {
  const long frames = state.range(0);
  double afterThousand = 0;
  double atEnd = 0;
  for (auto _ : state) {
    vv::FrameLoopOptions options;
    options.maxFrames = frames;
    vv::AnimationFixture animation;
    options.onHold = [&](const vv::Surface&, long frame) {
      const vv::Key key = frame % 3 == 0          ? vv::Key{']'}
                          : (frame / 50) % 2 == 0 ? vv::keys::kUp
                                                  : vv::keys::kDown;
      for (int repeat = 0; repeat < 6; ++repeat) animation.keys.push(key);
      if (frame == 1000) afterThousand = residentMiB();
      return true;
    };
    benchmark::DoNotOptimize(vv::runFrameLoop(animation.screen, animation.keys, animation.backend,
                                              animation.model, options));
    atEnd = residentMiB();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["rss_MiB_after_1000"] = afterThousand;
  state.counters["rss_MiB_at_end"] = atEnd;
}
BENCHMARK(BM_SoakHeldKeys)->Arg(20000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
