#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "console/read_integer.h"

namespace vv {
namespace {

constexpr std::size_t kMaxFieldLength = 22;
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

bool isBlank(char ch) {
  return ch == ' ' || ch == '\t';
}
bool isDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

std::int32_t saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp(value, kInt32Min, kInt32Max));
}

// The first field of the line: leading blanks and tabs skipped, ended by a blank, tab or
// comma outside double quotes, by the end of the line or after kMaxFieldLength characters.
std::string_view firstField(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && isBlank(line[start])) ++start;
  bool quoted = false;
  std::size_t end = start;
  while (end < line.size() && end - start < kMaxFieldLength) {
    const char ch = line[end];
    if (ch == '"') quoted = !quoted;
    if (!quoted && (isBlank(ch) || ch == ',')) break;
    ++end;
  }
  return line.substr(start, end - start);
}

// Digits of `base` from the start of `digits` up to the first other character. The
// magnitude is capped just past the 32-bit range, so no digit string can overflow.
std::int64_t readMagnitude(std::string_view digits, int base) {
  constexpr std::int64_t kCap = kInt32Max + 1;
  std::int64_t value = 0;
  for (char ch : digits) {
    int digit = base;
    if (isDigit(ch))
      digit = ch - '0';
    else if (ch >= 'a' && ch <= 'f')
      digit = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F')
      digit = ch - 'A' + 10;
    if (digit >= base) break;
    value = std::min(value * base + digit, kCap);
  }
  return value;
}

// Nearest integer, halves to the even neighbour, independent of the FPU rounding mode.
long double roundHalfEven(long double value) {
  const long double below = std::floor(value);
  const long double fraction = value - below;
  if (fraction > 0.5L) return below + 1;
  if (fraction < 0.5L) return below;
  return std::fmod(below, 2.0L) == 0 ? below : below + 1;
}

// A decimal real: optional sign, digits with one point, optional exponent (E or D),
// read up to the first character that does not fit; carried in extended precision.
std::int32_t readReal(std::string_view field) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < field.size() && (field[pos] == '+' || field[pos] == '-')) {
    negative = field[pos] == '-';
    ++pos;
  }
  std::string number;
  bool anyDigit = false;
  bool seenPoint = false;
  for (; pos < field.size(); ++pos) {
    const char ch = field[pos];
    if (isDigit(ch)) {
      anyDigit = true;
    } else if (ch == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    number += ch;
  }
  if (!anyDigit) return 0;
  bool negativeExponent = false;
  if (pos < field.size() &&
      (field[pos] == 'E' || field[pos] == 'e' || field[pos] == 'D' || field[pos] == 'd')) {
    std::size_t exp = pos + 1;
    std::string exponent = "e";
    if (exp < field.size() && (field[exp] == '+' || field[exp] == '-')) {
      negativeExponent = field[exp] == '-';
      exponent += field[exp++];
    }
    const std::size_t firstExpDigit = exp;
    while (exp < field.size() && isDigit(field[exp])) exponent += field[exp++];
    if (exp > firstExpDigit) number += exponent;
  }
  // strtold rather than from_chars: not every standard library has a floating-point
  // from_chars (the browser build's has not). `number` holds only digits, one point and an
  // exponent, and the program keeps the "C" locale, so strtold reads exactly that.
  errno = 0;
  const long double value = std::strtold(number.c_str(), nullptr);
  if (errno == ERANGE) {
    // Only the exponent can leave the range: far below it the value is 0, far above it
    // the result saturates.
    if (negativeExponent) return 0;
    return negative ? std::numeric_limits<std::int32_t>::min()
                    : std::numeric_limits<std::int32_t>::max();
  }
  const long double rounded = roundHalfEven(negative ? -value : value);
  if (rounded >= static_cast<long double>(kInt32Max)) return static_cast<std::int32_t>(kInt32Max);
  if (rounded <= static_cast<long double>(kInt32Min)) return static_cast<std::int32_t>(kInt32Min);
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

std::int32_t lineToInteger(std::string_view line) {
  const std::string_view field = firstField(line);
  if (field.find('.') != std::string_view::npos) return readReal(field);
  if (field.size() >= 2 && field[0] == '&') {
    switch (field[1]) {
      case 'H':
      case 'h':
        return saturate(readMagnitude(field.substr(2), 16));
      case 'O':
      case 'o':
        return saturate(readMagnitude(field.substr(2), 8));
      case 'B':
      case 'b':
        return saturate(readMagnitude(field.substr(2), 2));
      default:
        break;
    }
  }
  bool negative = false;
  std::string_view digits = field;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  const std::int64_t magnitude = readMagnitude(digits, 10);
  return saturate(negative ? -magnitude : magnitude);
}

}  // namespace vv
