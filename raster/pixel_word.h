#pragma once

#include <cstdint>
#include <cstring>

namespace vv {

// Eight consecutive one-byte pixels handled as one 64-bit word, in memory order: drawing that
// decides per pixel between two colours does it for a row of 8 with masks instead.
using PixelWord = std::uint64_t;

// A colour index repeated in all 8 bytes of a word.
constexpr PixelWord repeatedPixel(std::uint8_t colour) {
  return PixelWord{colour} * 0x0101010101010101u;
}

// The 8 pixels from `pixels` on as one word, and back.
inline PixelWord loadPixelWord(const std::uint8_t* pixels) {
  PixelWord word;
  std::memcpy(&word, pixels, sizeof word);
  return word;
}
inline void storePixelWord(std::uint8_t* pixels, PixelWord word) {
  std::memcpy(pixels, &word, sizeof word);
}

}  // namespace vv
