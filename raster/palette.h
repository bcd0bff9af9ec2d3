#pragma once

#include <array>
#include <cstdint>

namespace vv {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 256>;

// The default 256-colour palette of the window, 6-bit components v widened to
// floor(v * 255 / 63).
const Palette& defaultPalette();

}  // namespace vv
