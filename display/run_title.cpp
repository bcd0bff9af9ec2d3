/*
 * Builds the window title from a run's status by appending the parts that apply in a fixed order;
 * the quit-hint variant adds its text after them.
 */
#include "display/run_title.h"

#include <cstdio>

#include "console/pace.h"

namespace vv {

std::string runTitle(const RunStatus& status) {
  std::string title = std::string(kProductName) + " - Dist1 " + std::to_string(status.Dist1);
  if (status.paused) title += " - paused";
  // A hold of zero or less shows no pace, which also guards the division below.
  if (status.holdRetraces != kNormalHoldRetraces && status.holdRetraces > 0) {
    char pace[32];
    std::snprintf(pace, sizeof pace, " - pace %.2gx",
                  static_cast<double>(kNormalHoldRetraces) / status.holdRetraces);
    title += pace;
  }
  if (!status.loop.empty()) title += " - " + status.loop;
  return title;
}

std::string runTitleWithQuitHint(const RunStatus& status) {
  return runTitle(status) + " - press Escape to quit";
}

}  // namespace vv
