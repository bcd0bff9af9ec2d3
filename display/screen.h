#pragma once

#include <string_view>

#include "display/surface.h"

namespace vv {

// The text cursor and current colours of the text grid: the one piece of text state
// that lasts from call to call. Rows and columns count from 1.
struct TextCursor {
  int row = 1;
  int column = 1;
  ColourIndex foreground = 15;
  ColourIndex background = 0;
};

// The program's window contents: the 8-bit frame buffer and its text grid of 8x8 cells
// (floor(width / 8) columns, floor(height / 8) rows).
struct Screen {
  Screen(int width, int height) : surface(width, height) {}

  Surface surface;
  TextCursor cursor;

  int textColumns() const { return surface.width() / 8; }
  int textRows() const { return surface.height() / 8; }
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
// uses for its prompt.
void printText(Screen& screen, std::string_view text);

// Moves the cursor to column 1 of the next row, scrolling at the bottom.
void newLine(Screen& screen);

}  // namespace vv
