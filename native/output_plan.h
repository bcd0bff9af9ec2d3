#pragma once

#include "app/command_line.h"
#include "base/result.h"

namespace vv {

// Checks the outputs the options name before anything is drawn, created or written: a
// format the program can write (--screenshot only .png), a target it can write to, no
// output named twice (compared after resolving links and "..", a frame of --record
// included) and a GIF of at least one frame. Fails as a bad usage with one line naming the
// option and what is wrong.
Result<> checkOutputs(const Options& options);

}  // namespace vv
