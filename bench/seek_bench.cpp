// Seeking in a run: a step back, a turn of the crank by hand or the crank slider shows any
// frame at once (the goal: within one retrace, 16.7 ms at 60 Hz), and a drag at the pointer's
// full rate makes no hold longer than normal by more than one retrace.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "animation/run_history.h"
#include "bench/animation_fixture.h"

namespace vv {
namespace {

// A pointer that reports a move each millisecond: 1,000 Hz, as gaming mice do; 17 moves a
// retrace at 60 Hz.
constexpr int kMovesPerRetrace = 17;

// The history of the fixture's run, kept as the frame loop keeps it, up to where the run
// comes back to a turn start it has been at.
struct KeptRun {
  KeptRun() {
    while (history.repeatTurns() == 0) {
      history.keep(animation.screen, animation.loop);
      benchmark::DoNotOptimize(animation.runFrame());
    }
  }
  AnimationFixture animation;
  RunHistory history;
};

// From the request to the frame's picture ready to be shown: the screen put back to the start
// of the frame's turn, the turn's frames before it drawn again, and the frame up to its hold.
void BM_SeekToFrame(benchmark::State& state) {
  KeptRun run;
  const long frame = state.range(0);
  const HoldObserver stopAtHold = [](const Surface&, long) { return false; };
  for (auto _ : state) {
    run.history.restore(run.animation.screen, run.animation.loop, run.animation.model, frame);
    benchmark::DoNotOptimize(run.animation.runFrame(stopAtHold));
    benchmark::ClobberMemory();
  }
  state.counters["turns_kept"] = static_cast<double>(run.history.turnsKept());
  state.counters["kept_KiB"] = static_cast<double>(run.history.bytesKept()) / 1024.0;
}
// Frame 24 (the end of the first turn) draws the most frames of a seek; frame 100,000 lies
// long after the run repeats.
BENCHMARK(BM_SeekToFrame)
    ->Arg(2)
    ->Arg(24)
    ->Arg(1000)
    ->Arg(2543)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// A frame of a run that keeps its history as the frame loop does, before the run repeats (a
// turn's start kept every 24 frames), beside BM_WholeFrame's frame without it.
void BM_FrameKeepingHistory(benchmark::State& state) {
  AnimationFixture animation;
  RunHistory history;
  for (auto _ : state) {
    history.keep(animation.screen, animation.loop);
    benchmark::DoNotOptimize(animation.runFrame());
  }
  state.counters["turns_kept"] = static_cast<double>(history.turnsKept());
}
// 100 turns, all before the run repeats.
BENCHMARK(BM_FrameKeepingHistory)->Iterations(2400)->Unit(benchmark::kMicrosecond);

// A window whose user drags without pause: each wait for keys (the paused hold) brings a
// retrace's worth of the pointer's moves round the crank pin's circle, and each key poll (a
// running hold) the moves of a whole hold up and down with the crank centre. The time per
// iteration is one paused hold's seek, or one running hold's frame and restart.
class DraggingWindow : public HeadlessBackend {
 public:
  DraggingWindow(benchmark::State& state, const Model& model, bool crank)
      : state_(state), model_(model), crank_(crank) {}

  void pumpEvents(KeyQueue& keys) override {
    if (crank_) {
      // Polled only while running: a drag that lost its pause ends the benchmark.
      if (pressed_) keys.push(keys::kEscape);
      return;
    }
    if (!keepRunning()) {
      keys.push(keys::kEscape);
      return;
    }
    if (!pressed_) {
      keys.push(keys::pointerPress(model_.xCenterBig, model_.yCrankBig, keys::kMouseReach));
      pressed_ = true;
    }
    // A hold's moves, ending a pixel further each time up or down.
    ++moves_;
    const int y = model_.yPivotBig + 300 + (moves_ % 2 == 0 ? 30 : -30);
    for (int move = 0; move < kMovesPerRetrace * kNormalHoldRetraces; ++move)
      keys.push(keys::pointerMove(model_.xCenterBig, y + move % 3));
  }

  bool waitForKeys(const Surface&, KeyQueue& keys, std::optional<Caret>) override {
    if (!crank_ || !keepRunning()) {
      keys.push(keys::kEscape);
      return true;
    }
    const int cx = model_.xCenterBig, cy = model_.yCrankBig;
    // Paused at frame 2, its crank pin at step 2.
    if (!pressed_) {
      keys.push(
          keys::pointerPress(model_.tables.xCBig[2], model_.tables.yCBig[2], keys::kMouseReach));
      pressed_ = true;
    }
    // A retrace's moves, the last one half a turn on from the one before.
    ++moves_;
    for (int move = 1; move <= kMovesPerRetrace; ++move) {
      const int step = 1 + (moves_ * 12 + move) % kStepCount;
      keys.push(keys::pointerMove(cx + 2 * (model_.tables.xCBig[step] - cx),
                                  cy + 2 * (model_.tables.yCBig[step] - cy)));
    }
    return true;
  }

 private:
  // Whether the benchmark wants another iteration; once it said no, never asked again.
  bool keepRunning() {
    done_ = done_ || !state_.KeepRunning();
    return !done_;
  }

  benchmark::State& state_;
  bool done_ = false;
  const Model& model_;
  bool crank_;
  bool pressed_ = false;
  long moves_ = 0;
};

// Paused in the run's first turn, the crank pin dragged round at the pointer's full rate:
// each retrace's moves count together and show one frame.
void BM_CrankDragPerRetrace(benchmark::State& state) {
  AnimationFixture animation;
  DraggingWindow window(state, animation.model, true);
  animation.keys.push(Key{' '});
  FrameLoopOptions options;
  benchmark::DoNotOptimize(
      runFrameLoop(animation.screen, animation.keys, window, animation.model, options));
}
BENCHMARK(BM_CrankDragPerRetrace)->Unit(benchmark::kMillisecond);

// Running, the crank centre dragged at the pointer's full rate: each hold's moves count
// together and start the run again once. Beside a normal hold of 11 retraces (183 ms), the
// cost is what the frame and the restart take together.
void BM_Dist1DragPerHold(benchmark::State& state) {
  AnimationFixture animation;
  DraggingWindow window(state, animation.model, false);
  FrameLoopOptions options;
  benchmark::DoNotOptimize(
      runFrameLoop(animation.screen, animation.keys, window, animation.model, options));
}
BENCHMARK(BM_Dist1DragPerHold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vv
