#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "display/shown_picture.h"
#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

// The 256 palette colours as 32-bit pixels of whatever layout a display wants.
using PixelTable = std::array<std::uint32_t, 256>;

// An opaque pixel 0xAARRGGBB: SDL's ARGB8888 textures, and the pictures the scaler makes.
constexpr std::uint32_t argbPixel(Rgb colour) {
  return 0xFF000000u | std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 |
         std::uint32_t{colour.b};
}

// An opaque pixel whose bytes in memory are R, G, B, A, as a canvas's image data holds them:
// the word 0xAABBGGRR on a little-endian machine.
constexpr std::uint32_t canvasPixel(Rgb colour) {
  return 0xFF000000u | std::uint32_t{colour.b} << 16 | std::uint32_t{colour.g} << 8 |
         std::uint32_t{colour.r};
}

// The default palette as pixels that `pixelOf` makes of each colour.
template <typename PixelOf>
PixelTable pixelTableOf(PixelOf pixelOf) {
  PixelTable table{};
  const Palette& palette = defaultPalette();
  for (std::size_t i = 0; i < palette.size(); ++i) table[i] = pixelOf(palette[i]);
  return table;
}

// Writes the pixels of `rect` (inside `picture`) through `table` to `dest`, which points at
// where the rectangle's top-left pixel goes; destination rows lie `destStride` pixels apart.
inline void convertRect(const Surface& picture, PixelRect rect, const PixelTable& table,
                        std::uint32_t* dest, std::size_t destStride) {
  const auto width = static_cast<std::size_t>(rect.width);
  for (int y = rect.y; y < rect.y + rect.height; ++y, dest += destStride) {
    const ColourIndex* indices = picture.row(y).data() + rect.x;
    for (std::size_t x = 0; x < width; ++x) dest[x] = table[indices[x]];
  }
}

}  // namespace vv
