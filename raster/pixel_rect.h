#pragma once

#include <algorithm>

namespace vv {

// A rectangle of whole pixels, origin top-left: a changed area of the screen, a GIF image's
// place on its canvas, a part of a window to update.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The part of `rect` that lies inside `bounds`; zero width and height when none.
inline PixelRect insideRect(PixelRect rect, PixelRect bounds) {
  const int x1 = std::max(rect.x, bounds.x);
  const int y1 = std::max(rect.y, bounds.y);
  const int x2 = std::min(rect.x + rect.width, bounds.x + bounds.width);
  const int y2 = std::min(rect.y + rect.height, bounds.y + bounds.height);
  if (x1 >= x2 || y1 >= y2) return {};
  return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace vv
