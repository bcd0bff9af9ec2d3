/*
 * Works out the title on demand from the latest status and the hint's deadline, remembering the
 * last one returned so repeats yield nothing.
 */
#include "display/window_title.h"

#include "display/run_title.h"

namespace vv {

void WindowTitle::closeRequested(std::uint64_t nowMs) {
  if (status_) hintEndsAtMs_ = nowMs + kQuitHintMs;
}

std::optional<std::string> WindowTitle::changedTitle(std::uint64_t nowMs) {
  if (!status_) return std::nullopt;
  // With a close at 1000 the hint is gone at 4000 exactly.
  if (hintEndsAtMs_ && nowMs >= *hintEndsAtMs_) hintEndsAtMs_.reset();
  std::string title = hintEndsAtMs_ ? runTitleWithQuitHint(*status_) : runTitle(*status_);
  if (title == shown_) return std::nullopt;
  shown_ = title;
  return title;
}

}  // namespace vv
