#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "raster/draw.h"

namespace vv {

// A pixel position inside the drawing code. 64 bits wide so that sums and differences of
// converted coordinates never overflow; only positions already clipped to a surface are
// narrowed to int.
using PixelPos = std::int64_t;

struct Pixel {
  PixelPos x;
  PixelPos y;
};

// Converted coordinates are limited to +-2^60 pixels: far outside any surface, yet small
// enough that the difference of two of them (and their products in extended precision)
// stays representable. Within the limit every coordinate keeps its exact position.
inline constexpr PixelPos kPixelLimit = PixelPos{1} << 60;

// Truncates a real toward zero after limiting it to +-kPixelLimit; NaN, which lies
// nowhere, becomes -kPixelLimit, outside every surface. The only place where the
// drawing code turns a real into an integer, so no out-of-range conversion can happen.
inline PixelPos truncateToPixel(long double v) {
  constexpr auto limit = static_cast<long double>(kPixelLimit);
  if (std::isnan(v)) return -kPixelLimit;
  return static_cast<PixelPos>(std::trunc(std::clamp(v, -limit, limit)));
}

// A drawing coordinate rounded half away from zero: v > 0 gives floor(v + 0.5), v <= 0
// gives -floor(0.5 - v), so 545.5 -> 546 and -0.5 -> -1. Below 2^23 in magnitude the sum is
// formed in double and truncated; every float there rounds as if the sum were exact, since
// the result only changes at the halves, and both neighbours of every half are checked by
// a test (the rounding is monotone in between). From 2^23 on every float is whole already.
inline PixelPos roundToPixel(float v) {
  constexpr float kWholeFromHere = 0x1p23f;
  if (std::fabs(v) < kWholeFromHere) {
    const double wide = v;
    return wide > 0 ? static_cast<PixelPos>(wide + 0.5) : -static_cast<PixelPos>(0.5 - wide);
  }
  return truncateToPixel(v);  // whole, huge, infinite or NaN
}

inline Pixel roundToPixel(PointF p) {
  return {roundToPixel(p.x), roundToPixel(p.y)};
}

}  // namespace vv
