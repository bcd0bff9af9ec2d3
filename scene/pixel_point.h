#pragma once

#include <cstdint>

#include "display/draw.h"

namespace vv {

// A pixel position the composition computed in integers, handed to the drawing operations as
// single-precision coordinates. Exact for every |x|, |y| <= 2^24; anything larger lies far
// outside any window and is clipped whatever it rounds to. Taking 64-bit integers lets the
// callers add their offsets to table entries without overflow, whatever the tables hold.
constexpr PointF pixelPoint(std::int64_t x, std::int64_t y) {
  return PointF{static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace vv
