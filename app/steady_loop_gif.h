#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "animation/steady_loop.h"
#include "base/result.h"
#include "model/model.h"

namespace vv {

// Where the GIF of a loop goes: `open` once the loop's first frame is found (so that a
// picture that never repeats, or a loop called off during the search, leaves nothing), then
// `write` for each part of the file in order.
struct SteadyLoopGifTarget {
  std::function<Result<>()> open;
  std::function<Result<>(std::span<const std::uint8_t> part)> write;
};

// The seamless loop of a run of `model` laid out for a width x height desktop, as the GIF
// that a run without a window records with --dist1, --size WxH, --loop and --record, written
// to `target`. It renders on a screen of its own, so it may run beside the animation;
// `stopped` is asked before every frame and calls it off. Fails with the target's failure,
// when the picture does not repeat, or (loopNotFinishedNote) when called off.
Result<> writeSteadyLoopGif(const Model& model, int width, int height,
                            const SteadyLoopGifTarget& target, const StopRequested& stopped = {});

}  // namespace vv
