#include "scene/initial_traces.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/build_model.h"
#include "raster/surface.h"

namespace vv {
namespace {

// A 16:9 window, as most desktops are: the dots are drawn with the default aspect 0.75.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Box {
  int x0, y0, x1, y1;
};

// The colour every pixel of `box` has, or -1 when they differ.
int uniformColour(const Surface& s, Box box) {
  const int colour = s.at(box.x0, box.y0);
  for (int y = box.y0; y <= box.y1; ++y) {
    for (int x = box.x0; x <= box.x1; ++x) {
      if (s.at(x, y) != colour) return -1;
    }
  }
  return colour;
}

TEST(InitialTraces, PaintsBothPanelBackgroundsExactly) {
  Surface s(kWidth, kHeight);
  drawInitialTraces(s, buildModel(0, 0.0));
  // The grey panel above the grid and its first dot row, and the bar below it.
  EXPECT_EQ(uniformColour(s, {628, 3, 1276, 560}), 7);
  EXPECT_EQ(uniformColour(s, {628, 852, 1276, 874}), 7);
  EXPECT_EQ(uniformColour(s, {631, 919, 1275, 968}), 80);
  // Nothing around them.
  EXPECT_EQ(uniformColour(s, {627, 0, 627, kHeight - 1}), 0);
  EXPECT_EQ(uniformColour(s, {1277, 0, 1277, kHeight - 1}), 0);
  EXPECT_EQ(uniformColour(s, {628, 2, 1276, 2}), 0);
  EXPECT_EQ(uniformColour(s, {628, 875, 1276, 918}), 0);
  EXPECT_EQ(uniformColour(s, {628, 919, 630, 968}), 0);
  EXPECT_EQ(uniformColour(s, {628, 969, 1276, 969}), 0);
}

TEST(InitialTraces, OneRightAndOneLeftDotPerStepOnTheGridRows) {
  const Model model = buildModel(100, 0.0);
  Surface s(kWidth, kHeight);
  drawInitialTraces(s, model);

  // Every dot: a ring of colour 15 on its row, hollow, three pixels either side of its centre.
  for (int i = 1; i <= kStepCount; ++i) {
    const int y = 568 + 12 * (i - 1);
    for (const int x : {model.tables.xRBig[i], model.tables.xLBig[i]}) {
      SCOPED_TRACE(::testing::Message() << "step " << i << " dot at (" << x << ", " << y << ")");
      EXPECT_EQ(s.at(x - 3, y), 15);
      EXPECT_EQ(s.at(x + 3, y), 15);
      EXPECT_EQ(s.at(x, y), 7);
      EXPECT_EQ(s.at(x - 4, y), 7);
      EXPECT_EQ(s.at(x + 4, y), 7);
    }
  }

  // And nothing else: every pixel of colour 15 belongs to one of the 48 dots.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (s.at(x, y) != 15) continue;
      const int i = (y - 568 + 6) / 12 + 1;
      ASSERT_TRUE(y >= 565 && y <= 847 && i >= 1 && i <= kStepCount)
          << "stray pixel at (" << x << ", " << y << ")";
      ASSERT_LE(std::abs(y - (568 + 12 * (i - 1))), 3)
          << "stray pixel at (" << x << ", " << y << ")";
      ASSERT_TRUE(std::abs(x - model.tables.xRBig[i]) <= 3 ||
                  std::abs(x - model.tables.xLBig[i]) <= 3)
          << "stray pixel at (" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace vv
