// The r key in the browser page: the page's worker makes the loop beside the animation and
// the page downloads it, as the thread of a native build saves it in the pictures folder.
// The title says "making the loop", then for a while where it went.

#include <string>

#include "app/loop_keeper.h"
#include "app/run_outputs.h"
#include "base/message.h"
#include "web/page_loop.h"

namespace vv {

struct LoopKeeper::Making {
  std::int32_t Dist1 = 0;
  std::string fileName;
};

LoopKeeper::LoopKeeper(int width, int height, const Messages& messages)
    : width_(width), height_(height), messages_(messages) {}

LoopKeeper::~LoopKeeper() = default;

void LoopKeeper::makeLoop(const Model& model) {
  if (making_ && pageLoopState() == PageLoopState::kMaking) {
    messages_.note(loopStillMakingNote(making_->Dist1));
    return;
  }
  if (making_) report();
  auto making = std::make_unique<Making>(Making{model.Dist1, keptLoopName(model.Dist1)});
  startPageLoop(model.Dist1, width_, height_, model.ovalAspect, making->fileName);
  making_ = std::move(making);
}

std::string LoopKeeper::loopStatus() {
  if (making_) {
    if (pageLoopState() == PageLoopState::kMaking) return kMakingLoopNote;
    report();
  }
  if (doneNote_.empty()) return {};
  if (std::chrono::steady_clock::now() < doneNoteEnds_) return doneNote_;
  doneNote_.clear();
  return {};
}

void LoopKeeper::stop() {
  // A loop still being made goes with the page's worker.
  if (making_ && pageLoopState() == PageLoopState::kMaking) {
    messages_.note(loopNotFinishedNote(making_->Dist1));
    stopPageLoop();
    making_.reset();
    return;
  }
  if (making_) report();
}

void LoopKeeper::report() {
  if (pageLoopState() == PageLoopState::kDownloaded) {
    messages_.note("downloaded the loop as " + making_->fileName);
    doneNote_ = "loop downloaded as " + making_->fileName;
  } else {
    messages_.note(
        message("the picture of Dist1 ", making_->Dist1, " gave no loop; no loop saved"));
    doneNote_ = "loop not saved";
  }
  doneNoteEnds_ = std::chrono::steady_clock::now() + kDoneNote;
  making_.reset();
}

}  // namespace vv
