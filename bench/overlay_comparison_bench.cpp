#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <span>

#include "animation/run_layers.h"
#include "bench/animation_fixture.h"
#include "console/headless_backend.h"
#include "display/overlay.h"
#include "display/presenter.h"
#include "model/build_model.h"

namespace vv {
namespace {

// The window's work on a 1920 x 1080 picture when the o key shows the overlay comparison, in
// each retrace of its marks' move (the slowest of them), when a restart makes it follow a new
// Dist1, and when o or Escape hides it: the views draw the panel and the marks' layer, the
// overlay the picture to present with them, the presenter finds what changed. A retrace is 16.7
// ms at 60 Hz; for no hold to grow by more than one, each must stay well within one, and the
// move's, which comes every retrace for a second, within a small part of one. Timed: the
// slowest; counters: each, in milliseconds.
void BM_OverlayComparisonInAHold(benchmark::State& state) {
  AnimationFixture animation;
  for (int frame = 0; frame < 24; ++frame) benchmark::DoNotOptimize(animation.runFrame());
  const Surface& frame = animation.screen.surface;
  const std::uint64_t afterTheHint = Overlay::kHintMs;
  double show = 0, move = 0, follow = 0, hide = 0;
  const Model models[] = {buildModel(100, 0.0), buildModel(101, 0.0)};
  for (auto _ : state) {
    LayingWindow window;
    Overlay& overlay = window.overlay;
    RunLayers layers(frame.width(), frame.height());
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
    const LayersShown overlayOnly{.overlay = true};
    show = presentedMs([&] { layers.show(window, models[0], overlayOnly); });
    move = 0;
    while (layers.moving()) move = std::max(move, presentedMs([&] { layers.advance(window); }));
    follow = presentedMs([&] { layers.show(window, models[1], overlayOnly, false); });
    hide = presentedMs([&] { layers.show(window, models[1], {}); });
    state.SetIterationTime(std::max({show, move, follow, hide}) / 1000.0);
  }
  state.counters["show_ms"] = show;
  state.counters["move_ms"] = move;
  state.counters["follow_ms"] = follow;
  state.counters["hide_ms"] = hide;
}
BENCHMARK(BM_OverlayComparisonInAHold)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vv
