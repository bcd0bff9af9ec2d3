#include "animation/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "animation/parameter_input.h"
#include "console/headless_backend.h"
#include "console/key_queue.h"
#include "model/build_model.h"
#include "scene/initial_traces.h"
#include "scene/running_lamp.h"
#include "tests/frame_digest.h"
#include "tests/recording_window.h"

namespace vv {
namespace {

constexpr double kOvalAspect1920x1080 = 1.0000000074505806;

struct Expected {
  long frame;
  std::int32_t stepIndex, traceRow, waveTime, cycleColour, lampPos;
};

void expectState(const FrameState& f, const Expected& e) {
  EXPECT_EQ(f.stepIndex, e.stepIndex) << "frame " << e.frame;
  EXPECT_EQ(f.traceRow, e.traceRow) << "frame " << e.frame;
  EXPECT_EQ(f.waveTime, e.waveTime) << "frame " << e.frame;
  EXPECT_EQ(f.cycleColour, e.cycleColour) << "frame " << e.frame;
  EXPECT_EQ(f.lampPos, e.lampPos) << "frame " << e.frame;
}

// The counters during frame n, as the counter update at the end of each frame leaves them
// for the next: periods of 24 frames for the step, 7 for the colour and 45
// for the lamp.
TEST(FrameLoopTest, CountersFollowTheFrameNumber) {
  const std::vector<Expected> listed{
      {1, 1, 0, 0, 1, 0},         {24, 24, 276, 115, 5, 230}, {25, 1, 0, 0, 7, 240},
      {45, 21, 240, 100, 5, 440}, {46, 22, 252, 105, 7, 0},
  };
  Screen screen(640, 640);  // room for the axis
  FrameLoopState state;
  prepareFirstFrame(screen, state);
  auto next = listed.begin();
  for (long n = 1; n <= 24 * 7 * 45; ++n) {
    const std::int32_t k = static_cast<std::int32_t>(n - 1);
    expectState(state.frame,
                {n, k % 24 + 1, 12 * (k % 24), 5 * (k % 24), 1 + 2 * (k % 7), 10 * (k % 45)});
    if (next != listed.end() && next->frame == n) expectState(state.frame, *next++);
    advanceFrame(state.frame);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(next, listed.end());
}

// The lamp pixels of a fresh 16:9 window: each lamp is the three pixels x - 1 .. x + 1 of its
// row in 89 inside a ring of 15 (radius 2 with the default aspect 0.75).
TEST(FrameLoopTest, RunningLampMovesDownAndBendsLeftAtTheEnd) {
  struct Case {
    std::int32_t lampPos;
    std::vector<std::pair<int, int>> centres;
    std::int32_t nextLampPos;
  };
  const std::vector<Case> cases{
      {0, {{622, 130}}, 10},
      {440, {{622, 570}, {620, 580}, {615, 590}, {610, 600}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lampPos " << c.lampPos);
    Screen screen(1920, 1080);
    FrameState frame;
    frame.lampPos = c.lampPos;
    drawRunningLamp(screen, frame);
    advanceFrame(frame);
    EXPECT_EQ(frame.lampPos, c.nextLampPos);
    std::set<std::pair<int, int>> expectedFill, fill;
    for (const auto& [x, y] : c.centres) {
      for (int dx = -1; dx <= 1; ++dx) expectedFill.insert({x + dx, y});
    }
    int ring = 0;
    for (int y = 0; y < 1080; ++y) {
      for (int x = 0; x < 1920; ++x) {
        const ColourIndex p = screen.surface.at(x, y);
        if (p == 89) fill.insert({x, y});
        ring += p == 15;
      }
    }
    EXPECT_EQ(fill, expectedFill);
    EXPECT_EQ(ring, 8 * static_cast<int>(c.centres.size()));
  }
}

struct LoopRun {
  FrameLoopEnd end;
  std::vector<long> heldFrames;
  std::vector<std::uint64_t> heldPictures;
  int retraces;
  std::size_t keysLeft;
};

LoopRun runWithKeys(const std::vector<Key>& keys, long maxFrames) {
  Screen screen(1920, 1080);
  KeyQueue queue;
  for (const Key key : keys) queue.push(key);
  HeadlessBackend backend;
  LoopRun run{};
  FrameLoopOptions options;
  options.maxFrames = maxFrames;
  options.onHold = [&run](const Surface& surface, long frame) {
    run.heldFrames.push_back(frame);
    run.heldPictures.push_back(digest::pictureDigest(surface));
    return true;
  };
  run.end = runFrameLoop(screen, queue, backend, buildModel(100, kOvalAspect1920x1080), options);
  run.retraces = backend.vsyncCount();
  run.keysLeft = queue.size();
  return run;
}

// One key is consumed per frame; only Escape ends the loop, at the key poll of the frame that
// reads it. The close request and extended keys the table does not name change nothing:
// every frame held is the run's own.
TEST(FrameLoopTest, OnlyEscapeEndsTheLoop) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    long frames;
    FrameLoopEnd end;
  };
  const std::vector<Case> cases{
      {"no key: runs to maxFrames", {}, 6, FrameLoopEnd::kLastFrame},
      {"Escape at once", {keys::kEscape}, 1, FrameLoopEnd::kQuit},
      {"A, then Escape", {Key{'A'}, keys::kEscape}, 2, FrameLoopEnd::kQuit},
      {"close request and extended keys ignored",
       {keys::kCloseRequest, keys::kInsert, Key{27, true}, keys::kEscape},
       4,
       FrameLoopEnd::kQuit},
  };
  const LoopRun untouched = runWithKeys({}, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoopRun run = runWithKeys(c.keys, 6);
    EXPECT_EQ(run.end, c.end);
    std::vector<long> expectedFrames;
    for (long n = 1; n <= c.frames; ++n) expectedFrames.push_back(n);
    EXPECT_EQ(run.heldFrames, expectedFrames);
    EXPECT_EQ(run.heldPictures,
              std::vector<std::uint64_t>(untouched.heldPictures.begin(),
                                         untouched.heldPictures.begin() + c.frames));
    EXPECT_EQ(run.retraces, 11 * static_cast<int>(c.frames));
    EXPECT_EQ(run.keysLeft, 0u);
  }
}

// A hold observer that says no ends the loop at once, before that frame's hold: a recording
// that failed shows no further frame.
TEST(FrameLoopTest, TheHoldObserverCanStopTheLoop) {
  Screen screen(1920, 1080);
  KeyQueue keys;
  HeadlessBackend backend;
  FrameLoopOptions options;
  std::vector<long> seen;
  options.onHold = [&seen](const Surface&, long frame) {
    seen.push_back(frame);
    return frame < 3;
  };
  EXPECT_EQ(runFrameLoop(screen, keys, backend, buildModel(100, kOvalAspect1920x1080), options),
            FrameLoopEnd::kStopped);
  EXPECT_EQ(seen, (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(backend.vsyncCount(), 2 * kNormalHoldRetraces);
}

// maxFrames = 0 stops right after the set-up: the window shows only the twine-wave axis, drawn
// once before the first frame.
TEST(FrameLoopTest, SetUpDrawsOnlyTheWaveAxis) {
  Screen screen(1920, 1080);
  KeyQueue keys;
  HeadlessBackend backend;
  FrameLoopOptions options;
  options.maxFrames = 0;
  long held = 0;
  options.onHold = [&held](const Surface&, long) { return ++held > 0; };
  EXPECT_EQ(runFrameLoop(screen, keys, backend, buildModel(100, kOvalAspect1920x1080), options),
            FrameLoopEnd::kLastFrame);
  EXPECT_EQ(held, 0);
  EXPECT_EQ(backend.vsyncCount(), 0);
  for (int y = 0; y < 1080; ++y) {
    for (int x = 0; x < 1920; ++x) {
      const bool onAxis = x == 300 && y >= 410 && y <= 850;
      ASSERT_EQ(screen.surface.at(x, y), onAxis ? 15 : 0) << "(" << x << ", " << y << ")";
    }
  }
}

// What a window of 1920 x 1080 is asked during `frames` frames of the loop, with the digest
// of every picture it is handed. The loop starts on the screen as start-up leaves it for
// --dist1 100: the prompt line and the initial trace dots.
WindowRecord loopInAWindow(long frames) {
  Screen screen(1920, 1080);
  showDist1AsTyped(screen, 100);
  const Model model = buildModel(100, kOvalAspect1920x1080);
  drawInitialTraces(screen.surface, model);
  KeyQueue keys;
  WindowRecord record;
  record.digestPictures = true;
  RecordingWindow window({1920, 1080, 32, 60}, record);
  FrameLoopOptions options;
  options.maxFrames = frames;
  (void)runFrameLoop(screen, keys, window, model, options);
  return record;
}

// What the window is shown, frame after frame: during the eleven retraces of a hold the
// frame's picture with the linkage drawn, unchanging; at the key poll the finished frame,
// the linkage erased into trace marks. The pictures of the hold of frame 1, the end of
// frame 1 and the hold of frame 2 are the whole frames pinned for Dist1 100 on 1920 x 1080
// (tests/pinned_frames_test.cpp).
TEST(FrameLoopTest, EachFrameHoldsItsPictureForElevenRetracesThenPollsOnce) {
  const WindowRecord record = loopInAWindow(2);
  std::vector<WindowCall> expected;
  for (int frame = 0; frame < 2; ++frame) {
    expected.insert(expected.end(), kNormalHoldRetraces, WindowCall::waitVSync);
    expected.push_back(WindowCall::pumpEvents);
  }
  ASSERT_EQ(record.calls, expected);
  const auto& shown = record.pictures;
  for (std::size_t frame = 0; frame < 2; ++frame) {
    const auto hold = shown.begin() + static_cast<std::ptrdiff_t>(12 * frame);
    EXPECT_EQ(std::count(hold, hold + kNormalHoldRetraces, *hold), kNormalHoldRetraces)
        << "the picture changed during hold " << frame + 1;
  }
  EXPECT_EQ(digest::hex64(shown[0]), digest::hex64(0x7f87df1afa8d1ab7)) << "hold of frame 1";
  EXPECT_EQ(digest::hex64(shown[11]), digest::hex64(0xe59ea30ea8b72ea6)) << "end of frame 1";
  EXPECT_EQ(digest::hex64(shown[12]), digest::hex64(0x0efdad5118be887a)) << "hold of frame 2";
}

}  // namespace
}  // namespace vv
