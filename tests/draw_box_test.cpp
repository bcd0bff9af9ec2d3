/*
 * Draws filled and outlined boxes and compares the surface with pictures typed as rows of text.
 * Both tests pass a table to one helper, which gives each case a fresh 7 x 5 surface, so no case
 * sees another's pixels. The cases cover corner order, rounding, clipping, infinities and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "pixel_picture.h"
#include "raster/draw.h"

namespace vv {
namespace {

using picture::matchesPicture;
using picture::Picture;

constexpr float kInf = std::numeric_limits<float>::infinity();

struct BoxCase {
  const char* name;
  // fillBox and drawBox share this signature, so one case type serves both tests.
  void (*draw)(Surface&, PointF, PointF, ColourIndex);
  PointF a;
  PointF b;
  Picture expected;  // 7 x 5
};

void expectBoxes(const std::vector<BoxCase>& cases) {
  for (const BoxCase& c : cases) {
    Surface s(7, 5);
    c.draw(s, c.a, c.b, 1);
    EXPECT_TRUE(matchesPicture(s, c.expected)) << c.name;
  }
}

const Picture kEmpty = {".......", ".......", ".......", ".......", "......."};

// In the case of halves, 0.5 rounds to 1, 2.5 to 3 and 1.49 to 1, which fills columns 1 to 3 of
// row 1.
TEST(FillBox, FillsEveryPixelOfTheClippedRectangle) {
  const float nan = std::nanf("");
  expectBoxes({
      {"corners in either order",
       fillBox,
       {4, 3},
       {1, 1},
       {".......", ".1111..", ".1111..", ".1111..", "......."}},
      {"halves round away from zero",
       fillBox,
       {0.5f, 0.5f},
       {2.5f, 1.49f},
       {".......", ".111...", ".......", ".......", "......."}},
      {"clipped at the right and bottom",
       fillBox,
       {5, 3},
       {9, 8},
       {".......", ".......", ".......", ".....11", ".....11"}},
      {"infinite corners",
       fillBox,
       {-kInf, -kInf},
       {kInf, kInf},
       {"1111111", "1111111", "1111111", "1111111", "1111111"}},
      {"NaN corner lies top left",
       fillBox,
       {nan, nan},
       {2, 1},
       {"111....", "111....", ".......", ".......", "......."}},
      {"wholly outside", fillBox, {7, 0}, {1e9f, 4}, kEmpty},
  });
}

// Clipping must not pull an edge onto the border: the box from (-2, 1) to (4, 3) leaves column 0
// of row 2 empty. With corners (-1, -1) and (7, 5) every edge misses by one pixel. NaN columns
// draw nothing here, unlike in the fill.
TEST(DrawBox, DrawsOnlyTheEdgesThatLieOnTheSurface) {
  expectBoxes({
      {"corners in either order",
       drawBox,
       {5, 3},
       {1, 1},
       {".......", ".11111.", ".1...1.", ".11111.", "......."}},
      {"left edge outside",
       drawBox,
       {-2, 1},
       {4, 3},
       {".......", "11111..", "....1..", "11111..", "......."}},
      {"far right and bottom edges",
       drawBox,
       {2, 1},
       {1e9f, kInf},
       {".......", "..11111", "..1....", "..1....", "..1...."}},
      {"a single row",
       drawBox,
       {1, 2},
       {5, 2},
       {".......", ".......", ".11111.", ".......", "......."}},
      {"every edge just outside", drawBox, {-1, -1}, {7, 5}, kEmpty},
      {"wholly outside", drawBox, {8, 0}, {10, 3}, kEmpty},
      {"NaN corners", drawBox, {std::nanf(""), 1}, {std::nanf(""), 3}, kEmpty},
  });
}

}  // namespace
}  // namespace vv
