/*
 * Maps between a frame and the window that shows it. One direction gives the rectangle the frame
 * fills, the other takes a window pixel back to the frame pixel under it through such a rectangle.
 * Products are formed in 64 bits before dividing.
 */
#include "display/frame_area.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace vv {
namespace {

// numerator / denominator, rounded to the nearest whole number, at least 1.
int roundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  // Adding half the denominator first rounds halves up: 5 / 2 becomes 12 / 4 = 3.
  return std::max(1, static_cast<int>((2 * numerator + denominator) / (2 * denominator)));
}

}  // namespace

PixelRect fittedArea(int frameWidth, int frameHeight, int windowWidth, int windowHeight) {
  assert(frameWidth > 0 && frameHeight > 0 && windowWidth > 0 && windowHeight > 0);
  int width = 0;
  int height = 0;
  if (frameWidth <= windowWidth && frameHeight <= windowHeight) {
    // The tighter axis decides: 320x200 in 1000x700 gets factor 3, so 960x600 at (20, 50).
    const int factor = std::min(windowWidth / frameWidth, windowHeight / frameHeight);
    width = frameWidth * factor;
    height = frameHeight * factor;
  } else if (std::int64_t{windowWidth} * frameHeight <= std::int64_t{windowHeight} * frameWidth) {
    // The window is narrower than the frame's aspect: the width decides.
    width = windowWidth;
    // 640x480 in a 320x400 window gives 320 wide and 240 high, with 80 rows of border above and
    // below.
    height = roundedQuotient(std::int64_t{frameHeight} * windowWidth, frameWidth);
  } else {
    height = windowHeight;
    width = roundedQuotient(std::int64_t{frameWidth} * windowHeight, frameHeight);
  }
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

PixelRect frameArea(FrameLayout layout, int frameWidth, int frameHeight, int windowWidth,
                    int windowHeight) {
  assert(isPlaced(layout));
  if (layout == FrameLayout::kFitted) {
    return fittedArea(frameWidth, frameHeight, windowWidth, windowHeight);
  }
  return {0, 0, frameWidth, frameHeight};
}

FramePixel framePixelAt(const PixelRect& area, int frameWidth, int frameHeight, int x, int y) {
  assert(area.width > 0 && area.height > 0);
  // Rounded down, also left of and above the area.
  const auto scaled = [](std::int64_t offset, std::int64_t frame, std::int64_t shown) {
    const std::int64_t product = offset * frame;
    // Plain division rounds towards zero, which would put pixels just outside the area on frame
    // pixel 0. With a 320 wide frame shown 960 wide from x 20, window x 19 gives -1 and x 25 gives
    // 1.
    return static_cast<int>(product >= 0 ? product / shown : -((-product + shown - 1) / shown));
  };
  return {scaled(x - area.x, frameWidth, area.width), scaled(y - area.y, frameHeight, area.height)};
}

}  // namespace vv
