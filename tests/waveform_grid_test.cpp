/*
 * Checks the waveform grid's pixels and the decimal text of its numbers. The grid tests build a
 * model, draw it through gridOf on a window filled with colour 7, and compare the result in two
 * ways: against pictures spelled out as text, or against a second window on which drawText puts
 * the expected strings. The table test alters the model before drawing, so its numbers must come
 * from the tables as they stand at that moment.
 */
#include "scene/waveform_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "composition_test_support.h"
#include "model/build_model.h"
#include "raster/draw.h"
#include "scene/decimal_text.h"

namespace vv {
namespace {

using namespace composition_test;

// The lowest int64 is the edge case: its magnitude, 9223372036854775808, does not fit in an int64,
// so negating it before taking digits would overflow.
TEST(DecimalTextTest, SignAndDigitsOnly) {
  EXPECT_EQ(decimalText(0), "0");
  EXPECT_EQ(decimalText(7), "7");
  EXPECT_EQ(decimalText(261), "261");
  EXPECT_EQ(decimalText(-261), "-261");
  EXPECT_EQ(decimalText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// Draws only the grid, on a fresh window, so a pixel that is not colour 7 comes from
// drawWaveformGrid.
Screen gridOf(const Model& model, std::int32_t traceRow) {
  Screen screen = windowOf(7);
  FrameState frame;
  frame.traceRow = traceRow;
  drawWaveformGrid(screen, model, frame);
  return screen;
}

// Symbols for pictures of the grid: '.' the panel's grey 7, '#' grid line 81, 'W' white 15,
// 'k' black 0.
const std::map<ColourIndex, char> kSymbols{{7, '.'}, {81, '#'}, {15, 'W'}, {0, 'k'}};

// The first two rows of the grid for Dist1 = 100: lines every 12 pixels from (650, 568), the
// step number "02" in white on the left edge (step 01's stands at the right edge), and in the
// centre strip between the verticals at x 926 and 974, the free points' offsets from the
// centre line in black, drawn from x 915 and 960 ("-261" and "261" for step 1, "-270" and
// "228" for step 2).
TEST(WaveformGridTest, LeftEdgeAndCentreStripOfTheFirstRows) {
  const Screen screen = gridOf(buildModel(100, 0.0), 0);
  const std::vector<std::string> leftEdge{
      "...............................",  // y 566
      "...............................",  //
      "....###########################",  // y 568
      "....#...........#...........#..",  //
      "....#...........#...........#..",  //
      "....#...........#...........#..",  //
      "....#...........#...........#..",  //
      "....#...........#...........#..",  //
      "....#...........#...........#..",  //
      "....#...........#...........#..",  //
      "....#...........#...........#..",  //
      "....#...........#...........#..",  //
      "....#...........#...........#..",  //
      "....#...........#...........#..",  //
      "....####WWWWW###WWWW###########",  // y 580
      "....#..WW...WW.WW..WW.......#..",  //
      "....#..WW..WWW..#..WW.......#..",  //
      "....#..WW.WWWW..#WWW........#..",  //
      "....#..WWWW.WW..WW..........#..",  // y 584
  };
  // Both corners of the region are included: 31 columns by 19 rows, matching the strings above.
  EXPECT_EQ(regionText(screen.surface, {646, 566, 676, 584}, kSymbols), leftEdge);  // x 646..676
  const std::vector<std::string> centreStrip{
      ".............................................................",  // y 566
      ".............................................................",  //
      "####kkkk#####kkk#####kk##################kkkk#####kkk#####kk#",  // y 568
      "...kk.#kk...kk......kkk.................kk..kk...kk...#..kkk.",  //
      "......#kk..kk........kk.....................kk..kk....#...kk.",  //
      "k....kkk...kkkkk.....kk...................kkk...kkkkk.#...kk.",  //
      "....kk#....kk..kk....kk..................kk.....kk..kk#...kk.",  //
      "...kk.#kk..kk..kk....kk.................kk..kk..kk..kk#...kk.",  //
      "...kkkkkk...kkkk...kkkkkk...............kkkkkk...kkkk.#.kkkkk",  //
      "......#...............................................#......",  //
      "......#...............................................#......",  //
      "......#...............................................#......",  //
      "......#...............................................#......",  //
      "......#...............................................#......",  //
      "####kkkk###kkkkkk###kkkkk################kkkk####kkkk####kkkk",  // y 580
      "...kk.#kk..kk..kk..kk...kk..............kk..kk..kk..kk#.kk..k",  //
      "......#kk......kk..kk..kkk..................kk......kk#.kk..k",  //
      "k....kkk......kk...kk.kkkk................kkk.....kkk.#..kkkk",  //
      "....kk#......kk....kkkk.kk...............kk......kk...#.kk..k",  // y 584
  };
  // The region starts at x 920 while the left texts start at 915, so the first five columns of
  // each minus sign are cut off. Characters are 8 pixels wide: the 2 of "-261" starts at x 923 and
  // covers part of the vertical at 926.
  EXPECT_EQ(regionText(screen.surface, {920, 566, 980, 584}, kSymbols), centreStrip);  // x 920..980
}

TEST(WaveformGridTest, TableRowsPrintOffsetsFromTheCentreLine) {
  Model model = buildModel(100, 0.0);
  // Subscript 1 is step 1. These two entries stay unaltered and give the first expected row: 689 -
  // 950 = -261 and 1211 - 950 = 261.
  ASSERT_EQ(model.tables.xLBig[1], 689);
  ASSERT_EQ(model.tables.xRBig[1], 1211);
  // Offsets are taken from x 950, so 950 prints as 0 and 943 as -7, without padding or a plus
  // sign. The extreme values for step 24 give -5000 - 950 = -5950 and 6000 - 950 = 5050, showing
  // that wide numbers are neither clipped nor moved from their starting x.
  model.tables.xLBig[2] = 950;
  model.tables.xRBig[2] = 943;
  model.tables.xLBig[24] = -5000;
  model.tables.xRBig[24] = 6000;
  const Screen actual = gridOf(model, 0);

  struct Row {
    int step;
    const char* label;
    // Left x of the step number: 1235 at the right edge for step 1, 653 at the left edge for steps
    // 2 and 24.
    int xLabel;
    const char* left;
    const char* right;
  };
  constexpr Row kRows[] = {
      {1, "01", 1235, "-261", "261"},
      {2, "02", 653, "0", "-7"},
      {24, "24", 653, "-5950", "5050"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE("step " + std::to_string(row.step));
    // Rows are 12 pixels apart and steps count from 1, so steps 1, 2 and 24 lie at y 568, 580 and
    // 844.
    const float y = static_cast<float>(568 + 12 * (row.step - 1));
    Screen expected = windowOf(7);
    drawText(expected.surface, {static_cast<float>(row.xLabel), y}, row.label, 15);
    drawText(expected.surface, {915, y}, row.left, 0);
    drawText(expected.surface, {960, y}, row.right, 0);
    // The row's band holds only the grid (81) besides its own texts.
    const Region band{0, static_cast<int>(y), kWindowWidth - 1, static_cast<int>(y) + 7};
    // White and black are compared separately because the expected window has the texts but no
    // grid lines; comparing every colour would fail on the 81s.
    EXPECT_TRUE(sameColourInRegion(actual.surface, expected.surface, 0, band));
    EXPECT_TRUE(sameColourInRegion(actual.surface, expected.surface, 15, band));
  }
}

TEST(WaveformGridTest, NoteUnderTheGridSpansItsWidth) {
  const Screen actual = gridOf(buildModel(100, 0.0), 0);
  Screen expected = windowOf(7);
  // At 8 pixels a character the 75 characters take 600 pixels, from x 650 to 1249.
  drawText(expected.surface, {650, 865},
           "SUBTRACT LEFT TwineWave FROM RIGHT TwineWave X-Co-oord = SINEWAVE Remainder", 15);
  // Here all colours count, across the whole window width, so a stray grid line or text beside the
  // note fails too. The region starts below step 24's texts, whose band ends at y 851.
  EXPECT_TRUE(sameInRegion(actual.surface, expected.surface, {0, 860, kWindowWidth - 1, 880}));
}

}  // namespace
}  // namespace vv
