#pragma once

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

}  // namespace vv
