#pragma once

// How a window backend draws the text caret while the program waits for typing: an
// underline over the bottom two pixel rows of its 8x8 text cell, blinking, drawn on the
// screen only and never into the program's surface.

#include <algorithm>
#include <cstdint>
#include <span>

#include "console/backend.h"
#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

inline constexpr std::uint32_t kCaretBlinkMs = 500;  // time on, and time off

// The caret's underline in frame buffer pixels (it may reach past the frame's edges).
struct CaretBar {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

constexpr CaretBar caretBar(Caret caret) {
  constexpr int kCellSize = 8;
  constexpr int kThickness = 2;
  return {(caret.column - 1) * kCellSize, caret.row * kCellSize - kThickness, kCellSize,
          kThickness};
}

// The caret's grey level: white, or black where the cell's bottom row under the caret's
// first pixel is bright, so that the caret shows. `shown` holds the indices on screen,
// `width` x `height` of them.
inline std::uint8_t caretLevel(Caret caret, std::span<const ColourIndex> shown, int width,
                               int height) {
  const CaretBar bar = caretBar(caret);
  const int x = std::clamp(bar.x, 0, width - 1);
  const int y = std::clamp(bar.y + bar.height - 1, 0, height - 1);
  const Rgb under = defaultPalette()[shown[static_cast<std::size_t>(y) * width + x]];
  return under.r + under.g + under.b > 3 * 160 ? 0 : 255;
}

}  // namespace vv
