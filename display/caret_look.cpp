/*
 * Places the caret's underline, picks a grey that shows against the picture, and cuts rectangles
 * to the picture's bounds.
 */
#include "display/caret_look.h"

#include <algorithm>

#include "console/screen.h"
#include "raster/palette.h"

namespace vv {
namespace {

constexpr int kCaretThickness = 2;

}  // namespace

PixelRect caretUnderline(Caret caret) {
  // Row 2, column 3 gives x 16, y 14, 8 wide and 2 high: pixel rows 14 and 15.
  return {(caret.column - 1) * kCellSize, caret.row * kCellSize - kCaretThickness, kCellSize,
          kCaretThickness};
}

std::uint8_t caretGrey(const Surface& picture, Caret caret) {
  const PixelRect underline = caretUnderline(caret);
  const int x = std::clamp(underline.x, 0, picture.width() - 1);
  const int y = std::clamp(underline.y + kCaretThickness - 1, 0, picture.height() - 1);
  const Rgb under = defaultPalette()[picture.at(x, y)];
  // Bright means the three channels average above 160; exactly 160 still gets white.
  return under.r + under.g + under.b > 3 * 160 ? 0 : 255;
}

PixelRect insidePicture(PixelRect rect, int width, int height) {
  const int x1 = std::clamp(rect.x, 0, width);
  const int y1 = std::clamp(rect.y, 0, height);
  const int x2 = std::clamp(rect.x + rect.width, 0, width);
  const int y2 = std::clamp(rect.y + rect.height, 0, height);
  if (x1 >= x2 || y1 >= y2) return {};
  return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace vv
