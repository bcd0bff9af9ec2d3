/*
 * Replaces the window with bookkeeping: retraces are counted, the caret is remembered and scripted
 * keys feed the queue.
 */
#include "console/headless_backend.h"

namespace vv {

Result<> HeadlessBackend::openScreen(int /*width*/, int /*height*/) {
  return {};
}

void HeadlessBackend::waitVSync(const Surface& /*surface*/, KeyQueue& /*keys*/) {
  ++vsyncCount_;
}

void HeadlessBackend::pumpEvents(KeyQueue& /*keys*/) {}

bool HeadlessBackend::waitForKeys(const Surface& /*surface*/, KeyQueue& keys,
                                  std::optional<Caret> caret) {
  lastCaret_ = caret;
  bool delivered = false;
  // A key leaves the script only after push accepts it, so a full queue loses none.
  while (!script_.empty() && keys.push(script_.front())) {
    script_.pop_front();
    delivered = true;
  }
  return delivered;
}

}  // namespace vv
