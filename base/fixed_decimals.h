#pragma once

#include <cstdio>
#include <string>

namespace vv {

// `value` with `decimals` decimals (at least one), a point whatever the locale says and no sign
// on a zero: the figures of the measures' CSV and the drawings' coordinates.
inline std::string fixedDecimals(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string digits(text);
  if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string::npos)
    digits.erase(0, 1);
  const std::size_t point = digits.find(',');  // a locale's decimal comma
  if (point != std::string::npos) digits[point] = '.';
  return digits;
}

}  // namespace vv
