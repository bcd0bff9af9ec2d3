#pragma once

#include <span>

#include "animation/frame_loop.h"
#include "app/startup.h"
#include "console/headless_backend.h"
#include "console/key_queue.h"
#include "console/screen.h"
#include "display/overlay.h"
#include "model/build_model.h"
#include "scene/initial_traces.h"

namespace vv {

// The animation on a 1920 x 1080 window at Dist1 = 100, set up for its first frame. The
// headless backend returns from every retrace at once, so a frame costs its drawing plus its
// key poll. Frames run on from step to step, over one another, as in the program.
struct AnimationFixture {
  AnimationFixture() {
    drawInitialTraces(screen.surface, model);
    prepareFirstFrame(screen, loop);
  }

  // One frame; `onHold` sees the picture of its hold.
  FrameLoopEnd runFrame(const HoldObserver& onHold = {}) {
    return vv::runFrame(screen, keys, backend, model, loop, onHold);
  }

  Screen screen{1920, 1080};
  KeyQueue keys;
  HeadlessBackend backend;
  const Model model = buildModel(100, ovalAspectFor(1920, 1080));
  FrameLoopState loop;
};

// A window's display for the benchmarks of what lies over the picture: the run's layers go to
// its overlay.
class LayingWindow : public HeadlessBackend {
 public:
  bool showLayers(std::span<const PictureLayer> layers) override {
    overlay.showRunLayers(layers);
    return true;
  }
  Overlay overlay;
};

}  // namespace vv
