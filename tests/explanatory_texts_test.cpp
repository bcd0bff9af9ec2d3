#include "scene/explanatory_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "composition_test_support.h"
#include "model/build_model.h"
#include "raster/draw.h"
#include "screen_text.h"

namespace vv {
namespace {

using namespace composition_test;

struct CaptionCase {
  std::int32_t Dist1;
  int step;
  PointF pivotPoint, traceCircle, ofCrank, crankCenter, midpoint;
};

// Dist1 = 1 and 3 put the midpoint on a half row (126.5, 129.5), -1 on 493.5: each goes
// to the even neighbour.
constexpr CaptionCase kCaptionCases[] = {
    {100, 1, {908, 102}, {630, 145}, {630, 159}, {908, 438}, {630, 275}},
    {-50, 7, {908, 472}, {630, 515}, {630, 529}, {908, 358}, {630, 420}},
    {1, 1, {908, 102}, {630, 145}, {630, 159}, {908, 141}, {630, 126}},
    {3, 13, {908, 102}, {630, 145}, {630, 159}, {908, 147}, {630, 130}},
    {-1, 1, {908, 472}, {630, 515}, {630, 529}, {908, 505}, {630, 494}},
};

// Each caption's cells (and a pixel around them) show the caption in dark grey on the panel's
// grey and nothing else.
TEST(ExplanatoryTextsTest, PointCaptionsStandAtTheirPlaces) {
  for (const CaptionCase& c : kCaptionCases) {
    SCOPED_TRACE("Dist1 " + std::to_string(c.Dist1));
    Screen actual = windowOf(7);
    drawExplanatoryTexts(actual, buildModel(c.Dist1, 0.0), frameAt(c.step));
    struct Caption {
      std::string_view text;
      PointF at;
    };
    for (const Caption caption :
         {Caption{"Pivot Point", c.pivotPoint},
          Caption{"Trace Circle =half Diameter", c.traceCircle}, Caption{"of Crank. ", c.ofCrank},
          Caption{"Crank Center", c.crankCenter},
          Caption{"Midpoint between Pivot & Crank Center", c.midpoint}}) {
      Screen expected = windowOf(7);
      drawText(expected.surface, caption.at, caption.text, 8);
      const int x = static_cast<int>(caption.at.x), y = static_cast<int>(caption.at.y);
      const int width = 8 * static_cast<int>(caption.text.size());
      EXPECT_TRUE(sameInRegion(actual.surface, expected.surface, {x - 1, y - 1, x + width, y + 8}))
          << caption.text;
    }
  }
}

TEST(ExplanatoryTextsTest, LeaderLineIsDashedFromItsCorner) {
  Screen screen = windowOf(7);
  drawExplanatoryTexts(screen, buildModel(100, 0.0), frameAt(1));
  const Surface& s = screen.surface;
  // Horizontal part from x = 727: eight pixels on, eight off.
  for (int x = 727; x <= 850; ++x) {
    const bool on = (x - 727) % 16 < 8 || x == 850;  // the corner belongs to the sloping part
    EXPECT_EQ(s.at(x, 155), on ? 8 : 7) << "x " << x;
  }
  // The sloping part ends on the trace-circle centre (950, 186): pixel 100, inside a dash.
  EXPECT_EQ(s.at(950, 186), 8);
}

// The left side of the window is enough for the paragraph and the listing.
Screen leftSideOf(const Model& model) {
  Screen screen(640, 400);
  fillBox(screen.surface, {0, 0}, {639, 399}, 7);
  drawExplanatoryTexts(screen, model, frameAt(1));
  return screen;
}

TEST(ExplanatoryTextsTest, TwineParagraphFillsRowsFiveToSixteenFromColumnThree) {
  const Screen screen = leftSideOf(buildModel(100, 0.0));
  for (const CellTextRow& line : kTwineParagraph) {
    SCOPED_TRACE("row " + std::to_string(line.row));
    const std::vector<std::string> rows = screenText(screen, line.foreground, line.background);
    const std::string& shown = rows[static_cast<std::size_t>(line.row - 1)];
    EXPECT_EQ(shown.substr(2, 76), std::string(line.text));
    EXPECT_NE(shown[1], ' ');   // column 2 keeps the window's grey
    EXPECT_NE(shown[78], ' ');  // and so does column 79
  }
}

TEST(ExplanatoryTextsTest, FormulaListingRowsAndHeaders) {
  const Screen screen = leftSideOf(buildModel(100, 0.0));
  const std::vector<std::string> lightRows = screenText(screen, 7, 8);
  const std::vector<std::string> darkRows = screenText(screen, 101, 8);
  for (const ListingLine& line : kFormulaListing) {
    SCOPED_TRACE("row " + std::to_string(line.row));
    ASSERT_TRUE(line.foreground == 7 || line.foreground == 101);
    const auto& rows = line.foreground == 7 ? lightRows : darkRows;
    EXPECT_EQ(rows[static_cast<std::size_t>(line.row - 1)].substr(3, 74), std::string(line.text));
  }
  const Probe kProbes[] = {
      {24, 151, 153}, {24, 152, 8},  // row 20 paints over the first header bar's lowest rows
      {24, 384, 153}, {615, 391, 153}, {616, 391, 5},  // the closing bar, row 49, columns 4..77
      {300, 393, 15}, {300, 394, 7},   {300, 395, 5},  // the frames cross: white bottom edge
      {23, 394, 5},   {22, 394, 7},    {22, 393, 15},  // at 393, magenta at 395
  };
  expectPixels(screen.surface, kProbes);
}

}  // namespace
}  // namespace vv
