#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vv {

// Code page 437 8x8 glyphs, 8 bytes each, bit 7 leftmost (see font8x8.cpp for provenance).
extern const std::array<std::uint8_t, 2048> kFont8x8;

inline std::span<const std::uint8_t, 8> glyph8x8(std::uint8_t code) {
  return std::span<const std::uint8_t, 8>(kFont8x8.data() + 8 * code, 8);
}

}  // namespace vv
