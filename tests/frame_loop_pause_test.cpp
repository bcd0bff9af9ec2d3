// Pause (Space) and single steps (Right) in the frame loop: they only lengthen holds, so the
// frames keep every pixel, and while paused the window shows the frame's held picture.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "animation/frame_loop.h"
#include "console/headless_backend.h"
#include "model/build_model.h"

namespace vv {
namespace {

using Picture = std::vector<ColourIndex>;

Picture pictureOf(const Surface& surface) {
  const auto pixels = surface.pixels();
  return {pixels.begin(), pixels.end()};
}

// A window whose user presses one key each time the program waits for one, and which
// remembers what it showed during each wait. Out of keys, it reports the end of input.
class OneKeyPerWait : public HeadlessBackend {
 public:
  explicit OneKeyPerWait(std::deque<Key> presses) : presses_(std::move(presses)) {}

  bool waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) override {
    shown.push_back(pictureOf(surface));
    carets.push_back(caret);
    if (presses_.empty()) return false;
    keys.push(presses_.front());
    presses_.pop_front();
    return true;
  }

  std::vector<Picture> shown;
  std::vector<std::optional<Caret>> carets;

 private:
  std::deque<Key> presses_;
};

struct LoopRun {
  LoopEnd end = LoopEnd::kGoOn;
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
  OneKeyPerWait backend(std::move(presses));
  LoopRun run;
  FrameLoopOptions options;
  options.maxFrames = maxFrames;
  options.onHold = [&run](const Surface& surface, long) {
    run.held.push_back(pictureOf(surface));
    return true;
  };
  run.end = runFrameLoop(screen, keys, backend, buildModel(100, 0.0), options);
  run.last = pictureOf(screen.surface);
  run.shownWhilePaused = backend.shown;
  for (const auto& caret : backend.carets) run.caretShown |= caret.has_value();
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
  EXPECT_EQ(paused.end, LoopEnd::kLastFrame);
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
  EXPECT_EQ(run.end, LoopEnd::kQuit);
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
