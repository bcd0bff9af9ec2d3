#include "scene/mechanism_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/build_model.h"
#include "raster/draw.h"
#include "scene/mechanism_erasing.h"
#include "tests/composition_test_support.h"
#include "tests/frame_at.h"

namespace vv {
namespace {

constexpr double kOvalAspect1920x1080 = 1.0000000074505806;  // reaches drawCircle as 1.0

Screen startScreen() {
  Screen screen(1920, 1080);
  fillBox(screen.surface, {628, 3}, {1276, 874}, 7);
  return screen;
}

// Symbols for pictures of the right-hand panel: '.' grey 7, 'k' black 0, 'b' blue 1, 'r' red 4,
// 'W' white 15, 'c' bar colour 53, 'm' bar colour 64.
const std::map<ColourIndex, char> kSymbols{{7, '.'},  {0, 'k'},  {1, 'b'}, {4, 'r'},
                                           {15, 'W'}, {53, 'c'}, {64, 'm'}};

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
  EXPECT_EQ(composition_test::regionText(screen.surface, {683, 562, 695, 572}, kSymbols), expected);
}

// The same place after the erase pass: the dotted projection and the waveform bar are gone,
// back to the panel's grey, and the bar takes the right half of the mark's middle rows with
// it; the mark is ringed again in blue, and the step's trail leaves it in black towards the
// next step's mark, lower left.
TEST(MechanismDrawingTest, ErasePassTakesTheBarAndStartsTheTrail) {
  Screen screen = startScreen();
  const Model model = buildModel(100, kOvalAspect1920x1080);
  const std::int32_t unitShift = drawMechanism(screen, model, frameAt(1));
  EchoState echo;
  eraseMechanism(screen, model, frameAt(1), unitShift, echo);
  const std::vector<std::string> expected{
      ".............",  // y 562
      ".............",  //
      ".............",  // y 564: the projection's dot erased
      ".....bbb.....",  //
      "...bbbbbbb...",  //
      "..bWbWWWbWb..",  //
      "..bbWW.......",  // y 568, x 683..695: the bar erased from the mark's centre on
      "..bWbk.......",  //
      "...bkbbbbb...",  //
      "....kbbb.....",  //
      "...k.........",  // y 572
  };
  EXPECT_EQ(composition_test::regionText(screen.surface, {683, 562, 695, 572}, kSymbols), expected);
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

}  // namespace
}  // namespace vv
