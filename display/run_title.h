#pragma once

#include <string>

#include "console/backend.h"

namespace vv {

// The product's name, which starts every title and which the page says in its own words.
inline constexpr const char* kProductName = "VA_VAZUV";

// The title of the window (and of the page) while the animation runs: "VA_VAZUV - Dist1
// 100", then " - paused" when paused and the pace when it is not the normal one, e.g.
// " - pace 0.5x" for a hold of 22 retraces, and last what becomes of a seamless loop being
// made (" - making the loop").
std::string runTitle(const RunStatus& status);

// The title with the hint a user who does not know Escape needs after trying to close
// the window, which stays open.
std::string runTitleWithQuitHint(const RunStatus& status);

}  // namespace vv
