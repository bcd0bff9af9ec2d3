#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "display/shown_picture.h"
#include "raster/surface.h"

namespace vv {

// The 256 palette colours as 32-bit pixels of whatever layout a display wants.
using PixelTable = std::array<std::uint32_t, 256>;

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
