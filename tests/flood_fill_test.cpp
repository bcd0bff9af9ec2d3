/*
 * Fills regions bounded by a border colour and checks both what was painted and what was left
 * alone. The fill spreads to the four direct neighbours and stops at border pixels and at the
 * surface edges; all other colours, the fill colour included, are painted over and passed through.
 * The small cases are compared as whole pictures, so a leak shows up anywhere. The last test uses
 * full-size surfaces, where the depth of the search matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "pixel_picture.h"
#include "raster/draw.h"

namespace vv {
namespace {

using picture::inRowOrder;
using picture::matchesPicture;
using picture::pixelsOfColour;
using picture::surfaceFrom;

TEST(FloodFill, FillsTheInsideOfASmallCircle) {
  Surface s(640, 400);
  drawCircle(s, {622, 300}, 2, 1, 1);
  // The fill colour comes before the border colour. The circle's outline touches only at its
  // corners, yet it holds the fill because no step is diagonal.
  floodFill(s, {622, 300}, 2, 1);
  EXPECT_EQ(pixelsOfColour(s, 2),
            inRowOrder({{621, 300}, {622, 300}, {623, 300}, {622, 299}, {622, 301}}));
}

TEST(FloodFill, StopsAtBorderPixelsAndTheSurfaceEdges) {
  // The seed (3.4, 1.5) rounds to (3, 2), a pixel that already has fill colour 5, and the fill
  // must still spread from there. The unclosed border leaks through its gap at (3, 3). The snake
  // makes the fill go down one side of a wall and up the other, so a single sweep in one direction
  // would miss pixels.
  const struct {
    const char* name;
    picture::Picture before;
    PointF seed;
    picture::Picture after;
  } cases[] = {
      {"4-connected only",
       {".1.....", "1.1....", ".1....."},
       {1, 1},
       {".1.....", "151....", ".1....."}},
      {"fill colour and other colours inside",
       {"1111111", "1.5.3.1", "1.55..1", "1111111"},
       {3.4f, 1.5f},
       {"1111111", "1555551", "1555551", "1111111"}},
      {"unclosed border floods everything",
       {".......", ".11111.", ".1...1.", ".11.11.", "......."},
       {3, 2},
       {"5555555", "5111115", "5155515", "5115115", "5555555"}},
      {"around a snake of border",
       {"...1...", ".1.1.1.", ".1...1.", ".11111."},
       {0, 3},
       {"5551555", "5151515", "5155515", "5111115"}},
  };
  for (const auto& c : cases) {
    Surface s = surfaceFrom(c.before);
    floodFill(s, c.seed, 5, 1);
    EXPECT_TRUE(matchesPicture(s, c.after)) << c.name;
  }

  // A circle cut by the surface edges: the edges close the region.
  Surface s(7, 7);
  drawCircle(s, {1, 1}, 3, 1, 1);
  floodFill(s, {1, 1}, 2, 1);
  EXPECT_TRUE(matchesPicture(s, {
                                    "22221..",
                                    "22221..",
                                    "22221..",
                                    "2221...",
                                    "111....",
                                    ".......",
                                    ".......",
                                }));
}

TEST(FloodFill, DoesNothingForASeedOnABorderPixelOrOffTheSurface) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // On this 5 x 3 surface (5, 0) is one column too far, and (0, 2.5) rounds to row 3, one below
  // the last. None of these seeds may be pulled back onto the surface.
  const PointF seeds[] = {{1, 1},
                          {-1, 0},
                          {5, 0},
                          {0, 2.5f},
                          {1e9f, 1e9f},
                          {-kInf, 0},
                          {std::nanf(""), 0},
                          {0, std::nanf("")}};
  for (const PointF seed : seeds) {
    Surface s = surfaceFrom({".....", ".1...", "....."});
    floodFill(s, seed, 5, 1);
    EXPECT_TRUE(matchesPicture(s, {".....", ".1...", "....."})) << seed.x << ", " << seed.y;
  }
}

TEST(FloodFill, FillsAWholeLargeSurfaceWithoutRecursion) {
  Surface blank(1920, 1080);
  floodFill(blank, {960, 540}, 9, 1);
  EXPECT_TRUE(std::all_of(blank.pixels().begin(), blank.pixels().end(),
                          [](ColourIndex c) { return c == 9; }));

  // A serpentine: border columns at every odd x, open alternately at the bottom and the
  // top, so the region is one path of a million single-pixel spans.
  Surface maze(1920, 1080);
  for (int x = 1; x < maze.width(); x += 2) {
    // Columns 1, 5, 9 open at the bottom and 3, 7, 11 at the top, which forces the path through
    // the full height of each corridor.
    const int gapRow = (x % 4 == 1) ? maze.height() - 1 : 0;
    for (int y = 0; y < maze.height(); ++y) {
      if (y != gapRow) maze.at(x, y) = 1;
    }
  }
  const auto count = [&maze](ColourIndex c) {
    return std::count(maze.pixels().begin(), maze.pixels().end(), c);
  };
  // Counted before the fill, so the check afterwards also catches border pixels that were painted
  // over.
  const auto borderPixels = count(1);
  floodFill(maze, {0, 0}, 9, 1);
  EXPECT_EQ(count(1), borderPixels);
  // The 960 walls of 1079 pixels leave 1,037,760 of the 2,073,600 pixels to fill. Stopping early
  // anywhere along the path makes this count too small.
  EXPECT_EQ(count(9), maze.width() * maze.height() - borderPixels);
}

}  // namespace
}  // namespace vv
