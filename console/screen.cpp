#include "console/screen.h"

#include <algorithm>

#include "raster/font8x8.h"

namespace vv {
namespace {

bool insideGrid(const Screen& screen, int row, int column) {
  return row >= 1 && row <= screen.textRows() && column >= 1 && column <= screen.textColumns();
}

// Column 1 of the next row; on the last row the grid scrolls instead.
void advanceRow(Screen& screen) {
  screen.cursor.column = 1;
  if (screen.cursor.row >= screen.textRows()) {
    scrollText(screen);
    screen.cursor.row = std::max(screen.textRows(), 1);
  } else {
    ++screen.cursor.row;
  }
}

}  // namespace

void putCell(Screen& screen, int row, int column, std::uint8_t code) {
  if (!insideGrid(screen, row, column)) return;
  const auto glyph = glyph8x8(code);
  const int left = 8 * (column - 1);
  const int top = 8 * (row - 1);
  for (int y = 0; y < 8; ++y) {
    auto pixels = screen.surface.row(top + y).subspan(static_cast<std::size_t>(left), 8);
    for (int x = 0; x < 8; ++x) {
      const bool lit = (glyph[static_cast<std::size_t>(y)] & (0x80u >> x)) != 0;
      pixels[static_cast<std::size_t>(x)] =
          lit ? screen.cursor.foreground : screen.cursor.background;
    }
  }
}

void scrollText(Screen& screen) {
  const int gridHeight = 8 * screen.textRows();
  if (gridHeight == 0) return;
  Surface& surface = screen.surface;
  // Iterator algorithms rather than std::ranges ones: the browser build's standard library
  // has none of the latter.
  for (int y = 0; y + 8 < gridHeight; ++y) {
    const auto source = surface.row(y + 8);
    std::copy(source.begin(), source.end(), surface.row(y).begin());
  }
  for (int y = gridHeight - 8; y < gridHeight; ++y) {
    const auto row = surface.row(y);
    std::fill(row.begin(), row.end(), screen.cursor.background);
  }
}

void printText(Screen& screen, std::string_view text) {
  if (screen.textColumns() == 0 || screen.textRows() == 0) return;
  for (char ch : text) {
    if (screen.cursor.column > screen.textColumns()) advanceRow(screen);
    putCell(screen, screen.cursor.row, screen.cursor.column, static_cast<std::uint8_t>(ch));
    ++screen.cursor.column;
  }
}

void newLine(Screen& screen) {
  advanceRow(screen);
}

void printAt(Screen& screen, int row, int column, ColourIndex foreground, ColourIndex background,
             std::string_view text) {
  if (insideGrid(screen, row, column)) {
    screen.cursor.row = row;
    screen.cursor.column = column;
  }
  screen.cursor.foreground = foreground;
  screen.cursor.background = background;
  printText(screen, text);
  newLine(screen);
}

}  // namespace vv
