/*
 * Draws text as opaque cells on the frame buffer and keeps the cursor that carries on from call to
 * call. Printing cuts the text into runs of one row, paints each run in one go and moves the
 * cursor past it; going beyond the last row scrolls the pixels instead. Drawing and scrolling both
 * take their colours from the cursor, so these must be set first.
 */
#include "console/screen.h"

#include <algorithm>
#include <cstdint>

#include "raster/font8x8.h"
#include "raster/glyph_run.h"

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
    // With no rows at all nothing scrolls, and the row still stays at 1 or more.
    screen.cursor.row = std::max(screen.textRows(), 1);
  } else {
    ++screen.cursor.row;
  }
}

}  // namespace

void putCell(Screen& screen, int row, int column, std::uint8_t code) {
  const char character = static_cast<char>(code);
  putCells(screen, row, column, std::string_view(&character, 1));
}

void putCells(Screen& screen, int row, int column, std::string_view text) {
  if (row < 1 || row > screen.textRows()) return;
  // Only the cells inside the grid: columns 1 .. textColumns().
  const std::int64_t first = std::max(std::int64_t{column}, std::int64_t{1});
  // For column -1 and "abcde", first is 1 and last is 3, so the two leading characters are skipped
  // and "cde" lands in columns 1 to 3.
  const std::int64_t last = std::min(column + static_cast<std::int64_t>(text.size()) - 1,
                                     std::int64_t{screen.textColumns()});
  if (first > last) return;
  const PixelWord ink = repeatedPixel(screen.cursor.foreground);
  const PixelWord paper = repeatedPixel(screen.cursor.background);
  blendGlyphRun(screen.surface, kCellSize * (first - 1), kCellSize * (row - 1),
                text.substr(static_cast<std::size_t>(first - column),
                            static_cast<std::size_t>(last - first + 1)),
                0, 7, [ink, paper](PixelWord /*under*/, PixelWord mask) {
                  return (ink & mask) | (paper & ~mask);
                });
}

void scrollText(Screen& screen) {
  const int gridHeight = kCellSize * screen.textRows();
  if (gridHeight == 0) return;
  Surface& surface = screen.surface;
  // Iterator algorithms rather than std::ranges ones: the browser build's standard library
  // has none of the latter.
  for (int y = 0; y + kCellSize < gridHeight; ++y) {
    // Going from the top down, each row is read before it is overwritten.
    const auto source = surface.row(y + kCellSize);
    std::copy(source.begin(), source.end(), surface.row(y).begin());
  }
  for (int y = gridHeight - kCellSize; y < gridHeight; ++y) {
    const auto row = surface.row(y);
    std::fill(row.begin(), row.end(), screen.cursor.background);
  }
}

void printText(Screen& screen, std::string_view text) {
  const int columns = screen.textColumns();
  if (columns == 0 || screen.textRows() == 0) return;
  while (!text.empty()) {
    // Wrapping here, before the run is cut, keeps room at 1 or more; with room 0 the loop would
    // never end. In 40 columns, five characters from column 38 go as three, then two on the next
    // row.
    if (screen.cursor.column > columns) advanceRow(screen);
    // The characters that fit on the cursor's row go as one run of cells.
    const auto room = static_cast<std::size_t>(columns - screen.cursor.column + 1);
    const std::string_view run = text.substr(0, room);
    putCells(screen, screen.cursor.row, screen.cursor.column, run);
    screen.cursor.column += static_cast<int>(run.size());
    text.remove_prefix(run.size());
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
  // Set before printing, because a scroll during the text or the closing newline fills with this
  // background.
  screen.cursor.foreground = foreground;
  screen.cursor.background = background;
  printText(screen, text);
  newLine(screen);
}

}  // namespace vv
