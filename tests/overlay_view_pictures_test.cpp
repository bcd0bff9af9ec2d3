#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/overlay_comparison.h"
#include "analysis/overlay_panel.h"
#include "model/build_model.h"
#include "raster/font8x8.h"
#include "raster/surface.h"
#include "scene/overlay_marks.h"

namespace vv {
namespace {

// The line of text drawn in `fg` on `bg` from (x, y) on, as far as it reads as characters.
std::string lineAt(const Surface& s, int x, int y, ColourIndex fg, ColourIndex bg) {
  std::string line;
  for (; x + 8 <= s.width(); x += 8) {
    std::array<std::uint8_t, 8> bits{};
    for (int dy = 0; dy < 8; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        const ColourIndex pixel = s.at(x + dx, y + dy);
        if (pixel == fg) {
          bits[static_cast<std::size_t>(dy)] |= std::uint8_t(0x80u >> dx);
        } else if (pixel != bg) {
          return line;
        }
      }
    }
    char shown = 0;
    for (int code = 32; code < 127 && !shown; ++code) {
      const auto glyph = glyph8x8(static_cast<std::uint8_t>(code));
      if (std::equal(glyph.begin(), glyph.end(), bits.begin())) shown = static_cast<char>(code);
    }
    if (!shown) return line;
    line += shown;
  }
  return line;
}

// Every line of white text on blue the panel holds at its left margin, top to bottom.
std::vector<std::string> panelLines(const Surface& panel) {
  std::vector<std::string> lines;
  for (int y = 1; y + 8 < panel.height(); ++y) {
    std::string line = lineAt(panel, 8, y, 15, 1);
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.size() > 3) {
      lines.push_back(line);
      y += 7;
    }
  }
  return lines;
}

// The panel says the Dist1, what was done to the wave, and the largest distances as drawn and
// unrounded; every line fits the panel, narrow enough for a phone.
TEST(OverlayPanel, SaysWhatWasDoneAndHowFarApartTheWavesLie) {
  for (const std::int32_t Dist1 : {100, -123}) {
    Surface panel(kOverlayPanelWidth, kOverlayPanelHeight);
    drawOverlayPanel(panel, compareOverlay(buildModel(Dist1, 0.0)));
    const std::vector<std::string> lines = panelLines(panel);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Overlay comparison of Dist1 " + std::to_string(Dist1));
    EXPECT_EQ(lines[3], " 1. flipped across the centre line");
    EXPECT_EQ(lines[4], " 2. flipped in time, run backwards");
    EXPECT_EQ(lines[5], " 3. shifted one step, 1/24 of a turn,");
    EXPECT_EQ(lines[lines.size() - 2], "moved left to right       0 px    0.0000 px");
    EXPECT_EQ(lines[lines.size() - 1], "resultant to itself       0 px    0.0000 px");
  }
  // A comparison that does not hold says so in its figures.
  OverlayComparison off = compareOverlay(buildModel(100, 0.0));
  off.twine.drawn.largestDistance = 12;
  off.twine.unrounded.largestDistance = 11.5;
  Surface panel(kOverlayPanelWidth, kOverlayPanelHeight);
  drawOverlayPanel(panel, off);
  EXPECT_EQ(panelLines(panel)[panelLines(panel).size() - 2],
            "moved left to right      12 px   11.5000 px");
}

// Whether a ring of the move's colour stands around (x, y): at its radius to the left and to
// the right, and not at its centre.
bool ringAround(const Surface& s, long x, long y, int radius) {
  return s.at(static_cast<int>(x - radius), static_cast<int>(y)) == kMovedWaveColour &&
         s.at(static_cast<int>(x + radius), static_cast<int>(y)) == kMovedWaveColour &&
         s.at(static_cast<int>(x), static_cast<int>(y)) == 0;
}

// The marks lift off the left wave, and settle on the right wave's trace marks; on their way
// they stay within the area they are said to need.
TEST(OverlayMarks, LiftOffTheLeftWaveAndSettleOnTheRightOne) {
  const Model model = buildModel(100, 0.0);
  const StepTables& t = model.tables;
  const OverlayComparison c = compareOverlay(model);
  const auto row = [](int i) { return 568 + 12 * (i - 1); };
  Surface start(1280, 1010);
  drawOverlayMarks(start, {0, 0}, 1.0f, c, 0.0);
  Surface end(1280, 1010);
  drawOverlayMarks(end, {0, 0}, 1.0f, c, 1.0);
  for (int i = 1; i <= kStepCount; ++i) {
    EXPECT_TRUE(ringAround(start, t.xLBig[i], row(i), 3)) << "step " << i;
    EXPECT_TRUE(ringAround(end, t.xRBig[i], row(i), 5)) << "step " << i;
    EXPECT_TRUE(ringAround(end, t.xRBig[i], row(i), 6)) << "step " << i;
  }
  // Drawn into a layer of just its area, the picture's pixels are the same.
  const PixelRect area = overlayMarksArea(c);
  for (const double progress : {0.0, 0.05, 0.3, 0.5, 0.7, 0.9, 0.97, 1.0}) {
    Surface whole(1280, 1010);
    drawOverlayMarks(whole, {0, 0}, 1.0f, c, progress);
    Surface layer(area.width, area.height);
    drawOverlayMarks(layer, {area.x, area.y}, 1.0f, c, progress);
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        const bool inside =
            x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        const ColourIndex expected = whole.at(x, y);
        if (!inside) {
          ASSERT_EQ(expected, 0) << progress << " at " << x << "," << y;
        } else {
          ASSERT_EQ(layer.at(x - area.x, y - area.y), expected) << progress << " " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vv
