/*
 * Shows how far the frames have come: frameDone rewrites the line, held back by the time of the
 * last update, and finish closes it.
 */
#include "app/progress.h"

#include <cstdio>

#include "base/message.h"

namespace vv {

Progress::Progress(std::ostream& out, bool enabled, std::optional<long> totalFrames)
    : out_(out), enabled_(enabled), totalFrames_(totalFrames), start_(Clock::now()) {}

void Progress::frameDone(long frame) {
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  // The last frame skips the time limit, so the final count is shown.
  const bool last = totalFrames_ && frame >= *totalFrames_;
  // A few updates a second are enough to read; more would only cost time.
  if (wroteLine_ && !last && now - lastShown_ < std::chrono::milliseconds(100)) return;
  lastShown_ = now;
  // The rate is the average since construction: frame 120 after 4 seconds shows 30.0.
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double rate = seconds > 0 ? static_cast<double>(frame) / seconds : 0.0;
  const std::string total = totalFrames_ ? message(" of ", *totalFrames_) : "";
  char rateText[32];
  std::snprintf(rateText, sizeof rateText, "%.1f", rate);
  out_ << "\rframe " << frame << total << "  " << rateText << " frames/s " << std::flush;
  wroteLine_ = true;
}

void Progress::finish() {
  if (wroteLine_) out_ << "\n" << std::flush;
  // Cleared so that a second finish adds no further newline.
  wroteLine_ = false;
}

}  // namespace vv
