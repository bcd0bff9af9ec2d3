// The sine fit's pictures as the user reads them: the panel the a key shows (its figures, bars
// and sweep chart with the marker at the Dist1 on screen), the chart --sweep writes and the
// fitted sine laid over the grid, pinned by digest (tests/frame_digest.h) as the frames are;
// and the panel's figures read back as text, each in its column and beside its wave's colour.
//
// How the table was obtained: these are the pictures the program drew when the table was
// written, looked at in the kept PNGs (the panel's figures beside --analysis, the chart's
// curves beside --sweep's CSV). A change that alters any of them is a fault unless it sets out
// to change the picture; then the failing test prints the new row and keeps the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/sine_fit_panel.h"
#include "analysis/sweep_chart.h"
#include "console/dist1_range.h"
#include "scene/fitted_sine.h"
#include "tests/frame_digest.h"
#include "tests/screen_text.h"

namespace vv {
namespace {

const SineFitSweep& wholeSweep() {
  static const SineFitSweep sweep = sweepSineFit(kDist1Min, kDist1Max);
  return sweep;
}

Surface panelOf(std::int32_t Dist1) {
  Surface panel(kSineFitPanelWidth, kSineFitPanelHeight);
  drawSineFitPanel(panel, wholeSweep().at(Dist1), wholeSweep());
  return panel;
}

// The fitted sine alone on a clear picture of the composition's size.
Surface fittedSineOf(std::int32_t Dist1) {
  Surface picture(1280, 1024);
  drawFittedSine(picture, wholeSweep().at(Dist1)[TracedWave::kResultant]);
  return picture;
}

struct PinnedPicture {
  std::string_view name;
  std::function<Surface()> draw;
  std::uint64_t digest;
  std::string_view locator;
};

// Dist1 100 as the panel mostly shows it; 116, the purest, where the marker stands on the
// purest's dot; the range's two ends, where the marker stands on the chart's edges.
TEST(SineFitPictures, LookAsPinned) {
  const PinnedPicture pinned[] = {
      // clang-format off
      {"panel_Dist1_100", [] { return panelOf(100); }, 0x00021a9e7cd68fbd,
       "41a0ef261764926424ff7a7e5dfdb0563854f50ec524f1d83ce89c126f126e0bd763d0ba43a0d64057003044d2d8b955dd5974a4466435eb328534d47da05efb"},
      {"panel_Dist1_116", [] { return panelOf(116); }, 0xd0984a2acf2a7bc1,
       "cb04ef266612d22a24ff7a7e5dfdb05638549c97131387e5e41fac69d0f16e0bd763d0ba9e0d6df093896b4cd94807175f040245cf46fd7e9a0234d47da05efb"},
      {"panel_Dist1_minus123", [] { return panelOf(-123); }, 0x565082f842bc56ea,
       "3d67ef269337134e24ff7a7e5dfdb0563854f9e596fa628be53e0a0042176e0bd763d0ba79eac8c7360859802cc3bb0800b49508fd3204bf35a434d47da05efb"},
      {"panel_Dist1_123", [] { return panelOf(123); }, 0xb351481639ea52f7,
       "6e8fef269337134e24ff7a7e5dfdb0563854f9e596fa628be53e0a0042176e0bd763d0ba88d7ad67a442ae616ca82499b4c0dbec1185105388ae34d47da05efb"},
      {"sweep_chart", [] { return sweepChartPicture(wholeSweep()); }, 0x1ddd806cac2678be,
       "4707d18831e10aa2d4bd5742c1210623995cabfc6ee90aa818284afdfc70c09820b4ec8ded0c242ea154787a4e03725b750997e5af12e87c1a1694acfd1170f7"},
      {"fitted_sine_Dist1_100", [] { return fittedSineOf(100); }, 0xbb2b4af80ebb1612,
       "f163f163f163f163f163f163f163f163f163f163f163f163f163f163f163f163f16330031e06e212cedef77de8ad78f41e79948e8831f163f163f163f163f163"},
      {"fitted_sine_Dist1_minus123", [] { return fittedSineOf(-123); }, 0x109023a7eb4bda6a,
       "f163f163f163f163f163f163f163f163f163f163f163f163f163f163f163f163f1633003ebd9af2a81ab3b77c3d971d63f3f2ffb8c65f163f163f163f163f163"},
      // clang-format on
  };
  for (const PinnedPicture& picture : pinned) {
    const Surface drawn = picture.draw();
    EXPECT_TRUE(digest::matchesPin(drawn, picture.digest, picture.locator, picture.name))
        << "the row, if the new picture is intended:\n      {\"" << picture.name << "\", ..., "
        << digest::hex64(digest::pictureDigest(drawn)) << ",\n       \""
        << digest::bandLocator(drawn) << "\"},";
  }
}

// The panel's figures as the user reads them: a title naming the Dist1, a header over the
// columns, and one row per wave in the grid's order, led by a swatch of the colour the grid
// marks that wave in (left twine blue, right twine red, resultant magenta), its distortion and
// its largest distance right-aligned under their headings; the note under them in the fitted
// sine's yellow. The figures are those of --analysis for Dist1 120 (tests/program_test.cpp).
TEST(SineFitPictures, ThePanelSaysEachWavesFiguresInItsColumnBesideItsColour) {
  constexpr ColourIndex kWhite = 15;
  constexpr ColourIndex kBlue = 1;
  const Surface panel = panelOf(120);
  const struct Line {
    int x, y;
    ColourIndex ink;
    std::string_view text;
  } lines[] = {
      {8, 8, kWhite, "Sine fit of Dist1 120  (a or Escape hides it)"},
      {24, 24, kWhite, "wave                    distortion   largest distance"},
      {24, 35, kWhite, "left twine (xLBig)          11.65%           19.99 px"},
      {24, 46, kWhite, "right twine (xRBig)         11.65%           19.99 px"},
      {24, 57, kWhite, "resultant (xResultant)       1.53%            3.34 px"},
      {8, 71, 14, "yellow over the grid: the resultant's best-fitting sine"},
  };
  for (const Line& line : lines) {
    EXPECT_EQ(textAt(panel, line.x, line.y, static_cast<int>(line.text.size()), line.ink, kBlue),
              line.text);
  }
  // The swatches: a white-bordered square of the wave's colour at the row's left.
  const struct Swatch {
    int y;
    ColourIndex colour;
  } swatches[] = {{35, 1}, {46, 4}, {57, 5}};
  for (const Swatch& swatch : swatches) {
    SCOPED_TRACE(swatch.y);
    EXPECT_EQ(panel.at(8, swatch.y), kWhite);
    EXPECT_EQ(panel.at(15, swatch.y + 7), kWhite);
    for (int y = swatch.y + 1; y < swatch.y + 7; ++y) {
      for (int x = 9; x < 15; ++x) ASSERT_EQ(panel.at(x, y), swatch.colour) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace vv
