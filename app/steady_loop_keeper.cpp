/*
 * Keeps at most one job and learns of its end by polling: makeLoop and loopStatus each ask
 * ended(), and report() turns the outcome into a note and a timed title. Nothing here locks, so
 * all calls belong on one thread.
 */
#include "app/steady_loop_keeper.h"

#include <utility>

#include "app/steady_loop_notes.h"

namespace vv {

SteadyLoopKeeper::SteadyLoopKeeper(SteadyLoopStarter start, const Messages& messages)
    : start_(std::move(start)), messages_(messages) {}

// The job goes as it is: stop() is what calls a loop off.
SteadyLoopKeeper::~SteadyLoopKeeper() = default;

void SteadyLoopKeeper::makeLoop(const Model& model) {
  if (job_ && !job_->ended()) {
    messages_.note(loopStillMakingNote(Dist1_));
    return;
  }
  // A job that ended since the last loopStatus still has its outcome to tell before another
  // replaces it.
  if (job_) report();
  if (!start_) return;
  job_ = start_(model);
  if (!job_) return;
  Dist1_ = model.Dist1;
  doneNote_.clear();
}

std::string SteadyLoopKeeper::loopStatus() {
  if (job_) {
    if (!job_->ended()) return kMakingLoopNote;
    report();
  }
  if (!doneNote_.empty() && std::chrono::steady_clock::now() >= doneNoteEnds_) doneNote_.clear();
  return doneNote_;
}

void SteadyLoopKeeper::stop() {
  if (!job_) return;
  job_->stop();
  report();
}

void SteadyLoopKeeper::report() {
  const Result<KeptSteadyLoop> outcome = job_->outcome();
  // The outcome is held by value, so it outlives the job.
  job_.reset();
  if (outcome) {
    messages_.note(outcome->how + " the loop as " + outcome->where);
    doneNote_ = "loop " + outcome->how + " as " + outcome->name;
  } else {
    messages_.note(outcome.failure().message);
    doneNote_ = "loop not saved";
  }
  doneNoteEnds_ = std::chrono::steady_clock::now() + kDoneNote;
}

}  // namespace vv
