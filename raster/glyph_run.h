#pragma once

#include <cassert>
#include <cstdint>
#include <string_view>

#include "raster/draw_coordinates.h"
#include "raster/font8x8.h"
#include "raster/surface.h"

namespace vv {

// The built-in glyphs of `text` side by side from pixel (x, y), glyph rows row1..row2 only,
// every glyph wholly on the surface. Row by row, each glyph row is one 8-byte word: `blend`
// turns the word on the surface and the glyph row's mask (kGlyphRowMasks) into the new word,
// so transparent text keeps the pixels under the mask's zero bytes and an opaque cell
// replaces them.
template <typename Blend>
void blendGlyphRun(Surface& target, PixelPos x, PixelPos y, std::string_view text, int row1,
                   int row2, Blend blend) {
  assert(x >= 0 && x + 8 * static_cast<PixelPos>(text.size()) <= target.width());
  assert(row1 > row2 || (y + row1 >= 0 && y + row2 < target.height()));
  for (int row = row1; row <= row2; ++row) {
    ColourIndex* pixels = target.row(static_cast<int>(y + row)).data() + x;
    for (const char ch : text) {
      const std::uint8_t bits =
          glyph8x8(static_cast<std::uint8_t>(ch))[static_cast<std::size_t>(row)];
      storePixelWord(pixels, blend(loadPixelWord(pixels), kGlyphRowMasks[bits]));
      pixels += 8;
    }
  }
}

}  // namespace vv
