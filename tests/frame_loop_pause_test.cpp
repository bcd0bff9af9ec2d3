// Pause (Space) and single steps (Right) in the frame loop: they only lengthen holds, so the
// frames keep every pixel, and while paused the window shows the frame's held picture.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "animation/frame_loop.h"
#include "model/build_model.h"
#include "tests/scripted_window.h"

namespace vv {
namespace {

using Picture = std::vector<ColourIndex>;

Picture pictureOf(const Surface& surface) {
  const auto pixels = surface.pixels();
  return {pixels.begin(), pixels.end()};
}

struct LoopRun {
  FrameLoopEnd end = FrameLoopEnd::kGoOn;
  std::vector<Picture> held;  // the picture of each frame's hold, frame 1 first
  Picture last;               // the screen when the loop ended
  std::vector<Picture> shownWhilePaused;
  bool caretShown = false;
  int retraces = 0;
};

// Runs up to `maxFrames` frames with `queued` keys waiting from the start and `presses`
// arriving one per wait.
LoopRun runLoop(std::vector<Key> queued, std::deque<Key> presses, long maxFrames) {
  Screen screen(1280, 1010);
  KeyQueue keys;
  for (const Key key : queued) keys.push(key);
  // The user presses one key each time the program waits for one; out of keys, the input
  // ends. The window remembers what it showed during each wait.
  KeyScript script;
  for (const Key key : presses) script.atWait.push_back({key});
  ScriptedWindowRecord record;
  ScriptedWindow backend(HeadlessBackend::kDefaultDesktop, std::move(script), record);
  LoopRun run;
  record.onWait = [&run](const Surface& surface, std::optional<Caret> caret) {
    run.shownWhilePaused.push_back(pictureOf(surface));
    run.caretShown |= caret.has_value();
  };
  FrameLoopOptions options;
  options.maxFrames = maxFrames;
  options.onHold = [&run](const Surface& surface, long) {
    run.held.push_back(pictureOf(surface));
    return true;
  };
  run.end = runFrameLoop(screen, keys, backend, buildModel(100, 0.0), options);
  run.last = pictureOf(screen.surface);
  run.retraces = backend.vsyncCount();
  return run;
}

constexpr Key kSpace{' ', false};

TEST(FramePause, PausingAndSteppingChangeNoPixelOfAnyFrame) {
  const LoopRun plain = runLoop({}, {}, 6);
  // Space at the poll of frame 1 holds frame 2; Right steps to frame 3, where a typed
  // letter and the close request are ignored; Right steps to 4; Space resumes.
  const LoopRun paused =
      runLoop({kSpace}, {keys::kRight, Key{'A'}, keys::kCloseRequest, keys::kRight, kSpace}, 6);
  EXPECT_EQ(paused.end, FrameLoopEnd::kLastFrame);
  ASSERT_EQ(paused.held.size(), 6u);
  for (std::size_t n = 0; n < 6; ++n) EXPECT_TRUE(paused.held[n] == plain.held[n]) << n + 1;
  EXPECT_TRUE(paused.last == plain.last);
  EXPECT_EQ(paused.retraces, plain.retraces) << "every hold keeps its eleven retraces";

  // While paused the window showed the held picture of the frame it stopped at.
  const std::vector<int> heldFrame{2, 3, 3, 3, 4};
  ASSERT_EQ(paused.shownWhilePaused.size(), heldFrame.size());
  for (std::size_t i = 0; i < heldFrame.size(); ++i)
    EXPECT_TRUE(paused.shownWhilePaused[i] == plain.held[heldFrame[i] - 1]) << "wait " << i;
  EXPECT_FALSE(paused.caretShown);
}

TEST(FramePause, EscapeWhilePausedEndsAtOnceOnTheHeldPicture) {
  const LoopRun run = runLoop({kSpace}, {keys::kEscape}, 10);
  EXPECT_EQ(run.end, FrameLoopEnd::kQuit);
  ASSERT_EQ(run.held.size(), 2u);
  EXPECT_TRUE(run.last == run.held[1]);
  EXPECT_EQ(run.retraces, 2 * kNormalHoldRetraces);
}

// Each Right advances exactly one frame, however fast they come: keys pressed while
// stepping are not consumed by the frame's key poll but wait for the next hold.
TEST(FramePause, EachRightStepsExactlyOneFrame) {
  const LoopRun run = runLoop({keys::kRight, keys::kRight, keys::kRight}, {}, 8);
  EXPECT_EQ(run.held.size(), 8u) << "out of keys the pause ends and the run goes on";
  // Right at the poll of frame 1 holds frame 2; the two queued Rights step to 3 and 4,
  // where the program waits for the first time.
  ASSERT_EQ(run.shownWhilePaused.size(), 1u);
  EXPECT_TRUE(run.shownWhilePaused[0] == run.held[3]);
}

}  // namespace
}  // namespace vv
