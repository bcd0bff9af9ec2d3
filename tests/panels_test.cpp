#include "scene/panels.h"

#include <gtest/gtest.h>

#include <string_view>

#include "composition_test_support.h"
#include "model/build_model.h"
#include "raster/draw.h"

namespace vv {
namespace {

using namespace composition_test;

// The labels at step 1 for Dist1 = 100 (T = (950, 186), L = (689, 186), R = (1211, 186)):
// each text's cells show it in white on the panel's grey and nothing else.
TEST(PanelsTest, LabelsStandBesideTheLinkageOfTheCurrentStep) {
  Screen actual = windowOf(7);
  drawPanels(actual, buildModel(100, 0.0), frameAt(1));
  struct Label {
    const char* text;
    PointF at;
  };
  for (const Label label : {Label{"Calc. Point", {955, 191}}, Label{"L.FREE", {639, 201}},
                            Label{"R.FREE", {1216, 201}}}) {
    Screen expected = windowOf(7);
    drawText(expected.surface, label.at, label.text, 15);
    const int x = static_cast<int>(label.at.x), y = static_cast<int>(label.at.y);
    const int width = 8 * static_cast<int>(std::string_view(label.text).size());
    EXPECT_TRUE(sameInRegion(actual.surface, expected.surface, {x - 1, y - 1, x + width, y + 8}))
        << label.text;
  }
}

TEST(PanelsTest, StripeColoursOverlapToTheRight) {
  Screen screen = windowOf(1);
  drawPanels(screen, buildModel(100, 0.0), frameAt(1));
  // Columns 0..15 of the stripe; the last two are left alone.
  constexpr ColourIndex kStripe[16] = {84, 84, 84, 84, 84, 84, 83, 83,
                                       83, 82, 82, 81, 80, 80, 1,  1};
  for (int x = 0; x < 16; ++x) {
    for (int y : {0, 500, 1005}) {
      EXPECT_EQ(screen.surface.at(x, y), kStripe[x]) << "x " << x << ", y " << y;
    }
    EXPECT_EQ(screen.surface.at(x, 1006), 1) << "x " << x;
  }
}

TEST(PanelsTest, BoxFramesNestInsideTheRightPanel) {
  Screen screen = windowOf(7);
  drawPanels(screen, buildModel(100, 0.0), frameAt(1));
  // Along a vertical through the panel: black strip, outer frame, top box lines; the bottom
  // box (given lower corner first); the panel's right edge.
  const Probe kProbes[] = {
      {700, 0, 0},    {700, 1, 0},    {700, 2, 5},    {700, 3, 15},
      {700, 4, 5},    {700, 5, 7},    {700, 96, 5},   {700, 97, 15},
      {700, 875, 15}, {700, 876, 5},  {700, 1001, 5}, {700, 1002, 15},
      {700, 1003, 5}, {700, 1004, 7}, {1276, 500, 5}, {1277, 500, 7},
  };
  expectPixels(screen.surface, kProbes);
}

}  // namespace
}  // namespace vv
