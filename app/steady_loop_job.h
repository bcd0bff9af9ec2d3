#pragma once

#include <string>

#include "base/result.h"

namespace vv {

// Where a loop the r key asked for went: the note says "saved the loop as /home/u/x.gif",
// the title "loop saved as x.gif".
struct KeptSteadyLoop {
  std::string how;    // "saved", "downloaded"
  std::string where;  // the path written, or the download's name
  std::string name;   // the file's name alone
};

// One loop being made beside the animation, by whatever the build makes loops with (a
// thread, the page's worker). Asked only from the frame loop's thread.
class SteadyLoopJob {
 public:
  virtual ~SteadyLoopJob() = default;
  // Whether the loop is done with, made or not.
  virtual bool ended() = 0;
  // Calls the loop off if it is still being made, and waits until it has ended.
  virtual void stop() = 0;
  // Once ended: where the loop went, or why it was not made (said as the note).
  virtual Result<KeptSteadyLoop> outcome() = 0;
};

}  // namespace vv
