/*
 * Checks, pixel by pixel, what drawNotesPanel leaves in a window for the model of Dist1 100. Each
 * test draws the panel into one window, builds the expected picture in a second window from the
 * same starting state with plain fillBox and drawText calls, and compares one region of the two.
 * The regions split the width at column 628: comparison notes to the left, disclaimer column from
 * there on.
 */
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
  // Both corners belong to a box, so these six meet without overlapping: rows 949 to 978, then 979
  // to 988, and from row 989 a split between columns 250 and 251.
  fillBox(e, {13, 949}, {625, 978}, 80);
  fillBox(e, {13, 979}, {625, 988}, 81);
  fillBox(e, {13, 989}, {250, 999}, 8);
  fillBox(e, {251, 989}, {625, 998}, 81);
  fillBox(e, {251, 999}, {625, 999}, 82);
  fillBox(e, {13, 1000}, {625, 1005}, 82);
  drawText(e, {17, 950},
           "Comparing Waveform's @ left with right:The Waveforms can never be in  phase.", 0);
  drawText(e, {17, 960},
           "The shapes are not Sinewaves but  fit  the  Soliton  waveform's  description", 0);
  drawText(e, {17, 970},
           "with it's hump shape.  See Wave shapes Near Max. &  Min. of  Pivot ( Dist1 )", 0);
  drawText(e, {17, 980}, "to Crank Centre", 0);
  drawText(e, {17, 990}, "Max Dist1 =110 & Min Dist1=70", 15);
  EXPECT_TRUE(sameInRegion(actual.surface, e, {0, 0, 627, kWindowHeight - 1}));
}

TEST(NotesPanelTest, DisclaimerColumnLeavesAGapForTheDistortionNote) {
  // Starts from 80, not 0, because the gap checked at the end must still hold that value.
  Screen actual = windowOf(80);
  drawNotesPanel(actual, buildModel(100, 0.0), frameAt(1));

  // The column's lines in white at x 632, with a gap for the distortion note.
  const struct {
    float y;
    const char* text;
  } lines[] = {
      {880, "PROOF of this TwineWave Principle is best done  Manually  with a CAD Program  or"},
      {890, " by hand drawing. THE Svastika sign's Mathemathical CALC POINT center is the key"},
      {900, " from which real co-oords are calculated in the QK Program.   The  Svastika  are"},
      {910, " revealed NOT as Mystical but with ONLY a PURE GEOMETRICAL/MATHEMATICAL meaning."},
      {970, "DISCLAIMER 01: NO  glorification  of  this  well  known  BABILONIAN  symbol  are"},
      {980, " intended. Not Religious. Neither Racialistic (as from the 1930's onward)  since"},
      {990, " it should be  noted  that the QK are  introduced  by  an  African  from Africa."},
  };
  Screen expected = windowOf(80);
  for (const auto& line : lines) drawText(expected.surface, {632, line.y}, line.text, 15);
  EXPECT_TRUE(sameInRegion(actual.surface, expected.surface,
                           {628, 0, kWindowWidth - 1, kWindowHeight - 1}));
  // The line at y 910 is eight rows high and ends at row 917, and the next starts at 970, which
  // leaves rows 918 to 969 free of text.
  for (int y = 918; y <= 969; ++y) {
    for (int x = 628; x < kWindowWidth; ++x)
      ASSERT_EQ(actual.surface.at(x, y), 80) << x << "," << y;
  }
}

}  // namespace
}  // namespace vv
