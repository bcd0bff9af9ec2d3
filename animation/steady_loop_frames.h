#pragma once

#include <optional>

#include "animation/frame_loop.h"
#include "animation/steady_loop.h"
#include "console/screen.h"
#include "model/model.h"

namespace vv {

// The screen a run of `model` starts its frames from when its Dist1 is given rather than
// typed (--dist1): a black width x height screen with the prompt and the value as if typed,
// and the start-up drawing of the model.
Screen screenWithDist1Given(const Model& model, int width, int height);

// The seamless loop of a run of `model` on a width x height screen with its Dist1 given,
// frame for frame as a run without a window records it with --loop: the steady loop is
// found (within kLoopSearchFrames), then its frames are rendered once more from the start,
// and each is handed to `onFrame` as it is held, numbered from 1. Everything happens on a
// screen and a headless backend of its own, so this may run on a thread beside a running
// animation. `stopped` is asked before every frame. Returns the loop handed over; nothing
// when the picture does not repeat, when `stopped` said so, or when `onFrame` returned false.
std::optional<SteadyLoop> renderSteadyLoop(const Model& model, int width, int height,
                                           const HoldObserver& onFrame,
                                           const StopRequested& stopped = {});

}  // namespace vv
