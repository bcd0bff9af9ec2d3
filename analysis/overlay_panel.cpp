/*
 * Paints the overlay comparison's panel from top to bottom: a title, the move in words, a colour
 * key and two rows of figures. drawOverlayPanel keeps one running y, so a line added anywhere
 * pushes down what follows and has to fit in kOverlayPanelHeight. It computes no measurements
 * itself but prints the largest distances it is handed.
 */
#include "analysis/overlay_panel.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "analysis/sweep_chart.h"
#include "raster/draw.h"

namespace vv {
namespace {

// As the key table's box: white on blue, in a white border.
constexpr ColourIndex kBoxColour = 1;
constexpr ColourIndex kBorderColour = 15;
constexpr ColourIndex kTextColour = 15;
constexpr int kMargin = kChartGlyph;
constexpr int kRowStep = kChartGlyph + 3;

// What was done to the wave, a line each, below the title.
constexpr std::array<std::string_view, 5> kMoveLines{
    "The left twine wave, its marks lifted off:", " 1. flipped across the centre line",
    " 2. flipped in time, run backwards",         " 3. shifted one step, 1/24 of a turn,",
    "settles on the right twine wave:",
};

PointF point(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

std::string distanceRow(std::string_view name, std::int32_t drawn, double unrounded) {
  // A row with a name of up to 22 characters and numbers within their widths takes 22 + 5 + 3 + 10
  // + 3 = 43 characters. snprintf cuts anything beyond the buffer. The name is copied to a
  // std::string because a string_view need not end in a null, which %s requires.
  char row[64];
  std::snprintf(row, sizeof row, "%-22s%5d px%10.4f px", std::string(name).c_str(), drawn,
                unrounded);
  return row;
}

// A swatch of a wave's colour before its row, bordered as the sine fit's are.
void swatch(Surface& panel, int x, int y, ColourIndex colour) {
  // Both corners belong to the box, hence the - 1: the swatch is as wide and high as one glyph.
  // The border is drawn second, or the fill would cover it.
  fillBox(panel, point(x, y), point(x + kChartGlyph - 1, y + kChartGlyph - 1), colour);
  drawBox(panel, point(x, y), point(x + kChartGlyph - 1, y + kChartGlyph - 1), kBorderColour);
}

}  // namespace

void drawOverlayPanel(Surface& panel, const OverlayComparison& shown) {
  fillBox(panel, {0, 0}, point(kOverlayPanelWidth - 1, kOverlayPanelHeight - 1), kBoxColour);
  drawBox(panel, {0, 0}, point(kOverlayPanelWidth - 1, kOverlayPanelHeight - 1), kBorderColour);
  int y = kMargin;
  drawText(panel, point(kMargin, y), "Overlay comparison of Dist1 " + std::to_string(shown.Dist1),
           kTextColour);
  y += kRowStep;
  drawText(panel, point(kMargin, y), "(o or Escape hides it)", kTextColour);
  y += kRowStep + kChartGlyph / 2;
  for (const std::string_view line : kMoveLines) {
    drawText(panel, point(kMargin, y), line, kTextColour);
    y += kRowStep;
  }
  // The colours the user looks for over the grid.
  const int x = kMargin + 2 * kChartGlyph;
  // Positions count in glyphs from x: "left" takes 4 and a gap 2, so the next swatch stands at 6;
  // "moved" starts at 8 and ends at 13, which puts the last swatch at 15.
  swatch(panel, kMargin, y, kTracedWaveColours[static_cast<int>(TracedWave::kLeft)]);
  drawText(panel, point(x, y), "left", kTextColour);
  swatch(panel, x + 6 * kChartGlyph, y, kMovedWaveColour);
  drawText(panel, point(x + 8 * kChartGlyph, y), "moved", kTextColour);
  swatch(panel, x + 15 * kChartGlyph, y, kTracedWaveColours[static_cast<int>(TracedWave::kRight)]);
  drawText(panel, point(x + 17 * kChartGlyph, y), "right", kTextColour);
  y += kRowStep + kChartGlyph / 2;
  // The spaces match distanceRow's columns: "drawn" ends at column 30, where the first "px" ends,
  // and "unrounded" at column 43, the end of the row. A change to either format needs the other
  // changed too.
  drawText(panel, point(kMargin, y), "largest distance         drawn    unrounded", kTextColour);
  y += kRowStep;
  drawText(panel, point(kMargin, y),
           distanceRow("moved left to right", shown.twine.drawn.largestDistance,
                       shown.twine.unrounded.largestDistance),
           kTextColour);
  y += kRowStep;
  drawText(panel, point(kMargin, y),
           distanceRow("resultant to itself", shown.resultant.drawn.largestDistance,
                       shown.resultant.unrounded.largestDistance),
           kTextColour);
}

}  // namespace vv
