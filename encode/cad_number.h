#pragma once

#include <cstdio>
#include <string>

namespace vv {

// A coordinate as the drawing formats write it: up to six decimals, trailing zeros dropped, a
// point whatever the locale says and no sign on a zero.
inline std::string cadNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  std::string digits(text);
  for (char& c : digits) {
    if (c == ',') c = '.';  // a locale's decimal comma
  }
  const std::size_t point = digits.find('.');
  if (point != std::string::npos) {
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
  }
  if (digits == "-0") digits = "0";
  return digits;
}

}  // namespace vv
