#pragma once

#include <algorithm>
#include <array>

namespace vv {

// The holds the pace keys step through, in vertical retraces: the normal hold of eleven
// halved (rounded) down to one and doubled up to 88. Only the hold changes with the pace;
// every frame keeps its pixels.
inline constexpr std::array kPaceHoldRetraces{1, 3, 6, 11, 22, 44, 88};
inline constexpr int kNormalHoldRetraces = 11;
static_assert(std::find(kPaceHoldRetraces.begin(), kPaceHoldRetraces.end(), kNormalHoldRetraces) !=
                  kPaceHoldRetraces.end(),
              "the normal pace is a step of the ladder");

// The next shorter hold (faster), or the shortest.
constexpr int fasterHold(int holdRetraces) {
  const auto shorter = std::find_if(kPaceHoldRetraces.rbegin(), kPaceHoldRetraces.rend(),
                                    [&](int hold) { return hold < holdRetraces; });
  return shorter == kPaceHoldRetraces.rend() ? kPaceHoldRetraces.front() : *shorter;
}

// The next longer hold (slower), or the longest.
constexpr int slowerHold(int holdRetraces) {
  const auto longer = std::find_if(kPaceHoldRetraces.begin(), kPaceHoldRetraces.end(),
                                   [&](int hold) { return hold > holdRetraces; });
  return longer == kPaceHoldRetraces.end() ? kPaceHoldRetraces.back() : *longer;
}

}  // namespace vv
