// The r key in a build that writes no files and has no page to download to: it says so and
// the title stays.

#include <string>

#include "app/loop_keeper.h"

namespace vv {

struct LoopKeeper::Making {};

LoopKeeper::LoopKeeper(int width, int height, const Messages& messages)
    : width_(width), height_(height), messages_(messages) {}

LoopKeeper::~LoopKeeper() = default;

void LoopKeeper::makeLoop(const Model& /*model*/) {
  messages_.note("cannot save the loop: this build writes no files");
}

std::string LoopKeeper::loopStatus() {
  return {};
}

void LoopKeeper::stop() {
  // The layout and the title's note are those of a build that makes loops.
  (void)width_;
  (void)height_;
  (void)doneNoteEnds_;
}

void LoopKeeper::report() {}

}  // namespace vv
