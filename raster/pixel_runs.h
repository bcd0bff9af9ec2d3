#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "raster/draw_coordinates.h"
#include "raster/pixel_word.h"
#include "raster/surface.h"

namespace vv {

// Sets `count` pixels from `first` on. The many short runs of a frame (narrow stripes and
// bars, one row at a time) go as two overlapping stores of the widest size that fits instead
// of a library call each.
inline void fillPixels(ColourIndex* first, std::size_t count, ColourIndex colour) {
  if (count > 16) {
    std::memset(first, colour, count);
  } else if (count >= 8) {
    storePixelWord(first, repeatedPixel(colour));
    storePixelWord(first + count - 8, repeatedPixel(colour));
  } else if (count >= 4) {
    const auto word = static_cast<std::uint32_t>(repeatedPixel(colour));
    std::memcpy(first, &word, sizeof word);
    std::memcpy(first + count - 4, &word, sizeof word);
  } else if (count >= 1) {
    first[0] = colour;
    first[count / 2] = colour;
    first[count - 1] = colour;
  }
}

// Straight runs of one colour whose ends were already clipped to the surface: the pixels
// x1..x2 of row y, or y1..y2 of column x, both ends included. Written without per-pixel
// checks, as a fill and as a plain strided loop.
inline void fillRowRun(Surface& target, PixelPos y, PixelPos x1, PixelPos x2, ColourIndex colour) {
  assert(0 <= x1 && x1 <= x2 && x2 < target.width());
  fillPixels(target.row(static_cast<int>(y)).data() + x1, static_cast<std::size_t>(x2 - x1 + 1),
             colour);
}

inline void fillColumnRun(Surface& target, PixelPos x, PixelPos y1, PixelPos y2,
                          ColourIndex colour) {
  assert(0 <= x && x < target.width() && 0 <= y1 && y1 <= y2 && y2 < target.height());
  const auto stride = static_cast<std::size_t>(target.width());
  ColourIndex* pixel = target.row(static_cast<int>(y1)).data() + x;
  for (PixelPos y = y1; y <= y2; ++y, pixel += stride) *pixel = colour;
}

}  // namespace vv
