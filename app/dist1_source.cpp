#include "app/dist1_source.h"

#include <algorithm>

#include "base/message.h"
#include "console/dist1_range.h"

namespace vv {
namespace {

// A line of standard input, quoted without the blanks and tabs around it.
std::string quotedLine(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return inQuotes(text);
}

Failure refused(std::string why) {
  return Failure{ExitStatus::kBadUsage, std::move(why)};
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

Result<std::int32_t> parseDist1Argument(std::string_view text) {
  const std::string range = message("; Dist1 must lie between ", kDist1Min, " and ", kDist1Max);
  std::string_view digits = text;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit))
    return refused("is not a whole number" + range);
  // Any magnitude beyond the range is refused, so the digits never need more than that.
  std::int32_t magnitude = 0;
  for (const char digit : digits) {
    magnitude = std::min(magnitude * 10 + (digit - '0'), kDist1Max + 1);
  }
  const std::int32_t Dist1 = negative ? -magnitude : magnitude;
  if (!isDist1InRange(Dist1)) return refused("is out of range" + range);
  return Dist1;
}

Result<std::string> readDist1Line(std::istream& in) {
  std::string line;
  bool readAny = false;
  char c = 0;
  // Reading stops one character past the limit (two with a carriage return before the
  // line end): enough to tell a long line without holding all of it.
  while (line.size() <= kMaxDist1LineLength + 1 && in.get(c)) {
    readAny = true;
    if (c == '\n') break;
    line += c;
  }
  if (!readAny) return refused("no Dist1 given: use --dist1 N or type it on standard input");
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMaxDist1LineLength) {
    return refused(message("the Dist1 line on standard input is longer than ", kMaxDist1LineLength,
                           " characters"));
  }
  return line;
}

std::string dist1LineOutOfRange(std::string_view line) {
  return message("Dist1 ", quotedLine(line), " is out of range; it must lie between ", kDist1Min,
                 " and ", kDist1Max);
}

}  // namespace vv
