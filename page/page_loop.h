#pragma once

// The page's worker that makes the seamless loop of a run (the program built for it,
// va_vazuv_loop.wasm), beside the animation, and the download of what it made.

#include <memory>

#include "app/steady_loop_job.h"
#include "model/model.h"

namespace vv {

// Has the worker make the loop of a run of `model` on a width x height screen, then offers
// it as the download keptLoopName(). Stopping it while the worker works ends the worker.
std::unique_ptr<SteadyLoopJob> startPageLoop(const Model& model, int width, int height);

}  // namespace vv
