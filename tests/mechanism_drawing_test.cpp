#include "scene/mechanism_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/build_model.h"
#include "raster/draw.h"
#include "tests/mechanism_test_support.h"

namespace vv {
namespace {

constexpr double kOvalAspect1920x1080 = 1.0000000074505806;  // reaches drawCircle as 1.0

Screen startScreen() {
  Screen screen(1920, 1080);
  fillBox(screen.surface, {628, 3}, {1276, 874}, 7);
  return screen;
}

FrameState frameAt(std::int32_t stepIndex) {
  FrameState frame;
  frame.stepIndex = stepIndex;
  frame.traceRow = 12 * (stepIndex - 1);
  frame.waveTime = 5 * (stepIndex - 1);
  return frame;
}

// The pixels of a region as rows of symbols: '.' grey 7, 'k' black 0, 'b' blue 1, 'r' red 4,
// 'W' white 15, 'c' bar colour 53, 'm' bar colour 64, '?' anything else.
std::vector<std::string> regionText(const Surface& s, int x0, int y0, int x1, int y1) {
  static const std::map<int, char> symbols{{7, '.'},  {0, 'k'},  {1, 'b'}, {4, 'r'},
                                           {15, 'W'}, {53, 'c'}, {64, 'm'}};
  std::vector<std::string> rows;
  for (int y = y0; y <= y1; ++y) {
    std::string row;
    for (int x = x0; x <= x1; ++x) {
      const auto found = symbols.find(s.at(x, y));
      row += found == symbols.end() ? '?' : found->second;
    }
    rows.push_back(row);
  }
  return rows;
}

// The centre line is dashed from 20 pixels above the pivot and solid over the waveform grid,
// from y = 568 to 724 below the pivot: the grid's last row for Dist1 >= 0, past the window's
// bottom edge for Dist1 < 0. The rows of the step's waveform bars are left out.
TEST(MechanismDrawingTest, CentreLineIsSolidOverTheWaveformGrid) {
  struct Case {
    std::int32_t Dist1, step, yDashStart, ySolidEnd;
  };
  for (const Case c : {Case{100, 1, 100, 844}, Case{-50, 7, 470, 1079}}) {
    SCOPED_TRACE(::testing::Message() << "Dist1 " << c.Dist1);
    Screen screen = startScreen();
    const FrameState frame = frameAt(c.step);
    (void)drawMechanism(screen, buildModel(c.Dist1, kOvalAspect1920x1080), frame);
    EXPECT_EQ(screen.surface.at(950, c.yDashStart), 15);
    EXPECT_EQ(screen.surface.at(950, c.yDashStart + 4), 7);  // mask 0xF010: a gap
    for (int y = 568; y <= c.ySolidEnd; ++y) {
      if (y >= frame.traceRow + 564 && y <= frame.traceRow + 572) continue;
      ASSERT_EQ(screen.surface.at(950, y), 15) << "y " << y;
    }
    if (c.ySolidEnd < 1079) {
      EXPECT_EQ(screen.surface.at(950, c.ySolidEnd + 1), 7);
    }
  }
}

// For odd Dist1 the mid point lies on a half row; its guide and circle get it unrounded, and
// the circle's radius is 83.5: Dist1 = 51 puts both on row 197 (196.5 rounded half away from
// zero), with the circle from x = trunc(950 - 83.5) to trunc(950 + 83.5).
TEST(MechanismDrawingTest, MidPointKeepsItsHalfRow) {
  Screen screen = startScreen();
  (void)drawMechanism(screen, buildModel(51, kOvalAspect1920x1080), frameAt(1));
  EXPECT_EQ(screen.surface.at(860, 197), 15);  // first dash of the guide
  EXPECT_EQ(screen.surface.at(860, 196), 7);
  EXPECT_EQ(screen.surface.at(1033, 197), 15);
  EXPECT_EQ(screen.surface.at(1034, 197), 7);
}

// The left free point's trace mark of step 1 for Dist1 = 100, on row 568 at x = 689: a disc of
// radius 4 rimmed in 1 and filled with 15 over the end of the dotted projection, crossed by
// the free point's waveform bar (53) running right to the centre line.
TEST(MechanismDrawingTest, TraceMarkSitsOnTheCurrentRow) {
  Screen screen = startScreen();
  (void)drawMechanism(screen, buildModel(100, kOvalAspect1920x1080), frameAt(1));
  const std::vector<std::string> expected{
      ".............",  // y 562
      ".............",  //
      "......W......",  // y 564: a dot of the projection
      ".....bbb.....",  //
      "...bbWWWbb...",  //
      "..bWWWWWWWb..",  //
      "..bWWWccccccc",  // y 568, x 683..695: the bar runs on to x = 950
      "..bWWWccccccc",  //
      "...bbWWWbb...",  //
      ".....bbb.....",  //
      ".............",  // y 572
  };
  EXPECT_EQ(regionText(screen.surface, 683, 562, 695, 572), expected);
}

// The unit-scale linkage is shifted from x = xCenter1 onto the twine-wave axis x = 300: pivot
// at (300, 610), crank circle of radius 56 about (300, 710).
TEST(MechanismDrawingTest, UnitScaleLinkageStandsOnTheWaveAxis) {
  Screen screen = startScreen();
  const std::int32_t unitShift =
      drawMechanism(screen, buildModel(100, kOvalAspect1920x1080), frameAt(1));
  EXPECT_EQ(unitShift, 180);
  EXPECT_EQ(screen.surface.at(300, 610), 7);
  EXPECT_EQ(screen.surface.at(244, 710), 7);
  EXPECT_EQ(screen.surface.at(356, 710), 7);
  EXPECT_EQ(screen.surface.at(424, 710), 0);
  EXPECT_EQ(screen.surface.at(536, 710), 0);
}

// drawMechanism draws nothing but the elements that move with the step (checked against their
// own list, which must all be drawn), the step's trace marks and what it draws at every step
// alike (the mount, the guides, the hub, the circles about the mid point and of the unit-scale
// crank). Which pixels a call touches comes from drawing on a surface of an unused colour.
TEST(MechanismDrawingTest, DrawsOnlyTheLinkageOfTheStep) {
  using namespace mechanism_test;
  constexpr std::int32_t kCheckedSteps[] = {1, 2, 7, 13, 19, 24};
  for (const std::int32_t Dist1 : {100, -50, 0, 123}) {
    const Model model = buildModel(Dist1, kOvalAspect);
    std::vector<std::vector<ColourIndex>> touched(kStepCount + 1);
    std::vector<ColourIndex> everyStep(static_cast<std::size_t>(kWidth) * kHeight, 1);
    for (std::int32_t step = 1; step <= kStepCount; ++step) {
      Screen screen = untouchedScreen();
      (void)drawMechanism(screen, model, frameAt(step));
      const auto pixels = screen.surface.pixels();
      std::vector<ColourIndex>& mine = touched[static_cast<std::size_t>(step)];
      mine.resize(pixels.size());
      for (std::size_t k = 0; k < pixels.size(); ++k) {
        mine[k] = pixels[k] != kUntouched;
        everyStep[k] &= mine[k];
      }
    }
    for (const std::int32_t step : kCheckedSteps) {
      SCOPED_TRACE(::testing::Message() << "Dist1 " << Dist1 << ", step " << step);
      const Surface owners = ownersAt(model, frameAt(step));
      const auto owner = owners.pixels();
      const std::vector<ColourIndex>& drawn = touched[static_cast<std::size_t>(step)];
      int extra = 0, missing = 0;
      for (std::size_t k = 0; k < owner.size(); ++k) {
        const bool moving = owner[k] == kMovingRight || owner[k] == kMovingLeft;
        if (drawn[k] && owner[k] == 0 && !everyStep[k] && extra++ == 0) {
          ADD_FAILURE() << "first extra pixel (" << k % kWidth << ", " << k / kWidth << ")";
        }
        if (!drawn[k] && moving && missing++ == 0) {
          ADD_FAILURE() << "first missing pixel (" << k % kWidth << ", " << k / kWidth << ")";
        }
      }
      EXPECT_EQ(extra, 0);
      EXPECT_EQ(missing, 0);
    }
  }
}

}  // namespace
}  // namespace vv
