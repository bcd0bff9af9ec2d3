#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace vv {

// The decimal text of an integer: an optional minus sign followed by the digits, with no
// blank, no plus sign and no fill characters; zero is the single digit "0".
inline std::string decimalText(std::int64_t value) {
  char digits[24];  // "-9223372036854775808" is 20 characters
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

}  // namespace vv
