#include "scene/waveform_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "composition_test_support.h"
#include "model/build_model.h"
#include "raster/draw.h"
#include "scene/decimal_text.h"

namespace vv {
namespace {

using namespace composition_test;

TEST(DecimalTextTest, SignAndDigitsOnly) {
  EXPECT_EQ(decimalText(0), "0");
  EXPECT_EQ(decimalText(7), "7");
  EXPECT_EQ(decimalText(261), "261");
  EXPECT_EQ(decimalText(-261), "-261");
  EXPECT_EQ(decimalText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

Screen gridOf(const Model& model, std::int32_t traceRow) {
  Screen screen = windowOf(7);
  FrameState frame;
  frame.traceRow = traceRow;
  drawWaveformGrid(screen, model, frame);
  return screen;
}

bool onGridLine(int x, int y) {
  const bool horizontal = y >= 568 && y <= 844 && (y - 568) % 12 == 0 && x >= 650 && x <= 1250;
  const int offset = x > 950 ? x - 950 : 950 - x;
  const bool vertical =
      y >= 568 && y <= 844 && offset >= 24 && offset <= 300 && (offset - 24) % 12 == 0;
  return horizontal || vertical;
}

TEST(WaveformGridTest, GridLinesWhateverTheTraceRow) {
  const Model model = buildModel(100, 0.0);
  const Screen fromTop = gridOf(model, 0);
  const Surface& s = fromTop.surface;
  // Every grid pixel is line colour unless a text of the table or the captions covers it; no
  // line colour anywhere else (in particular not in the centre strip between the rows).
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      const ColourIndex c = s.at(x, y);
      if (onGridLine(x, y)) {
        ASSERT_TRUE(c == 81 || c == 0 || c == 15) << x << "," << y << ": " << int{c};
      } else {
        ASSERT_NE(c, 81) << x << "," << y;
      }
    }
  }
  for (const PointF corner : {PointF{650, 568}, PointF{1250, 568}, PointF{650, 844},
                              PointF{1250, 844}, PointF{974, 710}, PointF{926, 710}}) {
    EXPECT_EQ(s.at(static_cast<int>(corner.x), static_cast<int>(corner.y)), 81)
        << corner.x << "," << corner.y;
  }

  for (std::int32_t traceRow = 12; traceRow < 288; traceRow += 12) {
    EXPECT_TRUE(sameSurface(gridOf(model, traceRow).surface, s)) << "traceRow " << traceRow;
  }
}

TEST(WaveformGridTest, TableRowsPrintOffsetsFromTheCentreLine) {
  Model model = buildModel(100, 0.0);
  ASSERT_EQ(model.tables.xLBig[1], 689);
  ASSERT_EQ(model.tables.xRBig[1], 1211);
  model.tables.xLBig[2] = 950;
  model.tables.xRBig[2] = 943;
  model.tables.xLBig[24] = -5000;
  model.tables.xRBig[24] = 6000;
  const Screen actual = gridOf(model, 0);

  struct Row {
    int step;
    const char* label;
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
    const float y = static_cast<float>(568 + 12 * (row.step - 1));
    Screen expected = windowOf(7);
    drawText(expected.surface, {static_cast<float>(row.xLabel), y}, row.label, 15);
    drawText(expected.surface, {915, y}, row.left, 0);
    drawText(expected.surface, {960, y}, row.right, 0);
    // The row's band holds only the grid (81) besides its own texts.
    const Region band{0, static_cast<int>(y), kWindowWidth - 1, static_cast<int>(y) + 7};
    EXPECT_TRUE(sameColourInRegion(actual.surface, expected.surface, 0, band));
    EXPECT_TRUE(sameColourInRegion(actual.surface, expected.surface, 15, band));
  }
}

TEST(WaveformGridTest, NoteUnderTheGridSpansItsWidth) {
  const Screen actual = gridOf(buildModel(100, 0.0), 0);
  Screen expected = windowOf(7);
  drawText(expected.surface, {650, 865},
           "SUBTRACT LEFT TwineWave FROM RIGHT TwineWave X-Co-oord = SINEWAVE Remainder", 15);
  EXPECT_TRUE(sameInRegion(actual.surface, expected.surface, {0, 860, kWindowWidth - 1, 880}));
}

}  // namespace
}  // namespace vv
