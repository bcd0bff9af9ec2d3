#pragma once

#include <functional>
#include <numeric>
#include <optional>

#include "console/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"
#include "scene/running_lamp.h"

namespace vv {

// Frames after which every counter of the frame loop is back where it started: the crank
// steps, the cycle colours and the lamp places each come round.
inline constexpr long kCounterPeriod =
    std::lcm(std::lcm(long{kStepCount}, long{kCycleColourCount}), long{kLampPlaces});

// How far ahead the search for the steady loop looks: two periods of the frame counters, as
// the traces are complete well within the first.
inline constexpr long kLoopSearchFrames = 2 * kCounterPeriod;

// Asked between frames by work that may be called off (the loop made beside the animation):
// true ends it. An empty one never does.
using StopRequested = std::function<bool()>;

// The frames a seamless recording holds: `length` frames from `firstFrame` (counted from 1
// like the frame loop's). Once the traces are complete the whole picture repeats, so the
// frame after the last one shows the same picture as the first, and so on for ever.
struct SteadyLoop {
  long firstFrame = 1;
  long length = 1;
};

// The frames a run would show if nothing stopped it, rendered off-screen from `start` (the
// screen as the frame loop finds it: Dist1 read, initial traces drawn), until the pictures
// held on screen repeat: the earliest frame from which they repeat with the shortest
// period, once one whole further period has repeated too. Nothing when no period shows
// within `maxFrames` frames, or when `stopped` says so before a frame.
std::optional<SteadyLoop> findSteadyLoop(const Screen& start, const Model& model, long maxFrames,
                                         const StopRequested& stopped = {});

}  // namespace vv
