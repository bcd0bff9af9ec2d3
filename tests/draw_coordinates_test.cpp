#include "raster/draw_coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vv {
namespace {

TEST(RoundToPixel, RoundsHalvesAwayFromZeroAndLimitsTheFarAway) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    float v;
    PixelPos pixel;
  } cases[] = {
      {545.5f, 546},
      {-0.5f, -1},
      {0.5f, 1},
      {-1.5f, -2},
      {2.4999998f, 2},
      {0.49999997f, 0},  // its sum with 0.5 rounds up to 1 in single precision
      {-0.49999997f, 0},
      {0.0f, 0},
      {-0.0f, 0},
      {1e-40f, 0},
      {16777215.0f, 16777215},
      {1e9f, 1000000000},
      {1e30f, kPixelLimit},
      {-1e30f, -kPixelLimit},
      {kInf, kPixelLimit},
      {-kInf, -kPixelLimit},
      {std::nanf(""), -kPixelLimit},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundToPixel(c.v), c.pixel) << "v = " << c.v;
  }
}

TEST(TruncateToPixel, TruncatesTowardZeroWithinTheLimit) {
  EXPECT_EQ(truncateToPixel(-0.5L), 0);
  EXPECT_EQ(truncateToPixel(-1.99L), -1);
  EXPECT_EQ(truncateToPixel(7.99L), 7);
  EXPECT_EQ(truncateToPixel(1e300L), kPixelLimit);
  EXPECT_EQ(truncateToPixel(std::numeric_limits<long double>::quiet_NaN()), -kPixelLimit);
}

}  // namespace
}  // namespace vv
