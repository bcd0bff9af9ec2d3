#include "encode/symbol_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vv {
namespace {

// A row of pixels as text: an upper-case letter is a changed pixel of that colour, a
// lower-case one an unchanged pixel of that colour; the plan writes '.' for transparency.
std::string plan(const std::string& row) {
  constexpr std::uint8_t kTransparent = 26;
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> unchanged;
  for (const char c : row) {
    const bool lower = c >= 'a' && c <= 'z';
    pixels.push_back(static_cast<std::uint8_t>(lower ? c - 'a' : c - 'A'));
    unchanged.push_back(lower ? 1 : 0);
  }
  planSymbols(pixels, unchanged, kTransparent);
  std::string planned;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] == kTransparent) {
      planned += '.';
    } else {
      planned += static_cast<char>((unchanged[i] != 0 ? 'a' : 'A') + pixels[i]);
    }
  }
  return planned;
}

TEST(SymbolPlan, WritesUnchangedPixelsTransparentUnlessTheirColourSavesAChange) {
  const std::string longGap(400, 'a');
  struct Case {
    std::string row, expected;
  };
  for (const Case& c : std::vector<Case>{
           {"aaaa", "...."},        // nothing changed: one transparent run
           {"", ""},                // an empty image
           {"ABC", "ABC"},          // changed pixels are written as themselves
           {"AaaaA", "AaaaA"},      // a gap in a run of A filled with A
           {"AbbbA", "A...A"},      // other colours in the gap: no change saved
           {"AaaB", "AaaB"},        // A's run carried up to B saves a change
           {"bAaaAb", ".AaaA."},    // the gap filled, transparent beyond the run
           {"AaaBaaA", "AaaBaaA"},  // one run of A with a B in it
           {"A" + longGap + "A", "A" + std::string(400, '.') + "A"},  // too long to pay
       }) {
    EXPECT_EQ(plan(c.row), c.expected) << c.row;
  }
}

}  // namespace
}  // namespace vv
