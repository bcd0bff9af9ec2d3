#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "base/result.h"

namespace vv {

// Dist1 given as text rather than typed into the window: the value of --dist1, or one
// line of standard input.

// The longest line of standard input read as Dist1; a longer one is refused, not cut.
inline constexpr std::size_t kMaxDist1LineLength = 4096;

// The value of --dist1: an optional sign and decimal digits, within -123..123. Refuses
// anything else ("is not a whole number; ...") and says "is out of range; ..." for a whole
// number outside the range, however large: a bad usage, said as it follows the value.
Result<std::int32_t> parseDist1Argument(std::string_view text);

// One line of `in` without its line end ("\n" or "\r\n"; the last line may lack it).
// Refused as a bad usage: end of input before any line, and a line longer than
// kMaxDist1LineLength.
Result<std::string> readDist1Line(std::istream& in);

// The message for a line typed on standard input whose value lies outside -123..123,
// quoting the line as typed.
std::string dist1LineOutOfRange(std::string_view line);

}  // namespace vv
