#include "analysis/overlay_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "analysis/overlay_csv.h"
#include "console/dist1_range.h"
#include "model/build_model.h"

namespace vv {
namespace {

// Flipped both ways and one step later, the left twine wave lies on the right one, and the
// resultant on itself, to the pixel and unrounded, whatever Dist1 is.
TEST(OverlayComparison, TheMovedLeftWaveLiesOnTheRightOneForEveryDist1) {
  for (std::int32_t Dist1 = kDist1Min; Dist1 <= kDist1Max; ++Dist1) {
    const Model model = buildModel(Dist1, 0.0);
    const OverlayComparison c = compareOverlay(model);
    ASSERT_EQ(c.Dist1, Dist1);
    EXPECT_EQ(c.twine.drawn.largestDistance, 0) << Dist1;
    EXPECT_EQ(c.resultant.drawn.largestDistance, 0) << Dist1;
    EXPECT_LT(c.twine.unrounded.largestDistance, 1e-9) << Dist1;
    EXPECT_LT(c.resultant.unrounded.largestDistance, 1e-9) << Dist1;
  }
}

// The comparison's columns are the step tables' own: the left wave's step 26 - i mirrored
// across x = 950 at step i, beside the right wave's step i; the unrounded waves round to them.
TEST(OverlayComparison, ItsWavesAreTheStepTablesMovedAsTheTextsSay) {
  for (const std::int32_t Dist1 : {100, 57, 1, 0, -1, -64, -123}) {
    const Model model = buildModel(Dist1, 0.0);
    const StepTables& t = model.tables;
    const OverlayComparison c = compareOverlay(model);
    for (int i = 1; i <= kStepCount; ++i) {
      const int from = i == 1 ? 1 : 26 - i;
      const WaveOverlay<std::int32_t>& drawn = c.twine.drawn;
      EXPECT_EQ(drawn.source[i - 1], t.xLBig[i]) << Dist1 << " step " << i;
      EXPECT_EQ(drawn.target[i - 1], t.xRBig[i]) << Dist1 << " step " << i;
      EXPECT_EQ(drawn.moved[i - 1], 1900 - t.xLBig[from]) << Dist1 << " step " << i;
      EXPECT_EQ(c.resultant.drawn.moved[i - 1], 1900 - t.xResultant[from]) << Dist1 << " " << i;
      EXPECT_EQ(std::lround(c.twine.unrounded.source[i - 1]), t.xLBig[i]) << Dist1 << " " << i;
      EXPECT_EQ(std::lround(c.twine.unrounded.target[i - 1]), t.xRBig[i]) << Dist1 << " " << i;
    }
  }
  // Step 1 of Dist1 100: L at 689, R at 1211; step 2's left wave comes from step 24.
  const OverlayComparison c = compareOverlay(buildModel(100, 0.0));
  EXPECT_EQ(c.twine.drawn.moved[0], 1211);
  EXPECT_EQ(c.twine.drawn.source[0], 689);
}

// Moved any other way, the left wave misses the right one: the comparison is no tautology.
TEST(OverlayComparison, AWaveMovedTheWrongWayIsNotOnTheOther) {
  const WaveMove wrongMoves[] = {
      {.mirrored = false, .reversed = true, .shift = 1},
      {.mirrored = true, .reversed = false, .shift = 1},
      {.mirrored = true, .reversed = true, .shift = 0},
      {.mirrored = true, .reversed = true, .shift = 2},
      {.mirrored = true, .reversed = true, .shift = -1},
  };
  for (const std::int32_t Dist1 : {100, 1, 0, -50}) {
    const Model model = buildModel(Dist1, 0.0);
    for (const WaveMove& move : wrongMoves) {
      const OverlayComparison c = compareOverlay(model, move);
      EXPECT_GT(c.twine.drawn.largestDistance, 0) << Dist1 << " shift " << move.shift;
      EXPECT_GT(c.twine.unrounded.largestDistance, 0.5) << Dist1 << " shift " << move.shift;
    }
  }
}

// The CSV says the offsets from the centre line, step by step, then the largest distances.
TEST(OverlayComparison, ItsCsvGivesEveryStepThenTheLargestDistances) {
  const Model model = buildModel(100, 0.0);
  std::ostringstream csv;
  writeOverlayCsv(csv, compareOverlay(model));
  const std::string text = csv.str();
  EXPECT_TRUE(text.starts_with(
      "step,left_px,right_px,moved_left_px,difference_px,left_unrounded_px,right_unrounded_px,"
      "moved_left_unrounded_px,difference_unrounded_px\n1,-261,261,261,0,-261."))
      << text;
  EXPECT_TRUE(
      text.ends_with("\n\nmoved,onto,largest_distance_px,largest_distance_unrounded_px\n"
                     "xLBig,xRBig,0,0.0000\nxResultant,xResultant,0,0.0000\n"))
      << text;
  int lines = 0;
  for (const char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 1 + 24 + 1 + 3);
}

}  // namespace
}  // namespace vv
