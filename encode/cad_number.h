#pragma once

#include <string>

#include "base/fixed_decimals.h"

namespace vv {

// A coordinate as the drawing formats write it: up to six decimals, trailing zeros dropped, a
// point whatever the locale says and no sign on a zero.
inline std::string cadNumber(double value) {
  std::string digits = fixedDecimals(value, 6);
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

}  // namespace vv
