// Taking hold of the linkage and stepping back in the frame loop: Left, a drag round the crank
// and the crank slider show a frame of the run as a fresh run showed it, at once and paused;
// a drag of the crank centre or pivot asks for Dist1 as its keys do; a press that does not
// move is a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "animation/frame_loop.h"
#include "model/build_model.h"
#include "scene/frame_state.h"
#include "tests/scripted_window.h"

namespace vv {
namespace {

using Picture = Surface;

// A window that also remembers how it was asked to show the pointer.
class PointerWindow : public ScriptedWindow {
 public:
  using ScriptedWindow::ScriptedWindow;
  void showPointerShape(PointerShape shape) override { shapes.push_back(shape); }
  std::vector<PointerShape> shapes;
};

struct LoopRun {
  FrameLoopEnd end = FrameLoopEnd::kGoOn;
  std::vector<Picture> held;              // each hold's picture, in order
  std::vector<Picture> shownWhilePaused;  // the picture at each wait for keys
  std::vector<RunStatus> statuses;
  std::vector<PointerShape> shapes;
  std::vector<std::pair<Picture, long>> kept;  // the s key's pictures and their frames
  int retraces = 0;
};

constexpr Key kSpace{' ', false};
constexpr std::int32_t kDist1 = 100;
const Model& model() {
  static const Model built = buildModel(kDist1, 0.0);
  return built;
}

// Runs up to `maxFrames` holds at Dist1 100: keys pressed at given polls, and one batch per
// wait for keys; out of batches, the input ends (and a pause with it).
LoopRun runLoop(std::map<long, std::vector<Key>> atPoll, std::deque<std::vector<Key>> atWait,
                long maxFrames) {
  Screen screen(1280, 1010);
  KeyQueue keys;
  KeyScript script;
  script.atPoll = std::move(atPoll);
  script.atWait = std::move(atWait);
  ScriptedWindowRecord record;
  PointerWindow backend(HeadlessBackend::kDefaultDesktop, std::move(script), record);
  LoopRun run;
  record.onWait = [&run](const Surface& surface, std::optional<Caret>) {
    run.shownWhilePaused.push_back(surface);
  };
  FrameLoopOptions options;
  options.maxFrames = maxFrames;
  options.onHold = [&run](const Surface& surface, long) {
    run.held.push_back(surface);
    return true;
  };
  options.keep.picture = [&run](const Surface& picture, std::int32_t, long frame) {
    run.kept.emplace_back(picture, frame);
  };
  run.end = runFrameLoop(screen, keys, backend, model(), options);
  run.statuses = record.statuses;
  run.shapes = backend.shapes;
  run.retraces = backend.vsyncCount();
  return run;
}

// The held pictures of a run nobody touches: plain()[n - 1] is frame n's.
const std::vector<Picture>& plain() {
  static const std::vector<Picture> held = runLoop({}, {}, 60).held;
  return held;
}

// Expects `pictures` to be the frames `frames` of the plain run.
void expectFrames(const std::vector<Picture>& pictures, const std::vector<long>& frames,
                  const char* what) {
  ASSERT_EQ(pictures.size(), frames.size()) << what;
  for (std::size_t i = 0; i < frames.size(); ++i)
    EXPECT_TRUE(pictures[i] == plain()[static_cast<std::size_t>(frames[i] - 1)])
        << what << " " << i << " should be frame " << frames[i];
}

std::vector<long> framesFromTo(long first, long last) {
  std::vector<long> frames;
  for (long frame = first; frame <= last; ++frame) frames.push_back(frame);
  return frames;
}

// Where the crank pin of step `step` stands on the triple-scale linkage, and (`reach` times as
// far from the crank centre) a pointer in its direction.
Key pinOfStep(std::uint8_t code, int step, double reach = 1.0) {
  const Model& m = model();
  const double x = m.xCenterBig + reach * (m.tables.xCBig[step] - m.xCenterBig);
  const double y = m.yCrankBig + reach * (m.tables.yCBig[step] - m.yCrankBig);
  return keys::pointerEvent(code, static_cast<int>(std::lround(x)),
                            static_cast<int>(std::lround(y)),
                            code == keys::kPointerPressCode ? 8 : 0);
}

// The same on the unit-scale linkage, as drawn on the twine-wave axis.
Key unitPinOfStep(std::uint8_t code, int step, double reach = 1.0) {
  const Model& m = model();
  const double x = xWaveAxis + reach * (m.tables.xC[step] - m.xCenter1);
  const double y = m.yCrosshair2 + reach * (m.tables.yC[step] - m.yCrosshair2);
  return keys::pointerEvent(code, static_cast<int>(std::lround(x)),
                            static_cast<int>(std::lround(y)),
                            code == keys::kPointerPressCode ? 8 : 0);
}

TEST(FrameSeek, LeftShowsEachFrameBeforeAsTheRunShowedItAndTheRunGoesOnFromThere) {
  // Space at the poll of frame 30 holds frame 31; Left shows 30, two Lefts 29 and 28, where s
  // keeps the picture; Right shows 29, Space runs on from there.
  const LoopRun run = runLoop(
      {{30, {kSpace}}},
      {{keys::kLeft}, {keys::kLeft, keys::kLeft}, {Key{'s'}}, {keys::kRight}, {kSpace}}, 40);
  EXPECT_EQ(run.end, FrameLoopEnd::kLastFrame);
  std::vector<long> held = framesFromTo(1, 31);
  for (const long frame : {30, 29, 28, 29, 30, 31, 32, 33, 34}) held.push_back(frame);
  expectFrames(run.held, held, "hold");
  expectFrames(run.shownWhilePaused, {31, 30, 28, 28, 29}, "wait");
  ASSERT_EQ(run.kept.size(), 1u);
  EXPECT_TRUE(run.kept[0].first == plain()[27]);
  EXPECT_EQ(run.kept[0].second, 28) << "the picture is kept as frame 28's";
  // A frame a seek shows (30, 29, 28) waits for no retrace: the pause holds it.
  EXPECT_EQ(run.retraces, (40 - 3) * kNormalHoldRetraces);
}

TEST(FrameSeek, LeftWhileRunningPausesOnTheFrameBeforeAndStaysAtFrameOne) {
  const LoopRun running = runLoop({{6, {keys::kLeft}}}, {{kSpace}}, 9);
  expectFrames(running.held, {1, 2, 3, 4, 5, 6, 5, 6, 7}, "hold");
  ASSERT_FALSE(running.statuses.empty());
  EXPECT_TRUE(running.statuses[1].paused);

  const LoopRun first =
      runLoop({{1, {kSpace}}}, {{keys::kLeft}, {keys::kLeft}, {keys::kEscape}}, 9);
  EXPECT_EQ(first.end, FrameLoopEnd::kQuit);
  expectFrames(first.shownWhilePaused, {2, 1, 1}, "wait");
}

TEST(FrameSeek, TheCrankPinDraggedRoundShowsTheNearestStepOfTheTurn) {
  // Paused at frame 31 (step 7 of the turn of frames 25..48). Moves queued together show
  // the last one's step; the slider asks for steps too.
  const LoopRun run = runLoop(
      {{30, {kSpace}}},
      {{pinOfStep(keys::kPointerPressCode, 7)},
       {pinOfStep(keys::kPointerMoveCode, 20, 2.0), pinOfStep(keys::kPointerMoveCode, 3, 0.5)},
       {pinOfStep(keys::kPointerMoveCode, 24, 1.3)},
       {pinOfStep(keys::kPointerReleaseCode, 24)},
       {unitPinOfStep(keys::kPointerPressCode, 24)},
       {unitPinOfStep(keys::kPointerMoveCode, 12, 3.0)},
       {unitPinOfStep(keys::kPointerReleaseCode, 12)},
       {keys::crankStepRequest(1)},
       {keys::crankStepRequest(24)},
       {kSpace}},
      45);
  expectFrames(run.shownWhilePaused, {31, 31, 27, 48, 48, 48, 36, 36, 25, 48}, "wait");
  // 31 holds, 5 seeks, then Space runs on from frame 48: 49 .. 57.
  EXPECT_TRUE(run.held.back() == plain()[56]) << "Space runs on from frame 48";
  for (const RunStatus& status : run.statuses) EXPECT_EQ(status.Dist1, kDist1);
}

TEST(FrameSeek, APressOnTheCrankPinOfARunningAnimationHoldsTheFrameOnScreen) {
  // At the poll of frame 10 the picture on screen is frame 10's, its pin at step 10.
  const LoopRun run = runLoop({{10, {pinOfStep(keys::kPointerPressCode, 10)}}},
                              {{pinOfStep(keys::kPointerReleaseCode, 10)}, {kSpace}}, 13);
  expectFrames(run.held, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12}, "hold");
  expectFrames(run.shownWhilePaused, {10, 10}, "wait");
}

TEST(FrameSeek, DraggingTheCrankCentreOrPivotAsksForDist1AsItsKeysDo) {
  const Model& m = model();
  const int x = m.xCenterBig;
  // The crank centre 420 (Dist1 100 below the pivot at 120, triple scale): moves queued
  // together restart the run once, with the last; the drag goes on past the restart, always
  // measured from the pivot where the press found it; a press let go where it was pauses.
  const LoopRun centre = runLoop({{3, {keys::pointerPress(x, m.yCrankBig + 2, 8)}},
                                  {4, {keys::pointerMove(x, 450), keys::pointerMove(x, 481)}},
                                  {6, {keys::pointerMove(x, 60)}},
                                  {8, {keys::pointerRelease(x, 60)}},
                                  {10, {keys::pointerPress(x, m.yCrankBig, 8)}},
                                  {11, {keys::pointerRelease(x, m.yCrankBig)}}},
                                 {}, 14);
  std::vector<std::int32_t> Dist1s;
  for (const RunStatus& status : centre.statuses)
    if (Dist1s.empty() || Dist1s.back() != status.Dist1) Dist1s.push_back(status.Dist1);
  EXPECT_EQ(Dist1s, (std::vector<std::int32_t>{100, 120, -20}));
  EXPECT_FALSE(centre.statuses[2].paused) << "a drag does not pause";
  // The press where the crank centre stood before lands off the linkage of Dist1 -20 (its
  // crank centre at 490 - 60 = 430) and pauses at once.
  EXPECT_TRUE(std::any_of(centre.statuses.begin(), centre.statuses.end(),
                          [](const RunStatus& status) { return status.paused; }));

  // The pivot of the unit-scale linkage (on the twine-wave axis at 610), dragged up: Dist1 is
  // the crank centre's distance below it (at 710), within the range.
  const LoopRun pivot = runLoop({{2, {keys::pointerPress(xWaveAxis, 611, 8)}},
                                 {3, {keys::pointerMove(xWaveAxis, 600)}},
                                 {5, {keys::pointerMove(xWaveAxis, 100)}},
                                 {6, {keys::pointerRelease(xWaveAxis, 100)}}},
                                {}, 8);
  Dist1s.clear();
  for (const RunStatus& status : pivot.statuses)
    if (Dist1s.empty() || Dist1s.back() != status.Dist1) Dist1s.push_back(status.Dist1);
  EXPECT_EQ(Dist1s, (std::vector<std::int32_t>{100, 110, 123}));
}

TEST(FrameSeek, APressThatDoesNotMoveIsAClickAndThePointerShowsWhatItCanTakeHoldOf) {
  const Model& m = model();
  const int x = m.xCenterBig;
  const LoopRun run = runLoop({{2, {keys::pointerMove(x + 30, m.yPivotBig)}},
                               {3, {keys::pointerMove(x + 3, m.yPivotBig - 4)}},
                               {4, {keys::pointerPress(x + 3, m.yPivotBig - 4, 8)}},
                               {5, {keys::pointerRelease(x + 3, m.yPivotBig - 4)}},
                               {6, {keys::pointerMove(x + 30, m.yPivotBig)}}},
                              {{kSpace}}, 8);
  EXPECT_EQ(run.shapes, (std::vector<PointerShape>{PointerShape::kGrab, PointerShape::kGrabbing,
                                                   PointerShape::kGrab, PointerShape::kArrow}));
  // The click at the release paused the run: frame 6 held until Space.
  expectFrames(run.shownWhilePaused, {6}, "wait");
  expectFrames(run.held, framesFromTo(1, 8), "hold");
}

}  // namespace
}  // namespace vv
