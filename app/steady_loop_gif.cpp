#include "app/steady_loop_gif.h"

#include <optional>
#include <vector>

#include "animation/steady_loop_frames.h"
#include "app/steady_loop_notes.h"
#include "base/message.h"
#include "console/backend.h"
#include "console/pace.h"
#include "encode/gif_encoder.h"
#include "raster/palette.h"

namespace vv {

// A GIF says its frames' delay in hundredths of a second: the normal hold at the refresh the
// program assumes, rounded.
static_assert(kGifFrameDelayCs ==
                  (kNormalHoldRetraces * 100 + kAssumedRefreshHz / 2) / kAssumedRefreshHz,
              "a recorded frame lasts the normal hold");

Result<> writeSteadyLoopGif(const Model& model, int width, int height,
                            const SteadyLoopGifTarget& target, const StopRequested& stopped) {
  std::optional<GifEncoder> gif;
  std::optional<Failure> failure;
  const auto addFrame = [&](const Surface& surface, long /*frame*/) {
    if (!gif) {
      if (auto opened = target.open(); !opened) {
        failure = opened.failure();
        return false;
      }
      gif.emplace(width, height, defaultPalette(), kGifFrameDelayCs);
    }
    gif->addFrame(surface);
    return true;
  };
  const auto loop = renderSteadyLoop(model, width, height, addFrame, stopped);
  if (failure) return *failure;
  if (stopped && stopped()) return failed(loopNotFinishedNote(model.Dist1));
  if (!loop) {
    return failed(message("the picture of Dist1 ", model.Dist1, " does not repeat within ",
                          kLoopSearchFrames, " frames; no loop saved"));
  }
  // Each part goes as it is made, and the encoder lets go of its image.
  std::vector<std::uint8_t> part;
  while (gif->writeNextPart(part)) {
    if (auto written = target.write(part); !written) return written;
    part.clear();
  }
  return {};
}

}  // namespace vv
