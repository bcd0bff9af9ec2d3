#include "scene/panels.h"

#include <gtest/gtest.h>

#include "composition_test_support.h"
#include "model/build_model.h"
#include "raster/draw.h"
#include "scene/explanatory_texts.h"
#include "scene/notes_panel.h"
#include "scene/rainbow_captions.h"
#include "scene/waveform_grid.h"

namespace vv {
namespace {

using namespace composition_test;

// The same model with the three labels of `step` moved off every window.
Model withoutLabels(Model model, int step) {
  model.tables.xTBig[step] = model.tables.yTBig[step] = kOffWindow;
  model.tables.xLBig[step] = model.tables.yLBig[step] = kOffWindow;
  model.tables.xRBig[step] = model.tables.yRBig[step] = kOffWindow;
  return model;
}

TEST(PanelsTest, LabelsStandBesideTheLinkageOfTheCurrentStep) {
  const Model model = buildModel(100, 0.0);
  ASSERT_EQ(model.tables.xTBig[1], 950);
  ASSERT_EQ(model.tables.yTBig[1], 186);

  Screen actual = windowOf(7);
  drawPanels(actual, model, frameAt(1));

  // The labels are the last calls: the fixed panels plus the three texts at their places.
  Screen expected = windowOf(7);
  drawPanels(expected, withoutLabels(model, 1), frameAt(1));
  drawText(expected.surface, {955, 191}, "Calc. Point", 15);
  drawText(expected.surface, {639, 201}, "L.FREE", 15);
  drawText(expected.surface, {1216, 201}, "R.FREE", 15);
  EXPECT_TRUE(sameSurface(actual.surface, expected.surface));
}

TEST(PanelsTest, LabelAboveTheWindowIsClippedAway) {
  const Model model = buildModel(0, 0.0);
  ASSERT_EQ(model.tables.yRBig[7], -52);  // "R.FREE" would stand at y = -37..-30

  Screen actual = windowOf(7);
  drawPanels(actual, model, frameAt(7));

  Model noRightLabel = model;
  noRightLabel.tables.xRBig[7] = noRightLabel.tables.yRBig[7] = kOffWindow;
  Screen expected = windowOf(7);
  drawPanels(expected, noRightLabel, frameAt(7));
  EXPECT_TRUE(sameSurface(actual.surface, expected.surface));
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
  const Surface& s = screen.surface;
  // Along a vertical through the panel: black strip, outer frame, top box lines.
  EXPECT_EQ(s.at(700, 0), 0);
  EXPECT_EQ(s.at(700, 1), 0);
  EXPECT_EQ(s.at(700, 2), 5);
  EXPECT_EQ(s.at(700, 3), 15);
  EXPECT_EQ(s.at(700, 4), 5);
  EXPECT_EQ(s.at(700, 5), 7);
  EXPECT_EQ(s.at(700, 96), 5);
  EXPECT_EQ(s.at(700, 97), 15);
  // The bottom box, given lower corner first.
  EXPECT_EQ(s.at(700, 875), 15);
  EXPECT_EQ(s.at(700, 876), 5);
  EXPECT_EQ(s.at(700, 1001), 5);
  EXPECT_EQ(s.at(700, 1002), 15);
  EXPECT_EQ(s.at(700, 1003), 5);
  EXPECT_EQ(s.at(700, 1004), 7);
  EXPECT_EQ(s.at(1276, 500), 5);
  EXPECT_EQ(s.at(1277, 500), 7);
}

// Every fixed composition step on a window smaller than the composition: everything beyond
// the edges is clipped.
TEST(PanelsTest, FixedStepsClipToASmallWindow) {
  const Model model = buildModel(-123, 0.0);
  for (int step = 1; step <= kStepCount; ++step) {
    Screen screen(640, 480);
    const FrameState frame = frameAt(step);
    drawPanels(screen, model, frame);
    drawExplanatoryTexts(screen, model, frame);
    drawNotesPanel(screen, model, frame);
    drawRainbowCaptions(screen, model, frame);
    drawWaveformGrid(screen, model, frame);
    EXPECT_EQ(screen.surface.at(0, 0), 84);
  }
}

}  // namespace
}  // namespace vv
