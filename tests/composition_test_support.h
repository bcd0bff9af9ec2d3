#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "model/build_model.h"
#include "model/model.h"
#include "raster/draw.h"
#include "scene/frame_state.h"
#include "tests/frame_at.h"

namespace vv::composition_test {

// A window large enough for the whole composition.
inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 1024;

// A frame far outside every window: a label or caption placed there draws nothing.
inline constexpr std::int32_t kOffWindow = -100000;

inline Screen windowOf(ColourIndex background) {
  Screen screen(kWindowWidth, kWindowHeight);
  fillBox(screen.surface, {0, 0}, {kWindowWidth - 1, kWindowHeight - 1}, background);
  return screen;
}

// Pixels inclusive of both corners.
struct Region {
  int x0, y0, x1, y1;
};

// One pixel and the colour it must have.
struct Probe {
  int x, y;
  ColourIndex colour;
};

inline void expectPixels(const Surface& s, std::span<const Probe> probes) {
  for (const Probe& p : probes) {
    EXPECT_EQ(int{s.at(p.x, p.y)}, int{p.colour}) << "(" << p.x << ", " << p.y << ")";
  }
}

// The pixels of `region` as rows of symbols, one per colour named in `symbols` and '?' for
// any other, so a test can show a small part of a large window as a readable picture.
inline std::vector<std::string> regionText(const Surface& s, Region region,
                                           const std::map<ColourIndex, char>& symbols) {
  std::vector<std::string> rows;
  for (int y = region.y0; y <= region.y1; ++y) {
    std::string row;
    for (int x = region.x0; x <= region.x1; ++x) {
      const auto found = symbols.find(s.at(x, y));
      row += found == symbols.end() ? '?' : found->second;
    }
    rows.push_back(row);
  }
  return rows;
}

// Whether `actual` and `expected` agree inside `region`; otherwise names the first differing
// pixel with both colours.
inline ::testing::AssertionResult sameInRegion(const Surface& actual, const Surface& expected,
                                               Region region) {
  for (int y = region.y0; y <= region.y1; ++y) {
    for (int x = region.x0; x <= region.x1; ++x) {
      if (actual.at(x, y) != expected.at(x, y)) {
        return ::testing::AssertionFailure()
               << "first difference at (" << x << ", " << y << "): actual " << int{actual.at(x, y)}
               << ", expected " << int{expected.at(x, y)};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameSurface(const Surface& actual, const Surface& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  return sameInRegion(actual, expected, {0, 0, actual.width() - 1, actual.height() - 1});
}

// Whether the pixels of colour `colour` inside `region` are the same in both surfaces.
inline ::testing::AssertionResult sameColourInRegion(const Surface& actual, const Surface& expected,
                                                     ColourIndex colour, Region region) {
  for (int y = region.y0; y <= region.y1; ++y) {
    for (int x = region.x0; x <= region.x1; ++x) {
      const bool inActual = actual.at(x, y) == colour;
      const bool inExpected = expected.at(x, y) == colour;
      if (inActual != inExpected) {
        return ::testing::AssertionFailure()
               << "colour " << int{colour} << " at (" << x << ", " << y << ") is "
               << (inActual ? "drawn but not expected" : "expected but not drawn");
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vv::composition_test
