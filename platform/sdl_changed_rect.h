#pragma once

// The part of the frame buffer that changed since the window last showed it. Plain
// values only (no SDL), so the window's presentation logic can be checked without one.

#include <algorithm>
#include <cassert>
#include <cstring>
#include <optional>
#include <span>

#include "raster/surface.h"

namespace vv {

// A rectangle of whole pixels, origin top-left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The smallest rectangle holding every pixel where `now` differs from `shown` (the
// indices last presented, same size and layout as `now`); none when they are equal.
// Rows are compared whole first, so an unchanged row costs one memcmp.
inline std::optional<PixelRect> changedRect(const Surface& now,
                                            std::span<const ColourIndex> shown) {
  assert(shown.size() == now.pixels().size());
  const auto width = static_cast<std::size_t>(now.width());
  int top = -1;
  int bottom = -1;
  std::size_t left = width;
  std::size_t right = 0;
  for (int y = 0; y < now.height(); ++y) {
    const ColourIndex* fresh = now.row(y).data();
    const ColourIndex* old = shown.data() + static_cast<std::size_t>(y) * width;
    if (std::memcmp(fresh, old, width) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    // Only the columns outside the span found so far can widen it.
    std::size_t first = 0;
    while (first < left && fresh[first] == old[first]) ++first;
    left = std::min(left, first);
    std::size_t last = width;
    while (last > right + 1 && fresh[last - 1] == old[last - 1]) --last;
    right = std::max(right, last - 1);
  }
  if (top < 0) return std::nullopt;
  return PixelRect{static_cast<int>(left), top, static_cast<int>(right - left + 1),
                   bottom - top + 1};
}

}  // namespace vv
