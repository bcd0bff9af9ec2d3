#pragma once

#include <cstdint>

#include "raster/draw.h"

namespace vv {

// A pixel position the composition computed in integers, handed to the drawing operations as
// single-precision coordinates. Exact for every |x|, |y| <= 2^24; anything larger lies far
// outside any window and is clipped whatever it rounds to. Taking 64-bit integers lets the
// callers add their offsets to table entries without overflow, whatever the tables hold.
constexpr PointF pixelPoint(std::int64_t x, std::int64_t y) {
  return PointF{static_cast<float>(x), static_cast<float>(y)};
}

// A point whose x the composition computed in integers and whose y is a real handed over
// unrounded (the mid point between pivot and crank centre lies on a half row for odd Dist1).
constexpr PointF pointAt(std::int64_t x, float y) {
  return PointF{static_cast<float>(x), y};
}

// The aspect that makes drawCircle use the surface's default aspect.
inline constexpr float kDefaultAspect = 0.0f;

}  // namespace vv
