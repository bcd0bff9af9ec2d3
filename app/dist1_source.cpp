#include "app/dist1_source.h"

#include <algorithm>

#include "base/message.h"
#include "console/dist1_range.h"

namespace vv {
namespace {

// Long texts are quoted by their start; the whole would only bury the message.
constexpr std::size_t kMaxQuoted = 40;

std::string quoted(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.size() <= kMaxQuoted) return message("'", text, "'");
  return message("'", text.substr(0, kMaxQuoted), "...'");
}

Failure refused(std::string why) {
  return Failure{ExitStatus::kBadUsage, std::move(why)};
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

Result<std::int32_t> parseDist1Argument(std::string_view text) {
  std::string_view digits = text;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit))
    return refused(message(quoted(text), " is not a whole number; Dist1 must lie between ",
                           kDist1Min, " and ", kDist1Max));
  // Any magnitude beyond the range is refused, so the digits never need more than that.
  std::int32_t magnitude = 0;
  for (const char digit : digits) {
    magnitude = std::min(magnitude * 10 + (digit - '0'), kDist1Max + 1);
  }
  const std::int32_t Dist1 = negative ? -magnitude : magnitude;
  if (!isDist1InRange(Dist1))
    return refused(message(quoted(text), " is out of range; Dist1 must lie between ", kDist1Min,
                           " and ", kDist1Max));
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
  return message("Dist1 ", quoted(line), " is out of range; it must lie between ", kDist1Min,
                 " and ", kDist1Max);
}

}  // namespace vv
