#include "animation/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "console/key_queue.h"
#include "model/build_model.h"
#include "platform/headless_backend.h"
#include "raster/draw.h"
#include "scene/explanatory_texts.h"
#include "scene/mechanism_drawing.h"
#include "scene/notes_panel.h"
#include "scene/panels.h"
#include "scene/rainbow_captions.h"
#include "scene/running_lamp.h"
#include "scene/waveform_grid.h"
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

// The counters during frame n, as the end of each frame (the running lamp, then the counter
// update) leaves them for the next: periods of 24 frames for the step, 7 for the colour and 45
// for the lamp.
TEST(FrameLoopTest, CountersFollowTheFrameNumber) {
  const std::vector<Expected> listed{
      {1, 1, 0, 0, 1, 0},         {24, 24, 276, 115, 5, 230}, {25, 1, 0, 0, 7, 240},
      {45, 21, 240, 100, 5, 440}, {46, 22, 252, 105, 7, 0},
  };
  Screen screen(640, 640);  // room for the axis and every lamp
  FrameLoopState state;
  prepareFirstFrame(screen, state);
  auto next = listed.begin();
  for (long n = 1; n <= 24 * 7 * 45; ++n) {
    const std::int32_t k = static_cast<std::int32_t>(n - 1);
    expectState(state.frame,
                {n, k % 24 + 1, 12 * (k % 24), 5 * (k % 24), 1 + 2 * (k % 7), 10 * (k % 45)});
    if (next != listed.end() && next->frame == n) expectState(state.frame, *next++);
    drawRunningLamp(screen, state.frame);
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
  int status;
  std::vector<long> heldFrames;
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
  options.onHold = [&run](const Surface&, long frame) { run.heldFrames.push_back(frame); };
  run.status = runFrameLoop(screen, queue, backend, buildModel(100, kOvalAspect1920x1080), options);
  run.retraces = backend.vsyncCount();
  run.keysLeft = queue.size();
  return run;
}

// One key is consumed per frame; only Escape ends the loop, at the key poll of the frame that
// reads it. The close request and extended keys are keys like any other.
TEST(FrameLoopTest, OnlyEscapeEndsTheLoop) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    long frames;
  };
  const std::vector<Case> cases{
      {"no key: runs to maxFrames", {}, 6},
      {"Escape at once", {keys::kEscape}, 1},
      {"A, then Escape", {Key{'A'}, keys::kEscape}, 2},
      {"close request and extended keys ignored",
       {keys::kCloseRequest, keys::kUp, Key{27, true}, keys::kEscape},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoopRun run = runWithKeys(c.keys, 6);
    EXPECT_EQ(run.status, 0);
    std::vector<long> expectedFrames;
    for (long n = 1; n <= c.frames; ++n) expectedFrames.push_back(n);
    EXPECT_EQ(run.heldFrames, expectedFrames);
    EXPECT_EQ(run.retraces, 11 * static_cast<int>(c.frames));
    EXPECT_EQ(run.keysLeft, 0u);
  }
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
  options.onHold = [&held](const Surface&, long) { ++held; };
  EXPECT_EQ(runFrameLoop(screen, keys, backend, buildModel(100, kOvalAspect1920x1080), options), 0);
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
// of every picture it is handed.
WindowRecord loopInAWindow(const Model& model, long frames) {
  Screen screen(1920, 1080);
  KeyQueue keys;
  WindowRecord record;
  record.digestPictures = true;
  RecordingWindow window({1920, 1080, 32, 60}, record);
  FrameLoopOptions options;
  options.maxFrames = frames;
  runFrameLoop(screen, keys, window, model, options);
  return record;
}

// What the window is asked, frame after frame: eleven retraces of the hold showing one
// unchanging picture, then one key poll that sees the finished frame.
TEST(FrameLoopTest, EachFrameHoldsForElevenRetracesThenPollsOnce) {
  const WindowRecord record = loopInAWindow(buildModel(100, kOvalAspect1920x1080), 3);

  std::vector<WindowCall> expected;
  for (int frame = 0; frame < 3; ++frame) {
    expected.insert(expected.end(), 11, WindowCall::waitVSync);
    expected.push_back(WindowCall::pumpEvents);
  }
  ASSERT_EQ(record.calls, expected);
  for (std::size_t frame = 0; frame < 3; ++frame) {
    const auto hold = record.pictures.begin() + static_cast<std::ptrdiff_t>(12 * frame);
    EXPECT_EQ(std::count(hold, hold + 11, *hold), 11)
        << "the picture changed during hold " << frame + 1;
    EXPECT_NE(hold[11], hold[0]) << "the erase pass and the rest of frame " << frame + 1;
  }
}

// A frame runs the composition's steps in this order: panels, texts and the linkage, the hold,
// then the erase pass, the notes, the running lamp, the counter update, the rainbow
// captions and the waveform grid. Composed here step by step, the pictures of the hold and of
// the key poll must be the window's, over two frames (the second builds on the first).
TEST(FrameLoopTest, AFrameDrawsTheCompositionStepsInTheirOrder) {
  const Model model = buildModel(-50, kOvalAspect1920x1080);
  std::vector<std::uint64_t> composed;
  {
    Screen screen(1920, 1080);
    drawLine(screen.surface, {300, 410}, {300, 850}, 15, 0xFFFF);  // the set-up's axis
    FrameState frame;
    EchoState echo;
    for (int n = 1; n <= 2; ++n) {
      drawPanels(screen, model, frame);
      drawExplanatoryTexts(screen, model, frame);
      const std::int32_t unitShift = drawMechanism(screen, model, frame);
      composed.push_back(digest::pictureDigest(screen.surface));
      eraseMechanism(screen, model, frame, unitShift, echo);
      drawNotesPanel(screen, model, frame);
      drawRunningLamp(screen, frame);
      advanceFrame(frame);
      drawRainbowCaptions(screen, model, frame);
      drawWaveformGrid(screen, model, frame);
      composed.push_back(digest::pictureDigest(screen.surface));
    }
  }
  const WindowRecord record = loopInAWindow(model, 2);
  ASSERT_EQ(record.pictures.size(), 24u);
  const std::vector<std::uint64_t> shown{record.pictures[0], record.pictures[11],
                                         record.pictures[12], record.pictures[23]};
  EXPECT_EQ(shown, composed) << "pictures: hold 1, poll 1, hold 2, poll 2";
}

}  // namespace
}  // namespace vv
