#pragma once

#include <chrono>
#include <optional>
#include <ostream>

namespace vv {

// A progress line on a terminal while frames are rendered: frames done (of the total when
// known) and the rate, rewritten in place. Silent when disabled, e.g. when the stream is
// not a terminal.
class Progress {
 public:
  Progress(std::ostream& out, bool enabled, std::optional<long> totalFrames);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void frameDone(long frame);
  // Ends the line, if one was written.
  void finish();

 private:
  using Clock = std::chrono::steady_clock;

  std::ostream& out_;
  bool enabled_;
  std::optional<long> totalFrames_;
  Clock::time_point start_;
  Clock::time_point lastShown_;
  bool wroteLine_ = false;
};

}  // namespace vv
