#include "scene/linkage_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "encode/dxf_encoder.h"
#include "encode/svg_encoder.h"
#include "model/build_model.h"

namespace vv {
namespace {

int layerOf(DrawingLayer l) {
  return static_cast<int>(l);
}

// The marks of one layer, in the order they were put.
std::vector<CadPoint> marksOn(const CadDrawing& d, DrawingLayer l) {
  std::vector<CadPoint> marks;
  for (const CadMark& m : d.marks) {
    if (m.layer == layerOf(l)) marks.push_back(m.at);
  }
  return marks;
}

bool hasMarkAt(const CadDrawing& d, DrawingLayer l, long x, long y) {
  for (const CadPoint& p : marksOn(d, l)) {
    if (std::lround(p.x) == x && std::lround(p.y) == y) return true;
  }
  return false;
}

// The drawing's points, rounded, are the step tables' pixels: the construction at its step and
// every step of the three waves on their trace rows; the moved left wave lies on the right one.
TEST(LinkageDrawing, ItsPointsRoundToTheStepTables) {
  for (const std::int32_t Dist1 : {100, 1, 0, -77, 123}) {
    const Model model = buildModel(Dist1, 0.0);
    const StepTables& t = model.tables;
    for (const int step : {1, 7, 24}) {
      const CadDrawing d = linkageDrawing(model, step, 1010);
      const std::string at = std::to_string(Dist1) + " step " + std::to_string(step);
      EXPECT_TRUE(hasMarkAt(d, DrawingLayer::kPoints, t.xLBig[step], t.yLBig[step])) << at;
      EXPECT_TRUE(hasMarkAt(d, DrawingLayer::kPoints, t.xRBig[step], t.yRBig[step])) << at;
      EXPECT_TRUE(hasMarkAt(d, DrawingLayer::kPoints, t.xCBig[step], t.yCBig[step])) << at;
      EXPECT_TRUE(hasMarkAt(d, DrawingLayer::kPoints, t.xTBig[step], t.yTBig[step])) << at;
      EXPECT_TRUE(hasMarkAt(d, DrawingLayer::kPoints, 950, model.yPivotBig)) << at;
      EXPECT_TRUE(hasMarkAt(d, DrawingLayer::kPoints, 950, model.yCrankBig)) << at;
      const auto left = marksOn(d, DrawingLayer::kLeftWave);
      const auto right = marksOn(d, DrawingLayer::kRightWave);
      const auto resultant = marksOn(d, DrawingLayer::kResultantWave);
      const auto moved = marksOn(d, DrawingLayer::kMovedLeftWave);
      ASSERT_EQ(left.size(), 24u);
      ASSERT_EQ(moved.size(), 24u);
      for (int i = 1; i <= kStepCount; ++i) {
        const double row = 568 + 12 * (i - 1);
        EXPECT_EQ(std::lround(left[i - 1].x), t.xLBig[i]) << at << " wave step " << i;
        EXPECT_EQ(std::lround(right[i - 1].x), t.xRBig[i]) << at << " wave step " << i;
        EXPECT_EQ(std::lround(resultant[i - 1].x), t.xResultant[i]) << at << " wave step " << i;
        EXPECT_NEAR(moved[i - 1].x, right[i - 1].x, 1e-9) << at << " wave step " << i;
        EXPECT_EQ(left[i - 1].y, row);
      }
    }
  }
}

// The labels are the picture's, where the picture puts them from the points they name.
TEST(LinkageDrawing, ItsLabelsAreThePicturesOwn) {
  const CadDrawing d = linkageDrawing(buildModel(100, 0.0), 1, 1010);
  ASSERT_EQ(d.texts.size(), 3u);
  EXPECT_EQ(d.texts[0].text, "Calc. Point");
  EXPECT_EQ(std::lround(d.texts[0].at.x), 955);
  EXPECT_EQ(std::lround(d.texts[0].at.y), 191);
  EXPECT_EQ(d.texts[1].text, "L.FREE");
  EXPECT_EQ(std::lround(d.texts[1].at.x), 639);
  EXPECT_EQ(std::lround(d.texts[1].at.y), 201);
  EXPECT_EQ(d.texts[2].text, "R.FREE");
  EXPECT_EQ(std::lround(d.texts[2].at.x), 1216);
  EXPECT_EQ(std::lround(d.texts[2].at.y), 201);
}

// DXF has y up: a point at the composition's y stands at height - y. Each layer is declared
// once, with the standard colour nearest to its palette colour.
TEST(LinkageDrawing, TheDxfFlipsYAndDeclaresEveryLayer) {
  CadDrawing d;
  d.height = 50;
  d.extent = {{0, 0}, {100, 50}};
  d.layers = {{"A_LAYER", 4}};
  d.lines.push_back({0, {10, 5}, {20.25, 45}});
  const std::string dxf = encodeDxf(d);
  EXPECT_NE(dxf.find("0\nLINE\n8\nA_LAYER\n10\n10\n20\n45\n30\n0\n11\n20.25\n21\n5\n"),
            std::string::npos)
      << dxf;
  EXPECT_NE(dxf.find("0\nLAYER\n2\nA_LAYER\n70\n0\n62\n12\n"), std::string::npos) << dxf;
  EXPECT_TRUE(dxf.ends_with("0\nEOF\n"));
}

TEST(LinkageDrawing, EachLayerTakesTheStandardColourNearestItsPalettesOwn) {
  struct Case {
    Rgb rgb;
    int colour;
  };
  // The primaries are themselves; the palette's darker and paler ones the shades of their hue.
  for (const Case c : {Case{{255, 0, 0}, 1}, Case{{0, 0, 255}, 5}, Case{{255, 255, 255}, 7},
                       Case{{170, 0, 0}, 12}, Case{{0, 0, 170}, 172}, Case{{85, 255, 85}, 91}}) {
    EXPECT_EQ(nearestCadColour(c.rgb), c.colour) << int(c.rgb.r) << ' ' << int(c.rgb.g);
  }
}

// The SVG is in the composition's pixels, one group a layer, its text escaped.
TEST(LinkageDrawing, TheSvgKeepsThePixelsAndGroupsTheLayers) {
  CadDrawing d;
  d.title = "a < b & c";
  d.height = 50;
  d.extent = {{0, 0}, {100, 50}};
  d.layers = {{"A_LAYER", 4}, {"B_LAYER", 1}};
  d.lines.push_back({1, {10, 5}, {20.25, 45}});
  d.texts.push_back({0, {1, 2}, 8, "R.FREE"});
  const std::string svg = encodeSvg(d);
  EXPECT_NE(svg.find("<title>a &lt; b &amp; c</title>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<g id=\"B_LAYER\" stroke=\"#0000aa\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<line x1=\"10\" y1=\"5\" x2=\"20.25\" y2=\"45\"/>"), std::string::npos)
      << svg;
  EXPECT_NE(svg.find(">R.FREE</text>"), std::string::npos) << svg;
}

}  // namespace
}  // namespace vv
