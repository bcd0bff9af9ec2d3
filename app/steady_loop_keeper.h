#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "animation/frame_loop.h"
#include "app/messages.h"
#include "app/steady_loop_job.h"
#include "model/model.h"

namespace vv {

// Starts making the loop of a run of `model` beside the animation; nothing when the build
// makes no loops (then r does nothing).
using SteadyLoopStarter = std::function<std::unique_ptr<SteadyLoopJob>(const Model& model)>;

// The loops the r key keeps, one at a time, each made by a SteadyLoopJob that `start` gives. The
// frame loop's thread asks for them (makeLoop), follows them (loopStatus) and hears on it
// what became of them: every note goes to `messages` from that thread.
//
// The title says "making the loop" while one is made, then for kDoneNote where it went.
// An r while one is made is ignored with a note. stop() calls off a loop still being made and
// waits for it: nothing of it is left. The run stops the keeper before it goes; the
// destructor only lets go of the job (the native thread is then called off and joined, the
// page's worker is not).
class SteadyLoopKeeper final : public SteadyLoopMaker {
 public:
  static constexpr std::chrono::milliseconds kDoneNote{5000};

  SteadyLoopKeeper(SteadyLoopStarter start, const Messages& messages);
  ~SteadyLoopKeeper() override;

  SteadyLoopKeeper(const SteadyLoopKeeper&) = delete;
  SteadyLoopKeeper& operator=(const SteadyLoopKeeper&) = delete;

  void makeLoop(const Model& model) override;
  std::string loopStatus() override;

  // The run has ended: calls off the loop being made, if any, waits for it and says what
  // became of it (a loop complete by then is kept).
  void stop();

 private:
  // Says what became of the loop that has ended, and forgets it.
  void report();

  SteadyLoopStarter start_;
  const Messages& messages_;
  std::unique_ptr<SteadyLoopJob> job_;
  std::int32_t Dist1_ = 0;  // the run whose loop the job makes
  std::string doneNote_;    // where the last loop went, for the title
  std::chrono::steady_clock::time_point doneNoteEnds_;
};

}  // namespace vv
