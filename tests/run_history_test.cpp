// What a seek shows: the run's history puts the screen and the counters where the run stood
// at the start of any frame, so the frame drawn next is that frame of a fresh run, before the
// run repeats and long after it.
#include "animation/run_history.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "animation/steady_loop_frames.h"
#include "app/startup.h"
#include "console/headless_backend.h"
#include "model/build_model.h"
#include "tests/frame_digest.h"

namespace vv {
namespace {

struct RunFixture {
  RunFixture(std::int32_t Dist1, int width, int height)
      : model(buildModel(Dist1, ovalAspectFor(width, height))),
        start(screenWithDist1Given(model, width, height)) {}

  // The digest of the picture held in the next frame drawn on `screen` from `state`.
  std::uint64_t nextHeld(Screen& screen, FrameLoopState& state) {
    std::uint64_t held = 0;
    const HoldObserver keep = [&](const Surface& surface, long) {
      held = digest::pictureDigest(surface);
      return true;
    };
    (void)runFrame(screen, keys, backend, model, state, keep);
    return held;
  }

  const Model model;
  const Screen start;
  KeyQueue keys;
  HeadlessBackend backend;
};

TEST(RunHistory, ARestoredFrameIsThatFrameOfAFreshRunBeforeAndAfterTheRunRepeats) {
  RunFixture run(100, 800, 600);
  // A fresh run, its history kept as the frame loop keeps it, until it has repeated for a
  // while: held[n] is frame n's picture.
  Screen screen = run.start;
  FrameLoopState state;
  prepareFirstFrame(screen, state);
  RunHistory history;
  std::vector<std::uint64_t> held{0};
  long repeatsAt = 0;
  while (repeatsAt == 0 || state.frameOfRun() < repeatsAt + 3 * kStepCount) {
    history.keep(screen, state);
    if (repeatsAt == 0 && history.repeatTurns() != 0) repeatsAt = state.frameOfRun();
    held.push_back(run.nextHeld(screen, state));
    ASSERT_LT(state.frameOfRun(), 6000) << "the run never came back to a turn start";
  }
  // The counters come round in 2520 frames, 105 turns.
  EXPECT_EQ(history.repeatTurns() % 105, 0);
  EXPECT_EQ(static_cast<long>(history.turnsKept()), repeatsAt / kStepCount);
  EXPECT_LT(history.bytesKept(), history.turnsKept() * 800 * 600 / 20)
      << "the kept screens take a twentieth of their size at most";

  const long last = static_cast<long>(held.size()) - 2;
  for (const long frame : {1L, 2L, 24L, 25L, 26L, 47L, 1000L, repeatsAt - 1, repeatsAt,
                           repeatsAt + 1, repeatsAt + 30, last}) {
    Screen seeked = run.start;  // whatever the screen held before
    FrameLoopState at;
    at.frameNumber = 12345;  // the frame loop's count goes on
    history.restore(seeked, at, run.model, frame);
    EXPECT_EQ(at.frameOfRun(), frame - 1);
    EXPECT_EQ(run.nextHeld(seeked, at), held[static_cast<std::size_t>(frame)]) << frame;
    EXPECT_EQ(run.nextHeld(seeked, at), held[static_cast<std::size_t>(frame) + 1])
        << "the run goes on from frame " << frame;
    EXPECT_EQ(at.frameNumber, 12347);
  }
}

}  // namespace
}  // namespace vv
