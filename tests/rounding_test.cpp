/*
 * Checks rounding to the nearest integer with ties to even, as a floating-point result and as 32-
 * and 64-bit conversions that clamp at the limits, with many inputs on or beside a tie or a range
 * end, where a wrong tie rule, early narrowing to double or an unchecked conversion would show.
 */
#include "model/rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vv {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    long double x;
    long double rounded;
  };
  constexpr Case kCases[] = {
      {28.5L, 28},  {29.5L, 30}, {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0},      {-0.5L, 0},
      {1.5L, 2},    {89.5L, 90}, {57.5L, 58}, {2.49L, 2},  {2.51L, 3},     {-2.51L, -3},
      {-2.49L, -2}, {7.0L, 7},   {-7.0L, -7}, {0.0L, 0},   {1e30L, 1e30L}, {-1e30L, -1e30L},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(roundHalfEven(c.x), c.rounded) << "x = " << c.x;
    // The ties are exact in double too, so the cast keeps them ties and the same neighbour must be
    // chosen.
    EXPECT_EQ(roundHalfEven(static_cast<double>(c.x)), static_cast<double>(c.rounded))
        << "double x = " << c.x;
  }
}

TEST(Rounding, LongDoubleSeesPastTheHalfThatDoubleCannot) {
  // 2^-50 is below a double's resolution at 28.5 (2^-48) but not a long double's: the
  // extended path must not narrow the value before deciding.
  const long double justAbove = 28.5L + 0x1p-50L;
  const long double justBelow = 28.5L - 0x1p-50L;
  // Narrowed to double, justAbove would become the tie 28.5 and round to 28, so this check tells
  // the two paths apart.
  EXPECT_EQ(roundHalfEven(justAbove), 29);
  EXPECT_EQ(roundHalfEven(justBelow), 28);
  EXPECT_EQ(roundHalfEven(-justAbove), -29);
}

TEST(Rounding, IntegerConversionsSaturateAndNeverConvertNaN) {
  constexpr std::int32_t i32max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t i32min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t i64max = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t i64min = std::numeric_limits<std::int64_t>::min();
  const long double inf = std::numeric_limits<long double>::infinity();

  EXPECT_EQ(roundHalfEvenToInt32(-2.5L), -2);
  EXPECT_EQ(roundHalfEvenToInt32(2147483646.5L), 2147483646);
  // This tie goes to the even 2147483648, one past the maximum, so the result clamps; 2147483646.5
  // goes down to its even neighbour and fits.
  EXPECT_EQ(roundHalfEvenToInt32(2147483647.5L), i32max);
  EXPECT_EQ(roundHalfEvenToInt32(-2147483648.5L), i32min);
  EXPECT_EQ(roundHalfEvenToInt32(1e12L), i32max);
  EXPECT_EQ(roundHalfEvenToInt32(-1e12L), i32min);
  EXPECT_EQ(roundHalfEvenToInt32(inf), i32max);
  EXPECT_EQ(roundHalfEvenToInt32(std::numeric_limits<long double>::quiet_NaN()), 0);

  EXPECT_EQ(roundHalfEvenToInt64(0x1p63L), i64max);
  EXPECT_EQ(roundHalfEvenToInt64(-0x1p63L), i64min);
  EXPECT_EQ(roundHalfEvenToInt64(0x1p63L - 1), i64max);
  EXPECT_EQ(roundHalfEvenToInt64(-inf), i64min);
  EXPECT_EQ(roundHalfEvenToInt64(std::numeric_limits<double>::quiet_NaN()), 0);

  // Widened to 64 bits before the addition, because i32max + 1 would overflow in 32.
  EXPECT_EQ(saturateToInt32(std::int64_t{i32max} + 1), i32max);
  EXPECT_EQ(saturateToInt32(std::int64_t{i32min} - 1), i32min);
  EXPECT_EQ(saturateToInt32(-123), -123);
}

}  // namespace
}  // namespace vv
