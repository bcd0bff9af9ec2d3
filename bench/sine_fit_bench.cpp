#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <span>

#include "analysis/sine_fit.h"
#include "analysis/sweep_chart.h"
#include "animation/sine_fit_view.h"
#include "bench/animation_fixture.h"
#include "console/dist1_range.h"
#include "console/headless_backend.h"
#include "display/overlay.h"
#include "display/presenter.h"
#include "model/build_model.h"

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

// The window's work in a hold on a 1920 x 1080 picture when the a key shows the sine fit (the
// sweep measured then, the first time), when a restart makes it follow a new Dist1, and when
// a or Escape hides it: the view draws the panel and the fitted sine's layer, the overlay the
// picture to present with it, and the presenter finds what changed. A hold is 11 retraces of 16.7
// ms at 60 Hz, with the picture presented at its first; for no hold to grow by more than one
// retrace each of these must stay well within one. Timed: the slowest of the three;
// counters: each, in milliseconds.
void BM_SineFitPanelInAHold(benchmark::State& state) {
  AnimationFixture animation;
  for (int frame = 0; frame < 24; ++frame) benchmark::DoNotOptimize(animation.runFrame());
  const Surface& frame = animation.screen.surface;
  const std::uint64_t afterTheHint = Overlay::kHintMs;
  double show = 0, follow = 0, hide = 0;
  const Model models[] = {buildModel(100, 0.0), buildModel(101, 0.0)};
  for (auto _ : state) {
    // As in every window: the first hint showed over the first frames, and went.
    LayingWindow window;
    Overlay& overlay = window.overlay;
    SineFitView view(frame.width(), frame.height());
    overlay.animationStarted(0);
    Presenter presenter(frame.width(), frame.height());
    const auto present = [&](std::uint64_t nowMs) {
      const Surface& picture = overlay.pictureOf(frame);
      benchmark::DoNotOptimize(presenter.present(picture, std::nullopt, overlay.panelsAt(nowMs)));
    };
    present(0);
    present(afterTheHint);
    const auto presentedMs = [&](const std::function<void()>& change) {
      const auto start = std::chrono::steady_clock::now();
      change();
      present(afterTheHint);
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
          .count();
    };
    show = presentedMs([&] { view.show(window, models[0]); });
    follow = presentedMs([&] { view.show(window, models[1]); });
    hide = presentedMs([&] { view.hide(window); });
    state.SetIterationTime(std::max({show, follow, hide}) / 1000.0);
  }
  state.counters["show_ms"] = show;
  state.counters["follow_ms"] = follow;
  state.counters["hide_ms"] = hide;
}
BENCHMARK(BM_SineFitPanelInAHold)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vv
