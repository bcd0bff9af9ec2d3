#include "animation/steady_loop_frames.h"

#include "animation/parameter_input.h"
#include "console/headless_backend.h"
#include "scene/initial_traces.h"

namespace vv {

Screen screenWithDist1Given(const Model& model, int width, int height) {
  Screen screen(width, height);
  showDist1AsTyped(screen, model.Dist1);
  drawInitialTraces(screen.surface, model);
  return screen;
}

std::optional<SteadyLoop> renderSteadyLoop(const Model& model, int width, int height,
                                           const HoldObserver& onFrame,
                                           const StopRequested& stopped) {
  const Screen start = screenWithDist1Given(model, width, height);
  const auto loop = findSteadyLoop(start, model, kLoopSearchFrames, stopped);
  if (!loop) return std::nullopt;

  // The frame loop as a run without a window runs it: nobody presses a key, and the frames
  // before the loop's first are rendered but not handed over.
  Screen screen = start;
  KeyQueue keys;
  HeadlessBackend backend(headlessDesktop(width, height));
  bool complete = false;
  const long last = loop->firstFrame + loop->length - 1;
  FrameLoopOptions options;
  options.maxFrames = last;
  options.onHold = [&](const Surface& surface, long frame) {
    if (stopped && stopped()) return false;
    if (frame < loop->firstFrame) return true;
    if (!onFrame(surface, frame - loop->firstFrame + 1)) return false;
    complete = frame == last;
    return true;
  };
  runFrameLoop(screen, keys, backend, model, options);
  if (!complete) return std::nullopt;
  return loop;
}

}  // namespace vv
