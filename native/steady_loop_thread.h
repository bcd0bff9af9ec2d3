#pragma once

#include <filesystem>
#include <memory>

#include "app/steady_loop_job.h"
#include "model/model.h"

namespace vv {

// Makes the loop of a run of `model` laid out for a width x height desktop on a thread of its
// own, beside the animation, and saves it in `folder` (saveSteadyLoopGif). The thread yields
// to the frame loop's when both want a core. Stopping it calls the loop off and joins the
// thread: nothing of it is left in the folder.
std::unique_ptr<SteadyLoopJob> startSteadyLoopThread(const Model& model, int width, int height,
                                                     std::filesystem::path folder);

}  // namespace vv
