#pragma once

// Small surfaces written as ASCII pictures, one string per row: '.' is ColourIndex 0,
// '1'..'9' are 1..9 and 'A'..'Z' are 10..35. On a mismatch the expected and the actual
// picture are printed side by side with the first differing pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "raster/surface.h"

namespace vv::picture {

using Picture = std::vector<std::string_view>;

inline ColourIndex colourOf(char c) {
  if (c >= '1' && c <= '9') return static_cast<ColourIndex>(c - '0');
  if (c >= 'A' && c <= 'Z') return static_cast<ColourIndex>(c - 'A' + 10);
  return 0;
}

inline char symbolOf(ColourIndex c) {
  if (c == 0) return '.';
  if (c <= 9) return static_cast<char>('0' + c);
  if (c <= 35) return static_cast<char>('A' + c - 10);
  return '?';
}

inline Surface surfaceFrom(const Picture& rows) {
  Surface s(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  int y = 0;
  for (const std::string_view row : rows) {
    for (int x = 0; x < s.width(); ++x) s.at(x, y) = colourOf(row[static_cast<std::size_t>(x)]);
    ++y;
  }
  return s;
}

inline std::string rowText(const Surface& s, int y) {
  std::string text;
  for (int x = 0; x < s.width(); ++x) text += symbolOf(s.at(x, y));
  return text;
}

// EXPECT_TRUE(matchesPicture(surface, {"..1..", ...})).
inline ::testing::AssertionResult matchesPicture(const Surface& actual,
                                                 const Picture& expectedRows) {
  const Surface expected = surfaceFrom(expectedRows);
  if (expected.width() != actual.width() || expected.height() != actual.height()) {
    return ::testing::AssertionFailure()
           << "picture is " << expected.width() << "x" << expected.height() << ", surface is "
           << actual.width() << "x" << actual.height();
  }
  if (expected == actual) return ::testing::AssertionSuccess();
  std::ostringstream out;
  bool reported = false;
  for (int y = 0; y < actual.height() && !reported; ++y) {
    for (int x = 0; x < actual.width() && !reported; ++x) {
      if (expected.at(x, y) != actual.at(x, y)) {
        out << "first difference at (" << x << ", " << y << "): expected " << int{expected.at(x, y)}
            << ", actual " << int{actual.at(x, y)} << "\n";
        reported = true;
      }
    }
  }
  out << "expected" << std::string(static_cast<std::size_t>(std::max(actual.width() - 6, 2)), ' ')
      << "actual\n";
  for (int y = 0; y < actual.height(); ++y) {
    out << rowText(expected, y) << "  " << rowText(actual, y) << "\n";
  }
  return ::testing::AssertionFailure() << out.str();
}

// The pixels of one colour, row by row, for surfaces too large to draw as a picture.
inline std::vector<std::pair<int, int>> pixelsOfColour(const Surface& s, ColourIndex colour) {
  std::vector<std::pair<int, int>> found;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      if (s.at(x, y) == colour) found.emplace_back(x, y);
    }
  }
  return found;
}

// The same list sorted the way pixelsOfColour reports it, so expectations can be written
// in drawing order.
inline std::vector<std::pair<int, int>> inRowOrder(std::vector<std::pair<int, int>> pixels) {
  std::sort(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) {
    return std::pair(a.second, a.first) < std::pair(b.second, b.first);
  });
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  return pixels;
}

}  // namespace vv::picture
