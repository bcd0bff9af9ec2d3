/*
 * Draws single lines through a 16-bit style mask and checks exactly which pixels light up. Most
 * cases go through a shared helper that gives each line its own blank surface. The expected lists
 * follow from three stages: ends are rounded to pixels, the line is clipped to the surface, and
 * the mask is counted along the walk from the starting end. Clipping can exchange the ends, which
 * changes where the pattern starts, so the partial masks reveal the direction as well as the
 * position.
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

// One line and the pixels it must light. The list may be written in walking order, which keeps the
// cases readable, because it is sorted before the comparison.
struct LineCase {
  const char* name;
  PointF from;
  PointF to;
  std::uint16_t mask;
  Pixels lit;
};

// Only the set of lit pixels is compared, not the order of drawing. A case that depends on
// direction therefore needs a partial mask or a tie between two rows or columns.
void expectLines(int width, int height, const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    Surface s(width, height);
    drawLine(s, c.from, c.to, 1, c.mask);
    EXPECT_EQ(pixelsOfColour(s, 1), inRowOrder(c.lit)) << c.name;
  }
}

// The walk starts at the first end: reversing a line can move pixels.
TEST(DrawLine, WalksFromTheFirstEndInEveryOctant) {
  // From (0, 0) to (4, 1) the line is at height 0.5 in column 2, a tie. It goes towards the second
  // end, so the forward line lights (2, 1) and the reversed one (2, 0).
  expectLines(
      9, 7,
      {
          {"shallow", {0, 0}, {4, 1}, 0xFFFF, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
          {"shallow reversed", {4, 1}, {0, 0}, 0xFFFF, {{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}},
          {"steep", {0, 0}, {1, 4}, 0xFFFF, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},
          {"steep reversed", {1, 4}, {0, 0}, 0xFFFF, {{1, 4}, {1, 3}, {0, 2}, {0, 1}, {0, 0}}},
          {"rising", {0, 4}, {4, 3}, 0xFFFF, {{0, 4}, {1, 4}, {2, 3}, {3, 3}, {4, 3}}},
          {"diagonal", {6, 0}, {2, 4}, 0xFFFF, {{6, 0}, {5, 1}, {4, 2}, {3, 3}, {2, 4}}},
          {"leftwards", {5, 2}, {2, 2}, 0xFFFF, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
          {"single point", {3, 3}, {3, 3}, 0xFFFF, {{3, 3}}},
          {"halves round away from zero", {1.5f, 0.5f}, {3.49f, 0.5f}, 0xFFFF, {{2, 1}, {3, 1}}},
      });
}

TEST(DrawLine, CountsTheStyleMaskFromTheFirstEnd) {
  // The highest mask bit belongs to the first pixel. 0xF222 lights steps 0 to 3, 6, 10 and 14, so
  // from x = 19 leftwards that is 19 to 16, 13, 9 and 5; step 16 starts the mask again at x = 3.
  expectLines(20, 24,
              {
                  {"upwards", {10, 20}, {10, 5}, 0xF000, {{10, 20}, {10, 19}, {10, 18}, {10, 17}}},
                  {"leftwards, repeating after 16",
                   {19, 0},
                   {0, 0},
                   0xF222,
                   {{19, 0},
                    {18, 0},
                    {17, 0},
                    {16, 0},
                    {13, 0},
                    {9, 0},
                    {5, 0},
                    {3, 0},
                    {2, 0},
                    {1, 0},
                    {0, 0}}},
                  {"empty mask", {0, 3}, {19, 3}, 0x0000, {}},
              });
}

TEST(DrawLine, RoundsCoordinateHalvesAwayFromZero) {
  // With 547 rows, row 546 is the last one, so rounding 545.5 up still lands on the surface, while
  // truncating would light row 545.
  Surface s(4, 547);
  drawLine(s, {0, 545.5f}, {3, 545.5f}, 1, 0xFFFF);
  EXPECT_EQ(pixelsOfColour(s, 1), (Pixels{{0, 546}, {1, 546}, {2, 546}, {3, 546}}));
}

// On an 8 x 6 surface. Where the first end is on the surface (or has been clipped onto
// it) and the second is not, the ends are exchanged: the pattern then runs from the
// clipped second end.
TEST(DrawLine, ClipsAndAnchorsThePatternAfterExchangingTheEnds) {
  // The diagonal case follows y = x - 1, entering at (1, 0) and leaving at (6, 5), where its
  // pattern starts. An end at -0.5 rounds to row -1 and counts as outside, but a crossing computed
  // during clipping is truncated, so -0.5 becomes row 0. In the last case mask 0x8000 proves the
  // exchange by lighting (3, 0) instead of (3, 2).
  expectLines(8, 6,
              {
                  {"second end outside", {2, 2}, {20, 2}, 0xC000, {{7, 2}, {6, 2}}},
                  {"first end outside", {-10, 2}, {5, 2}, 0xC000, {{0, 2}, {1, 2}}},
                  {"clipped left, top, right and bottom",
                   {-3, -4},
                   {10, 9},
                   0xE000,
                   {{6, 5}, {5, 4}, {4, 3}}},
                  {"same crossing, solid",
                   {-3, -4},
                   {10, 9},
                   0xFFFF,
                   {{6, 5}, {5, 4}, {4, 3}, {3, 2}, {2, 1}, {1, 0}}},
                  {"crossing at -0.5 truncates onto the edge", {-2, 1}, {2, -2}, 0xFFFF, {{0, 0}}},
                  {"both beyond the left edge", {-5, 1}, {-1, 4}, 0xFFFF, {}},
                  {"passing outside a corner", {-5, 3}, {3, -5}, 0xFFFF, {}},
                  {"end at -0.5 is row -1, so outside", {3, 2}, {3, -0.5f}, 0x8000, {{3, 0}}},
              });
}

TEST(DrawLine, ClipsFarAwayAndNonFiniteEnds) {
  const float nan = std::nanf("");
  const Pixels row2From3 = {{3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}};
  // Ends beyond the pixel limit are pulled back to it, and NaN goes to the negative limit, so a
  // NaN x acts as an end far to the left. The diagonal must still pass exactly through (0, 0)
  // after clipping from that distance.
  expectLines(8, 6,
              {
                  {"1e9", {3, 2}, {1e9f, 2}, 0xFFFF, row2From3},
                  {"infinity", {3, 2}, {kInf, 2}, 0xFFFF, row2From3},
                  {"both infinite",
                   {-kInf, 2},
                   {kInf, 2},
                   0xFFFF,
                   {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}},
                  {"NaN lies left", {3, 2}, {nan, 2}, 0xFFFF, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
                  {"all NaN", {nan, nan}, {nan, nan}, 0xFFFF, {}},
                  {"1e30 diagonal",
                   {1e30f, 1e30f},
                   {-1e30f, -1e30f},
                   0xFFFF,
                   {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
                  {"beyond the limit both ways",
                   {-1e20f, 3},
                   {1e20f, 3},
                   0xFFFF,
                   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
              });
}

TEST(DrawLine, LeavesEveryOtherPixelAlone) {
  Surface s = picture::surfaceFrom({
      "22222",
      "22222",
      "22222",
  });
  // 0xAAAA lights every second step: (0, 0), (2, 1) and (4, 2). The steps between must keep colour
  // 2, since gaps in the pattern are not painted.
  drawLine(s, {0, 0}, {4, 2}, 5, 0xAAAA);
  EXPECT_TRUE(matchesPicture(s, {
                                    "52222",
                                    "22522",
                                    "22225",
                                }));
}

}  // namespace
}  // namespace vv
