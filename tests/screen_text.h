#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/screen.h"
#include "raster/font8x8.h"

namespace vv {

// The character an 8x8 cell of `surface` at (x, y) shows: painted opaquely in `fg` on `bg`, its
// printable character (32..126); of any other single colour, '.'; anything else (mixed
// colours, glyphs outside 32..126), '?'.
inline char cellText(const Surface& surface, int x, int y, ColourIndex fg, ColourIndex bg) {
  std::array<std::uint8_t, 8> bits{};
  bool opaque = true;
  bool uniform = true;
  const ColourIndex first = surface.at(x, y);
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      const ColourIndex pixel = surface.at(x + dx, y + dy);
      uniform = uniform && pixel == first;
      if (pixel == fg)
        bits[static_cast<std::size_t>(dy)] |= std::uint8_t(0x80u >> dx);
      else if (pixel != bg)
        opaque = false;
    }
  }
  if (opaque) {
    for (int code = 32; code < 127; ++code) {
      const auto glyph = glyph8x8(static_cast<std::uint8_t>(code));
      if (std::equal(glyph.begin(), glyph.end(), bits.begin())) return static_cast<char>(code);
    }
    return '?';
  }
  return uniform ? '.' : '?';
}

// The `columns` cells of text from (x, y) rightwards, as cellText reads them.
inline std::string textAt(const Surface& surface, int x, int y, int columns, ColourIndex fg,
                          ColourIndex bg) {
  std::string line;
  for (int column = 0; column < columns; ++column)
    line += cellText(surface, x + 8 * column, y, fg, bg);
  return line;
}

// Reads the text grid back as one string per row, each cell as cellText reads it. Lets a test
// state what the window shows as readable lines.
inline std::vector<std::string> screenText(const Screen& screen, ColourIndex fg, ColourIndex bg) {
  std::vector<std::string> rows;
  for (int row = 0; row < screen.textRows(); ++row)
    rows.push_back(textAt(screen.surface, 0, 8 * row, screen.textColumns(), fg, bg));
  return rows;
}

}  // namespace vv
