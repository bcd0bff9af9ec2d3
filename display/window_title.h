#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/backend.h"

namespace vv {

// What a window's title says while the animation runs: the run's status (runTitle), and for
// a while after a close request, which leaves the window open, the hint how to quit. Times
// are milliseconds of any steady clock; nothing here waits, the window asks for the title
// whenever it looks at its events.
class WindowTitle {
 public:
  static constexpr std::uint64_t kQuitHintMs = 3000;

  // From now on the title says `status`.
  void showStatus(const RunStatus& status) { status_ = status; }

  // The user tried to close the window at `nowMs`: the hint shows until kQuitHintMs later.
  // Before the first status there is no run to hint about, and the title stays.
  void closeRequested(std::uint64_t nowMs);

  // The title at `nowMs` when it differs from the one this returned last; nothing when the
  // window's title can stay (and before the first status, which leaves the window's own).
  std::optional<std::string> changedTitle(std::uint64_t nowMs);

  // When the hint goes again, while it shows.
  std::optional<std::uint64_t> hintEndsAtMs() const { return hintEndsAtMs_; }

 private:
  std::optional<RunStatus> status_;
  std::optional<std::uint64_t> hintEndsAtMs_;
  std::string shown_;  // the title returned last
};

}  // namespace vv
