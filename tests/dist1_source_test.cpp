/*
 * Checks how a Dist1 value is taken from an input stream or from an option's argument, and how
 * refusals are worded. For the stream, a helper turns either outcome into one string, so a single
 * table can list accepted lines and refusals. The other tests call the argument parser and the
 * message builder directly.
 */
#include "app/dist1_source.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vv {
namespace {

std::string lineOrRefusal(const std::string& input) {
  std::istringstream in(input);
  const auto read = readDist1Line(in);
  // The prefix keeps a refusal distinct from a line that was read.
  if (!read) return "refused: " + read.failure().message;
  return *read;
}

TEST(Dist1Source, ReadsOneBoundedLineOfInput) {
  // Exactly at the limit: the line end after it isn't counted, but one more 7 is refused.
  const std::string longest(kMaxDist1LineLength, '7');
  struct Case {
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {"-50\n100\n", "-50"},
      {"42", "42"},  // the last line may lack its end
      {"42\r\n", "42"},
      {"\n", ""},  // an empty line reads as 0, as at the prompt
      {longest + "\r\n", longest},
      {"", "refused: no Dist1 given: use --dist1 N or type it on standard input"},
      {longest + "7\n", "refused: the Dist1 line on standard input is longer than 4096 characters"},
      {std::string(1'000'000, ' '),
       "refused: the Dist1 line on standard input is longer than 4096 characters"},
  };
  for (const Case& c : cases) EXPECT_EQ(lineOrRefusal(c.input), c.expected) << c.input.size();
}

TEST(Dist1Source, ALongLineIsNotReadToItsEnd) {
  std::istringstream in(std::string(100'000, ' ') + "\n42\n");
  (void)readDist1Line(in);
  // Of 100,004 characters more than 90,000 must remain, so the read has to give up early.
  EXPECT_GT(in.rdbuf()->in_avail(), 90'000);
}

TEST(Dist1Source, OutOfRangeQuotesTheLineAsTyped) {
  EXPECT_EQ(dist1LineOutOfRange("  &HFF \t"),
            "Dist1 '&HFF' is out of range; it must lie between -123 and 123");
  EXPECT_EQ(dist1LineOutOfRange(std::string(50, '9')),
            "Dist1 '" + std::string(40, '9') +
                "...' is out of range; it must lie between -123 "
                "and 123");
}

TEST(Dist1Source, TheOptionTakesOneSignAndDecimalDigits) {
  EXPECT_EQ(*parseDist1Argument("+123"), 123);
  EXPECT_EQ(*parseDist1Argument("-0050"), -50);
  // Twenty digits exceed a 64-bit integer, yet this must count as out of range, not as malformed.
  EXPECT_EQ(parseDist1Argument("-99999999999999999999").failure().message,
            "is out of range; Dist1 must lie between -123 and 123");
  for (const char* bad : {"+-1", "-+1", "1.5", " 1", "&H10", "-", ""}) {
    EXPECT_NE(parseDist1Argument(bad).failure().message.find("not a whole number"),
              std::string::npos)
        << bad;
  }
}

}  // namespace
}  // namespace vv
