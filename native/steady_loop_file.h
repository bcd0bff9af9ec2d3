#pragma once

#include <filesystem>
#include <string>

#include "animation/steady_loop.h"
#include "base/result.h"
#include "model/model.h"

namespace vv {

// Makes the seamless loop of a run of `model` laid out for a width x height desktop and saves
// it as a new GIF named keptLoopName() in `folder`, never over anything there ("-2", "-3",
// ... before the extension where the name is taken), as writeSteadyLoopGif makes it. It may
// run on a thread beside the animation; `stopped` is asked before every frame and calls it
// off, leaving no file. Returns the path written, or why nothing was.
Result<std::string> saveSteadyLoopGif(const Model& model, int width, int height,
                                      const std::filesystem::path& folder,
                                      const StopRequested& stopped = {});

}  // namespace vv
