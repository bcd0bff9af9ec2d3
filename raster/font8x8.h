#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "raster/pixel_word.h"

namespace vv {

// Code page 437 8x8 glyphs, 8 bytes each, bit 7 leftmost (see font8x8.cpp for provenance).
extern const std::array<std::uint8_t, 2048> kFont8x8;

inline std::span<const std::uint8_t, 8> glyph8x8(std::uint8_t code) {
  return std::span<const std::uint8_t, 8>(kFont8x8.data() + 8 * code, 8);
}

// One glyph row as a mask over 8 consecutive pixels: the byte of pixel k (k = 0 leftmost) is
// 0xFF where bit 7 - k of the row is set and 0 elsewhere.
inline constexpr std::array<PixelWord, 256> kGlyphRowMasks = [] {
  std::array<PixelWord, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (unsigned k = 0; k < 8; ++k) {
      if ((bits & (0x80u >> k)) == 0) continue;
      const unsigned byteInWord = std::endian::native == std::endian::little ? k : 7 - k;
      masks[bits] |= PixelWord{0xFF} << (8 * byteInWord);
    }
  }
  return masks;
}();

}  // namespace vv
