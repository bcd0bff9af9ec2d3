#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/screen.h"
#include "screen_text.h"

namespace vv {
namespace {

using Lines = std::vector<std::string>;

// A 3 x 3 grid with spare pixels right of and below it (27 x 27), pre-painted in
// colour 9 so that untouched cells show as '.'.
Screen smallScreen() {
  Screen screen(27, 27);
  std::ranges::fill(screen.surface.pixels(), ColourIndex{9});
  return screen;
}

TEST(PrintAt, PaintsWholeCellsAndMovesToTheNextRow) {
  Screen screen = smallScreen();
  printAt(screen, 1, 2, 4, 1, "A ");
  EXPECT_EQ(screenText(screen, 4, 1), (Lines{".A ", "...", "..."}));
  EXPECT_EQ(screen.surface.at(8, 7), 1);  // bottom row of the 'A' cell: background
  EXPECT_EQ(screen.cursor.row, 2);
  EXPECT_EQ(screen.cursor.column, 1);
  EXPECT_EQ(screen.cursor.foreground, 4);
  EXPECT_EQ(screen.cursor.background, 1);
}

TEST(PrintAt, CellOutsideTheGridWritesAtTheCursor) {
  const std::vector<std::pair<int, int>> outside = {{0, 1}, {1, 0}, {4, 1}, {1, 4}, {-5, 99}};
  for (const auto& [row, column] : outside) {
    Screen screen = smallScreen();
    screen.cursor.row = 2;
    screen.cursor.column = 2;
    printAt(screen, row, column, 4, 1, "B");
    EXPECT_EQ(screenText(screen, 4, 1), (Lines{"...", ".B.", "..."})) << row << "," << column;
  }
}

TEST(PrintAt, WrapsPastTheLastColumn) {
  Screen screen = smallScreen();
  printAt(screen, 1, 2, 4, 1, "ABCD");
  EXPECT_EQ(screenText(screen, 4, 1), (Lines{".AB", "CD.", "..."}));
  EXPECT_EQ(screen.cursor.row, 3);
  screen = smallScreen();
  printAt(screen, 1, 1, 4, 1, "ABC");
  EXPECT_EQ(screenText(screen, 4, 1), (Lines{"ABC", "...", "..."}));
  EXPECT_EQ(screen.cursor.row, 2) << "a text that fills its row is followed by no empty row";
  EXPECT_EQ(screen.cursor.column, 1);
}

TEST(PrintAt, ScrollsWhenANewlineOrWrapLeavesTheLastRow) {
  Screen screen = smallScreen();
  printAt(screen, 1, 1, 4, 1, "XY");
  printAt(screen, 3, 1, 4, 1, "ABCD");  // wraps below the last row, then the newline
  EXPECT_EQ(screenText(screen, 4, 1), (Lines{"ABC", "D  ", "   "}));
  EXPECT_EQ(screen.cursor.row, 3);
  EXPECT_EQ(screen.cursor.column, 1);
  // Pixels outside the grid do not take part in the scroll.
  EXPECT_EQ(screen.surface.at(26, 26), 9);
  EXPECT_EQ(screen.surface.at(0, 24), 9);
  // The strip right of the last column moves with the rows.
  EXPECT_EQ(screen.surface.at(25, 0), 9);
  EXPECT_EQ(screen.surface.at(25, 8), 1);
}

TEST(PrintAt, FreedRowTakesTheNewBackground) {
  Screen screen = smallScreen();
  printAt(screen, 3, 1, 4, 1, "AB");
  printAt(screen, 3, 1, 6, 3, "C");
  EXPECT_EQ(screenText(screen, 4, 1)[0], "AB.");
  EXPECT_EQ(screenText(screen, 6, 3)[1], "C..");
  EXPECT_EQ(screenText(screen, 6, 3)[2], "   ");
}

TEST(PrintAt, Row49OnlyExistsOnWindowsAtLeast400High) {
  Screen tall(16, 400);
  printAt(tall, 49, 1, 15, 0, "A");
  EXPECT_EQ(tall.cursor.row, 50);
  EXPECT_EQ(screenText(tall, 15, 0)[48], "A ");
  EXPECT_EQ(screenText(tall, 15, 0)[0], "  ") << "nothing scrolled";

  Screen shorter(16, 392);  // 49 rows: row 49 is the last one, the newline scrolls
  printAt(shorter, 49, 1, 15, 0, "A");
  EXPECT_EQ(shorter.cursor.row, 49);
  EXPECT_EQ(screenText(shorter, 15, 0)[47], "A ");

  Screen tiny(16, 384);  // 48 rows: the cell is outside, the text goes to the cursor
  printAt(tiny, 49, 1, 15, 0, "A");
  EXPECT_EQ(screenText(tiny, 15, 0)[0], "A ");
  EXPECT_EQ(tiny.cursor.row, 2);
}

TEST(PrintAt, WindowWithoutACellDrawsNothing) {
  Screen screen(7, 30);
  printAt(screen, 1, 1, 4, 1, "ABC");
  EXPECT_TRUE(std::ranges::all_of(screen.surface.pixels(), [](ColourIndex p) { return p == 0; }));
}

}  // namespace
}  // namespace vv
