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
      if (animation.runFrame() != vv::LoopEnd::kGoOn) break;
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

}  // namespace
