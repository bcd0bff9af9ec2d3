#pragma once

#include <cstdint>
#include <string_view>

#include "raster/surface.h"

namespace vv {

// The text cursor and current colours of the text grid: the one piece of text state
// that lasts from call to call. Rows and columns count from 1. After a character was
// written in the last column the cursor stands at column textColumns() + 1 of the same
// row: the next character wraps, while a newline moves down just one row, so a text that
// exactly fills a row is not followed by an empty one.
struct TextCursor {
  int row = 1;
  int column = 1;
  ColourIndex foreground = 15;
  ColourIndex background = 0;
};

// The side of a text cell in pixels: the 8x8 font's glyph.
inline constexpr int kCellSize = 8;

// The program's window contents: the 8-bit frame buffer and its text grid of 8x8 cells
// (floor(width / 8) columns, floor(height / 8) rows). Cell (row r, column c) covers
// x = 8(c - 1) .. 8(c - 1) + 7 and y = 8(r - 1) .. 8(r - 1) + 7.
struct Screen {
  Screen(int width, int height) : surface(width, height) {}

  Surface surface;
  TextCursor cursor;

  int textColumns() const { return surface.width() / kCellSize; }
  int textRows() const { return surface.height() / kCellSize; }
};

// Writes `text` as opaque cells from (row, column), glyphs in `foreground` on
// `background`, which become the current colours; then moves the cursor to column 1 of
// the next row. A cell outside the grid leaves the cursor where it stands and the text
// goes there. A character past the last column wraps to the next row; a newline or
// wrap below the last row scrolls the grid up one row, the freed row painted in the
// background colour.
void printAt(Screen& screen, int row, int column, ColourIndex foreground, ColourIndex background,
             std::string_view text);

// printAt without moving the cursor first and without the newline: what readInteger
// uses for its prompt. Writes nothing on a window too small to hold one cell.
void printText(Screen& screen, std::string_view text);

// Moves the cursor to column 1 of the next row, scrolling at the bottom.
void newLine(Screen& screen);

// Paints the cell (row, column) with the glyph of `code` in the current colours: glyph
// pixels in the foreground, all others in the background. A cell outside the grid is
// left alone (a line being edited may reach above the top after scrolling).
void putCell(Screen& screen, int row, int column, std::uint8_t code);

// putCell for the characters of `text` in the cells (row, column), (row, column + 1), ...;
// the cells outside the grid are left alone.
void putCells(Screen& screen, int row, int column, std::string_view text);

// Moves the grid's pixel rows (full surface width) up by 8 and paints the freed bottom
// row of cells in the current background colour; pixel rows below the grid (when the
// height is not a multiple of 8) stay as they are. Leaves the cursor alone.
void scrollText(Screen& screen);

}  // namespace vv
