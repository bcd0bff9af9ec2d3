#include "app/kept_loop.h"

#include <optional>

#include "animation/steady_loop_frames.h"
#include "app/loop_keeper.h"
#include "app/run_outputs.h"
#include "base/message.h"
#include "export/gif_writer.h"
#include "raster/palette.h"

namespace vv {

Result<std::string> saveSteadyLoopGif(const Model& model, int width, int height,
                                      const std::filesystem::path& folder,
                                      const StopRequested& stopped) {
  // The file is opened with the first frame of the loop, once the search has found it: a
  // picture that never repeats, or a loop called off during the search, leaves nothing.
  std::optional<GifRecorder> gif;
  std::optional<Failure> failure;
  const auto addFrame = [&](const Surface& surface, long /*frame*/) {
    if (!gif) {
      auto opened =
          GifRecorder::openNew(folder, keptLoopName(model.Dist1), width, height, defaultPalette());
      if (!opened) {
        failure = opened.failure();
        return false;
      }
      gif.emplace(std::move(*opened));
    }
    if (auto added = gif->addFrame(surface); !added) {
      failure = added.failure();
      return false;
    }
    return true;
  };
  const auto loop = renderSteadyLoop(model, width, height, addFrame, stopped);
  if (failure) return *failure;
  if (stopped && stopped()) {
    return failed(loopNotFinishedNote(model.Dist1));
  }
  if (!loop) {
    return failed(message("the picture of Dist1 ", model.Dist1, " does not repeat within ",
                          kLoopSearchFrames, " frames; no loop saved"));
  }
  if (auto finished = gif->finish(); !finished) return finished.failure();
  return gif->writtenPath().string();
}

}  // namespace vv
