/*
 * Checks how a typed line becomes a 32-bit integer, first as plain text and then through the
 * interactive prompt. Two tables feed strings straight to lineToInteger; the remaining tests drive
 * readInteger with keys queued beforehand or supplied by a headless backend. Those tests compare
 * the returned number and also what stays behind on a small screen: text, cursor and, in the last
 * one, the pixels.
 */
#include "console/read_integer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "console/headless_backend.h"
#include "screen_text.h"

namespace vv {
namespace {

using Lines = std::vector<std::string>;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(LineToInteger, ConvertsTheFirstField) {
  struct Case {
    std::string_view line;
    std::int32_t value;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and 25.e-1 is again 2.5 and
  // gives 2. The 22-character limit shows in the last two rows: 21 zeros and a 1 use up the field,
  // so the .5 that would have rounded 1.5 up to 2 is never seen.
  const Case cases[] = {
      {"12", 12},
      {" -7", -7},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"2.5", 2},
      {"3.5", 4},
      {"&H1F", 31},
      {"5,6", 5},
      {"\t +42", 42},
      {"- 7", 0},
      {"7 8", 7},
      {"-2.5", -2},
      {"-3.5", -4},
      {"1.5", 2},
      {"0.49999", 0},
      {".5", 0},
      {"-.6", -1},
      {"1.", 1},
      {".", 0},
      {"1.5e1", 15},
      {"2.5E+2", 250},
      {"1.0d2", 100},
      {"25.e-1", 2},
      {"1e3", 1},  // no point: digits up to the first non-digit
      {"&h1f", 31},
      {"&O17", 15},
      {"&o8", 0},
      {"&B101", 5},
      {"&b1021", 2},
      {"&H", 0},
      {"&X12", 0},
      {"&", 0},
      {"\"5,6\"", 0},
      {"12\"3,4\"", 12},
      {"12\"3 4", 12},
      // The field ends after 22 characters.
      {"0000000000000000000001.5", 1},
      {"000000000000000000000012", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(lineToInteger(c.line), c.value) << '"' << c.line << '"';
}

TEST(LineToInteger, SaturatesOutsideThe32BitRange) {
  struct Case {
    std::string_view line;
    std::int32_t value;
  };
  // Rounding comes into play at the limits too: 2147483646.5 is a tie that falls to the even
  // 2147483646, while 2147483647.5 has to clamp.
  const Case cases[] = {
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"-2147483648", kMin},
      {"-2147483649", kMin},
      {"99999999999999999999999999999", kMax},
      {"-99999999999999999999999999999", kMin},
      {"2147483646.5", 2147483646},
      {"2147483647.5", kMax},
      {"-2147483648.5", kMin},
      {"1.0e999", kMax},
      {"-1.0e999", kMin},
      {"1.0e-999", 0},
      {"-1.0e-999", 0},
      {"9.9e99999999999999", kMax},
      // Hexadecimal, octal and binary numbers are magnitudes: past 2147483647 they
      // saturate rather than wrap to negative values.
      {"&H7FFFFFFF", kMax},
      {"&HFFFFFFFF", kMax},
      {"&HFFFFFFFFFFFFFFFFFF", kMax},
      {"&O77777777777777777777", kMax},
      {"&B11111111111111111111", 1048575},
      {"nan.0", 0},
      {"inf.0", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(lineToInteger(c.line), c.value) << '"' << c.line << '"';
}

void queueText(KeyQueue& queue, std::string_view text) {
  for (char ch : text) queue.push(Key{static_cast<std::uint8_t>(ch), false});
}

// Home and Right put the cursor after the minus sign, so the two Deletes remove 1 and 2 and leave
// -34. The line shrinks from seven cells to five, hence two blanks before the cells that were not
// written.
TEST(ReadInteger, EchoesTheEditedLineAndConverts) {
  Screen screen(80, 32);  // 10 x 4 cells
  screen.cursor = {1, 1, 14, 1};
  KeyQueue queue;
  HeadlessBackend backend;
  queueText(queue, "-1234");
  for (Key key : {keys::kHome, keys::kRight, keys::kDelete, keys::kDelete, keys::kEnter}) {
    queue.push(key);
  }
  EXPECT_EQ(readInteger(screen, queue, backend, "N="), -34);
  EXPECT_EQ(screenText(screen, 14, 1)[0], "N=-34  ...") << "freed cells blanked";
  EXPECT_EQ(screen.cursor.row, 2);
  EXPECT_EQ(screen.cursor.column, 1);
}

// No Enter key is supplied: the backend runs out after 4 and 2. The prompt and answer fill columns
// 1 to 4, which puts the last caret at column 5.
TEST(ReadInteger, EndOfInputEndsTheLineLikeEnter) {
  Screen screen(80, 32);
  KeyQueue queue;
  HeadlessBackend backend(HeadlessBackend::kDefaultDesktop, {Key{'4', false}, Key{'2', false}});
  EXPECT_EQ(readInteger(screen, queue, backend, "N="), 42);
  ASSERT_TRUE(backend.lastCaret().has_value());
  EXPECT_EQ(backend.lastCaret()->row, 1);
  EXPECT_EQ(backend.lastCaret()->column, 5);
  EXPECT_EQ(screenText(screen, 15, 0)[0], "N=42      ");
  EXPECT_EQ(screen.cursor.row, 2);
}

TEST(ReadInteger, LongLineWrapsAndScrollsLikePrintAt) {
  Screen screen(32, 16);  // 4 x 2 cells
  KeyQueue queue;
  HeadlessBackend backend;
  // Prompt and digits make eight characters, exactly the 4 x 2 cells, so ending the line scrolls
  // "N=12" off the top.
  queueText(queue, "123456\r");
  EXPECT_EQ(readInteger(screen, queue, backend, "N="), 123456);
  EXPECT_EQ(screenText(screen, 15, 0), (Lines{"3456", "    "}));
  EXPECT_EQ(screen.cursor.row, 2);
  EXPECT_EQ(screen.cursor.column, 1);

  // Up moves back one screen row of 4 characters.
  queueText(queue, "12345678");
  // From the end, index 8, the cursor goes back to index 4, and the 9 is inserted between 4 and 5
  // without overwriting.
  queue.push(keys::kUp);
  queueText(queue, "9\n");
  EXPECT_EQ(readInteger(screen, queue, backend, ""), 123495678);
}

TEST(ReadInteger, EmptyAnswerAfterAFullRowLeavesWhatPrintAtWould) {
  Screen expected(32, 24);  // 4 x 3 cells
  printAt(expected, 3, 1, 15, 0, "ABCD");

  Screen screen(32, 24);
  screen.cursor.row = 3;
  KeyQueue queue;
  HeadlessBackend backend;
  EXPECT_EQ(readInteger(screen, queue, backend, "ABCD"), 0);
  EXPECT_EQ(screenText(screen, 15, 0), screenText(expected, 15, 0));
  EXPECT_EQ(screen.cursor.row, expected.cursor.row);
  EXPECT_EQ(screen.cursor.column, expected.cursor.column);
  EXPECT_EQ(screen.surface, expected.surface);
}

}  // namespace
}  // namespace vv
