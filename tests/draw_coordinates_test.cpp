#include "raster/draw_coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

// roundToPixel's value can only change between the two floats around a half (below 2^23,
// where floats still have fractions), and rounding the sum in double keeps it monotone; so
// agreeing with exact rounding on both neighbours of every half there means agreeing on every
// float in between.
TEST(RoundToPixel, AgreesWithExactRoundingAroundEveryHalf) {
  for (std::int32_t n = 0; n < (1 << 23); ++n) {
    const float half = static_cast<float>(n) + 0.5f;  // exact below 2^23
    const float below = std::nextafter(half, 0.0f);
    if (roundToPixel(below) != n || roundToPixel(half) != n + 1 || roundToPixel(-below) != -n ||
        roundToPixel(-half) != -(n + 1)) {
      FAIL() << "wrong around " << n << ".5";
    }
  }
  EXPECT_EQ(roundToPixel(8388608.0f), 8388608);  // the first float with no fraction
  EXPECT_EQ(roundToPixel(-8388608.0f), -8388608);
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
