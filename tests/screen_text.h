#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/screen.h"
#include "raster/font8x8.h"

namespace vv {

// Reads the text grid back as one string per row: each cell painted opaquely in `fg` on
// `bg` shows as its printable character (32..126), a cell of any other single colour as
// '.', and anything else (mixed colours, glyphs outside 32..126) as '?'. Lets a test
// state what the window shows as readable lines.
inline std::vector<std::string> screenText(const Screen& screen, ColourIndex fg, ColourIndex bg) {
  std::vector<std::string> rows;
  for (int row = 0; row < screen.textRows(); ++row) {
    std::string line;
    for (int column = 0; column < screen.textColumns(); ++column) {
      std::array<std::uint8_t, 8> bits{};
      bool opaque = true;
      bool uniform = true;
      const ColourIndex first = screen.surface.at(8 * column, 8 * row);
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          const ColourIndex pixel = screen.surface.at(8 * column + x, 8 * row + y);
          uniform = uniform && pixel == first;
          if (pixel == fg)
            bits[static_cast<std::size_t>(y)] |= std::uint8_t(0x80u >> x);
          else if (pixel != bg)
            opaque = false;
        }
      }
      char shown = '?';
      if (opaque) {
        for (int code = 32; code < 127; ++code) {
          const auto glyph = glyph8x8(static_cast<std::uint8_t>(code));
          if (std::equal(glyph.begin(), glyph.end(), bits.begin())) {
            shown = static_cast<char>(code);
            break;
          }
        }
      } else if (uniform) {
        shown = '.';
      }
      line += shown;
    }
    rows.push_back(line);
  }
  return rows;
}

}  // namespace vv
