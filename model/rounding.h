#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace vv {

// The model's one rounding rule: the nearest integer, a half going to the even neighbour
// (28.5 -> 28, 29.5 -> 30, -2.5 -> -2), never truncation and independent of the
// floating-point rounding mode. Exact for every finite value; infinities and NaN come back
// unchanged.
template <std::floating_point Real>
Real roundHalfEven(Real x) {
  const Real lower = std::floor(x);
  const Real fraction = x - lower;  // exact: x and floor(x) share their leading bits
  if (fraction < Real(0.5)) return lower;
  if (fraction > Real(0.5)) return lower + 1;
  return std::fmod(lower, Real(2)) == 0 ? lower : lower + 1;
}

// An integer the model computed in 64 bits, clamped into the 32-bit range of its tables
// and constants.
constexpr std::int32_t saturateToInt32(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

// roundHalfEven(x) as a 64-bit integer. Values beyond the 64-bit range (infinities
// included) saturate to its ends; NaN gives 0. The model's formulas never produce NaN;
// the guard keeps the conversion defined whatever they are handed.
template <std::floating_point Real>
std::int64_t roundHalfEvenToInt64(Real x) {
  if (std::isnan(x)) return 0;
  const Real r = roundHalfEven(x);
  // 2^63 is exactly representable; every Real below it converts without overflow.
  constexpr Real twoTo63 = Real(9223372036854775808.0L);
  if (r >= twoTo63) return std::numeric_limits<std::int64_t>::max();
  if (r < -twoTo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

// roundHalfEven(x) clamped into the 32-bit range; NaN gives 0.
template <std::floating_point Real>
std::int32_t roundHalfEvenToInt32(Real x) {
  return saturateToInt32(roundHalfEvenToInt64(x));
}

}  // namespace vv
