#include "scene/notes_panel.h"

#include <gtest/gtest.h>

#include "composition_test_support.h"
#include "model/build_model.h"
#include "raster/draw.h"

namespace vv {
namespace {

using namespace composition_test;

TEST(NotesPanelTest, ComparisonNotesOnTheirFinalBarColours) {
  Screen actual = windowOf(0);
  drawNotesPanel(actual, buildModel(100, 0.0), frameAt(1));

  // The bars as they stand after every call, then the five lines on top of them.
  Screen expected = windowOf(0);
  Surface& e = expected.surface;
  fillBox(e, {13, 949}, {625, 978}, 80);
  fillBox(e, {13, 979}, {625, 988}, 81);
  fillBox(e, {13, 989}, {250, 999}, 8);
  fillBox(e, {251, 989}, {625, 998}, 81);
  fillBox(e, {251, 999}, {625, 999}, 82);
  fillBox(e, {13, 1000}, {625, 1005}, 82);
  drawText(e, {17, 950}, kComparisonNotes[2].text, 0);
  drawText(e, {17, 960}, kComparisonNotes[3].text, 0);
  drawText(e, {17, 970}, kComparisonNotes[4].text, 0);
  drawText(e, {17, 980}, kComparisonNotes[5].text, 0);
  drawText(e, {17, 990}, kComparisonNotes[6].text, 15);
  EXPECT_TRUE(sameInRegion(actual.surface, e, {0, 0, 627, kWindowHeight - 1}));
}

TEST(NotesPanelTest, DisclaimerColumnLeavesAGapForTheDistortionNote) {
  Screen actual = windowOf(80);
  drawNotesPanel(actual, buildModel(100, 0.0), frameAt(1));

  Screen expected = windowOf(80);
  for (const ColumnLine& line : kDisclaimerColumn) {
    drawText(expected.surface, {632, static_cast<float>(line.y)}, line.text, 15);
  }
  EXPECT_TRUE(sameInRegion(actual.surface, expected.surface,
                           {628, 0, kWindowWidth - 1, kWindowHeight - 1}));
  for (int y = 918; y <= 969; ++y) {
    for (int x = 628; x < kWindowWidth; ++x)
      ASSERT_EQ(actual.surface.at(x, y), 80) << x << "," << y;
  }
}

}  // namespace
}  // namespace vv
