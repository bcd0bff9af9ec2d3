#include "animation/steady_loop.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "animation/frame_loop.h"
#include "app/startup.h"
#include "console/headless_backend.h"
#include "model/build_model.h"
#include "scene/initial_traces.h"

namespace vv {
namespace {

// The screen as the frame loop finds it: initial traces on a fresh window.
Screen startOf(const Model& model, int width, int height) {
  Screen screen(width, height);
  drawInitialTraces(screen.surface, model);
  return screen;
}

// The held pictures of frames first and first + length of a run from `start`.
std::vector<Surface> picturesAt(const Screen& start, const Model& model, long first, long length) {
  Screen screen = start;
  KeyQueue keys;
  HeadlessBackend backend(DesktopMode{screen.surface.width(), screen.surface.height(), 32, 60});
  FrameLoopState state;
  prepareFirstFrame(screen, state);
  std::vector<Surface> pictures;
  const HoldObserver keep = [&](const Surface& surface, long frame) {
    if (frame == first || frame == first + length) pictures.push_back(surface);
    return true;
  };
  while (state.frameNumber < first + length) {
    (void)runFrame(screen, keys, backend, model, state, keep);
  }
  return pictures;
}

// A recording of the loop plays the frames first .. first + length - 1 and starts again at
// first: seamless when the frame after the last one shows the same picture as the first.
TEST(SteadyLoop, TheFrameAfterTheLastOneShowsTheFirstOneAgain) {
  struct Case {
    std::int32_t Dist1;
    int width, height;
    std::optional<SteadyLoop> known;  // where the period is known beforehand
  };
  for (const Case& c : {
           // Once the lamp column is complete (45 frames), the picture repeats with the step
           // (24 frames) and the echo colours (7). (The whole composition shows on 1280x1024,
           // as on any larger desktop.)
           Case{100, 1280, 1024, SteadyLoop{46, 168}},
           Case{-50, 800, 600, std::nullopt},
           // A window too small for the moving linkage: the picture stops changing.
           Case{123, 640, 400, SteadyLoop{30, 1}},
       }) {
    const Model model = buildModel(c.Dist1, ovalAspectFor(c.width, c.height));
    const Screen start = startOf(model, c.width, c.height);
    const auto loop = findSteadyLoop(start, model, 1000);
    ASSERT_TRUE(loop) << "Dist1 " << c.Dist1 << " on " << c.width << "x" << c.height;
    if (c.known) {
      EXPECT_EQ(loop->firstFrame, c.known->firstFrame) << "Dist1 " << c.Dist1;
      EXPECT_EQ(loop->length, c.known->length) << "Dist1 " << c.Dist1;
    }
    const std::vector<Surface> pictures = picturesAt(start, model, loop->firstFrame, loop->length);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(pictures[0] == pictures[1])
        << "Dist1 " << c.Dist1 << ": frame " << loop->firstFrame + loop->length << " differs from "
        << loop->firstFrame;
  }
}

TEST(SteadyLoop, NothingWhenThePictureHasNotRepeatedWithinTheFramesAllowed) {
  // At Dist1 = 100 on 800x600 the picture repeats every 168 frames from frame 46 on.
  const Model model = buildModel(100, ovalAspectFor(800, 600));
  EXPECT_FALSE(findSteadyLoop(startOf(model, 800, 600), model, 46 + 2 * 168 - 2));
}

}  // namespace
}  // namespace vv
