#pragma once

#include <cstdint>

namespace vv {

// The Dist1 values the input step accepts: the range its prompt names. The geometry itself
// stays defined up to |Dist1| = 125; beyond that the lever can no longer reach the crank
// pin and buildModel only keeps its results defined (see buildModel).
inline constexpr std::int32_t kDist1Min = -123;
inline constexpr std::int32_t kDist1Max = 123;

// Whether the input step may take Dist1 as typed.
constexpr bool isDist1InRange(std::int32_t Dist1) {
  return Dist1 >= kDist1Min && Dist1 <= kDist1Max;
}

}  // namespace vv
