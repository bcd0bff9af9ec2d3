/*
 * Draws circle and ellipse outlines on blank surfaces and compares the lit pixels with
 * hand-written answers. Every drawing gets a fresh surface and uses colour 1, so centre, radius
 * and aspect alone decide the result. The aspect squeezes one half-axis: below 1 the vertical one,
 * above 1 the horizontal one, while 0 stands for the surface's own default. Later cases move the
 * outline across the edges, then far beyond them.
 */
#include <gtest/gtest.h>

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
using Pixels = std::vector<std::pair<int, int>>;

constexpr float kInf = std::numeric_limits<float>::infinity();

// The value is 4/3 * height / width: 1080 / 1920 = 0.5625 gives 0.75, and 1024 / 1280 = 0.8 gives
// 1.0666667. The comparison is exact, so a result off by one float step fails.
TEST(DefaultAspect, IsFourThirdsOfHeightOverWidthInSinglePrecision) {
  EXPECT_EQ(defaultAspect(Surface(1920, 1080)), 0.75f);
  EXPECT_EQ(defaultAspect(Surface(640, 480)), 1.0f);
  EXPECT_EQ(defaultAspect(Surface(1280, 1024)), 1.0666667f);
}

TEST(DrawCircle, DrawsTheIntegerOutlineOfSmallCircles) {
  Surface s(640, 400);
  drawCircle(s, {622, 300}, 2, 1, 1);
  EXPECT_EQ(pixelsOfColour(s, 1), inRowOrder({{620, 300},
                                              {624, 300},
                                              {621, 299},
                                              {623, 299},
                                              {621, 301},
                                              {623, 301},
                                              {622, 298},
                                              {622, 302}}));
}

// A 64 x 36 surface has the 16:9 shape, so aspect 0 means 0.75 there.
TEST(DrawCircle, FlattensWithTheDefaultAspect) {
  // At aspect 0.75 a radius of 1.2 leaves a vertical half-axis of 0.9, less than one row, so the
  // centre row alone is drawn, from 18.8 cut to 18 up to 21.2 cut to 21. Radius 2 gives 1.5, which
  // reaches rows 9 and 11.
  const struct {
    float radius;
    Pixels lit;
  } cases[] = {
      {1.2f, {{18, 10}, {19, 10}, {20, 10}, {21, 10}}},  // degenerates to one row
      {2.0f, {{18, 10}, {22, 10}, {19, 9}, {20, 9}, {21, 9}, {19, 11}, {20, 11}, {21, 11}}},
  };
  for (const auto& c : cases) {
    Surface s(64, 36);
    drawCircle(s, {20, 10}, c.radius, 1, 0);
    EXPECT_EQ(pixelsOfColour(s, 1), inRowOrder(c.lit)) << "radius " << c.radius;
  }
}

TEST(DrawCircle, HandlesTallDegenerateAndClippedOutlines) {
  // Radius 2 with aspect 2 keeps the height of 2 and halves the horizontal reach to 1. In the last
  // case the left end is 1 - 1.5 = -0.5, which becomes column 0; rounding down would put it at -1
  // and lose the pixel.
  const struct {
    const char* name;
    PointF centre;
    float radius;
    float aspect;
    picture::Picture expected;
  } cases[] = {
      {"aspect above 1 narrows x",
       {3, 3},
       2,
       2,
       {".......", "...1...", "..1.1..", "..1.1..", "..1.1..", "...1...", "......."}},
      {"radius 0 is the centre pixel",
       {3, 3},
       0,
       1,
       {".......", ".......", ".......", "...1...", ".......", ".......", "......."}},
      {"negative radius keeps only the row ends",
       {3, 3},
       -2,
       1,
       {".......", ".......", ".......", ".1...1.", ".......", ".......", "......."}},
      {"cut by the left and top edges",
       {1, 1},
       3,
       1,
       {"....1..", "....1..", "....1..", "...1...", "111....", ".......", "......."}},
      {"left end truncated toward zero",
       {1, 3},
       1.5f,
       1,
       {".......", ".......", ".1.....", "1.1....", ".1.....", ".......", "......."}},
  };
  for (const auto& c : cases) {
    Surface s(7, 7);
    drawCircle(s, c.centre, c.radius, 1, c.aspect);
    EXPECT_TRUE(matchesPicture(s, c.expected)) << c.name;
  }
}

TEST(DrawCircle, ClipsFarAwayAndNonFiniteArguments) {
  const float nan = std::nanf("");
  const struct {
    const char* name;
    PointF centre;
    float radius;
    float aspect;
  } nothingVisible[] = {
      {"centre far away", {1e9f, 1e9f}, 3, 1}, {"centre NaN", {nan, nan}, 3, 1},
      {"infinite radius", {3, 3}, kInf, 1},    {"huge radius", {3, 3}, 1e30f, 1},
      {"NaN radius", {3, 3}, nan, 1},          {"NaN aspect", {3, 3}, 2, nan},
  };
  // Each outline must miss the 7 x 7 surface completely, so one stray pixel from an overflowing or
  // NaN conversion fails the case.
  for (const auto& c : nothingVisible) {
    Surface s(7, 7);
    drawCircle(s, c.centre, c.radius, 1, c.aspect);
    EXPECT_EQ(pixelsOfColour(s, 1), Pixels{}) << c.name;
  }

  // A flat ellipse with a huge horizontal half-axis still shows its two long sides.
  Surface s(7, 7);
  // The vertical half-axis is 1e30 * 1e-30 = 1, hence rows 2 and 4; the ends of row 3 lie far
  // outside.
  drawCircle(s, {3, 3}, 1e30f, 1, 1e-30f);
  EXPECT_TRUE(matchesPicture(s, {
                                    ".......",
                                    ".......",
                                    "1111111",
                                    ".......",
                                    "1111111",
                                    ".......",
                                    ".......",
                                }));
}

}  // namespace
}  // namespace vv
