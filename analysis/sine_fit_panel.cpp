/*
 * Paints the sine fit's panel: figures at the top, harmonic bars in the middle, the sweep's chart
 * at the bottom. The fits arrive already computed; the code here only scales and formats them.
 * drawSineFitPanel fills the background first and then lets each part draw over its own area,
 * whose position comes from the chain of row constants. The last chart is drawn by drawSweepChart,
 * which also shares its percentText with the figures.
 */
#include "analysis/sine_fit_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "raster/draw.h"

namespace vv {
namespace {

// The panel's colours, as the key table's box: white on blue, in a white border.
constexpr ColourIndex kBoxColour = 1;
constexpr ColourIndex kBorderColour = 15;
constexpr ColourIndex kTextColour = 15;
constexpr ColourIndex kChartBackground = 7;  // the charts on the waveform grid's grey
constexpr ColourIndex kInk = 0;
constexpr int kMargin = kChartGlyph;

// The rows of the panel, from its top.
constexpr int kTitleRow = kMargin;
// From here each row is derived from the one above, so changing one height moves everything below
// it, and the sweep's chart absorbs the difference.
constexpr int kFiguresHeaderRow = kTitleRow + 2 * kChartGlyph;
constexpr int kFiguresRowStep = kChartGlyph + 3;
// Four row steps cover the heading and the three waves; a fourth traced wave would need a fifth.
constexpr int kFittedSineNoteRow = kFiguresHeaderRow + 4 * kFiguresRowStep + 3;
constexpr int kHarmonicsTop = kFittedSineNoteRow + 2 * kChartGlyph;
constexpr int kHarmonicsHeight = 170;
constexpr int kSweepTop = kHarmonicsTop + kHarmonicsHeight + kMargin;

// Indexed by TracedWave, so the order must follow the enum. The names have to stay shorter than
// the 24 columns drawFigures gives them.
constexpr std::array<std::string_view, kTracedWaveCount> kWaveNames{
    "left twine (xLBig)", "right twine (xRBig)", "resultant (xResultant)"};

// The harmonics' scale: percent of the fundamental, logarithmic from 0.1 to 100.
constexpr double kLowestShare = 0.1;
constexpr double kHighestShare = 100.0;
// One label for each power of ten from kLowestShare to kHighestShare, in ascending order: the
// drawing loop multiplies by 10 from label to label and does not read the text.
constexpr std::array<std::string_view, 4> kShareTicks{"0.1%", "1%", "10%", "100%"};

PointF point(double x, double y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

void text(Surface& target, double x, double y, std::string_view line, ColourIndex colour) {
  drawText(target, point(x, y), line, colour);
}

// Pads on the right and never cuts: the max keeps resize from shortening a line that is already
// wider than its column.
std::string padded(std::string line, std::size_t columns) {
  line.resize(std::max(columns, line.size()), ' ');
  return line;
}

std::string rightAligned(const std::string& line, std::size_t columns) {
  // The comparison comes before the subtraction because sizes are unsigned: a line longer than its
  // column would otherwise wrap round to a huge count of spaces.
  return std::string(columns > line.size() ? columns - line.size() : 0, ' ') + line;
}

std::string pixelsText(double pixels) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.2f px", pixels);
  return digits;
}

// The three waves' figures, each row led by a swatch of its colour.
void drawFigures(Surface& target, int left, int top, const SineFit& shown) {
  constexpr std::size_t kNameColumns = 24;
  // The heading's words set the widths used below: "distortion" has 10 characters, and three
  // spaces plus "largest distance" make 19. The figures are right-aligned to the same 10 and 19,
  // so they end under the words.
  text(target, left + 2 * kChartGlyph, top + kFiguresHeaderRow,
       padded("wave", kNameColumns) + "distortion   largest distance", kTextColour);
  for (const TracedWaveColumn& column : kTracedWaves) {
    const int index = static_cast<int>(column.wave);
    // The + 1 leaves the first row to the heading.
    const int y = top + kFiguresHeaderRow + (index + 1) * kFiguresRowStep;
    fillBox(target, point(left, y), point(left + kChartGlyph - 1, y + kChartGlyph - 1),
            kTracedWaveColours[index]);
    drawBox(target, point(left, y), point(left + kChartGlyph - 1, y + kChartGlyph - 1),
            kBorderColour);
    const WaveFit& wave = shown[column.wave];
    text(target, left + 2 * kChartGlyph, y,
         padded(std::string(kWaveNames[index]), kNameColumns) +
             rightAligned(percentText(wave.distortionPercent), 10) +
             rightAligned(pixelsText(wave.largestDistance), 19),
         kTextColour);
  }
}

// Harmonics 1..12 of the three waves as bars, grouped by harmonic, each bar the harmonic's
// share of its own wave's fundamental.
void drawHarmonicBars(Surface& target, const ChartBox& box, const SineFit& shown) {
  const double right = box.left + box.width - 1;
  const double bottom = box.top + box.height - 1;
  fillBox(target, point(box.left, box.top), point(right, bottom), kChartBackground);
  constexpr std::string_view kTitle = "Harmonics 1 to 12, % of each wave's fundamental";
  text(target, box.left + (box.width - static_cast<double>(kTitle.size()) * kChartGlyph) / 2,
       box.top + 6, kTitle, kInk);

  // Leaves room for the widest label, the four glyphs of "100%", with 6 pixels on either side.
  const double plotLeft = box.left + 6 + 4 * kChartGlyph + 6;
  const double plotRight = right - 8;
  const double plotTop = box.top + 6 + kChartGlyph + 10;
  const double plotBottom = bottom - 6 - kChartGlyph - 6;
  // Equal ratios take equal heights: 1% lies at log10(10) / log10(1000), a third of the way up,
  // and 10% at two thirds. Clamping first keeps the logarithm away from zero and the result inside
  // the plot.
  const auto y = [&](double share) {
    const double clamped = std::clamp(share, kLowestShare, kHighestShare);
    return plotBottom - (plotBottom - plotTop) * std::log10(clamped / kLowestShare) /
                            std::log10(kHighestShare / kLowestShare);
  };
  double tickShare = kLowestShare;
  for (const std::string_view tick : kShareTicks) {
    const double yTick = y(tickShare);
    drawLine(target, point(plotLeft, yTick), point(plotRight, yTick), 81, 0xFFFF);
    text(target, plotLeft - 6 - static_cast<double>(tick.size()) * kChartGlyph,
         yTick - kChartGlyph / 2, tick, kInk);
    tickShare *= 10;
  }

  const double groupWidth = (plotRight - plotLeft) / kHarmonicCount;
  // Each group gives up 10 pixels, 5 at either end, to stand apart from its neighbours; the waves
  // share the rest equally.
  const double barWidth = (groupWidth - 10) / kTracedWaveCount;
  for (int k = 1; k <= kHarmonicCount; ++k) {
    const double groupLeft = plotLeft + (k - 1) * groupWidth + 5;
    for (const TracedWaveColumn& column : kTracedWaves) {
      const int index = static_cast<int>(column.wave);
      const WaveFit& wave = shown[column.wave];
      const double fundamental = wave.harmonics[1].amplitude;
      // A flat wave has nothing to take shares of: skipping it avoids a division by zero and
      // leaves its place empty in each group.
      if (fundamental <= 0.0) continue;
      // For k = 1 this is 100, so a wave's first bar reaches the top of the scale and the others
      // are read against it.
      const double share = 100.0 * wave.harmonics[k].amplitude / fundamental;
      if (share < kLowestShare) continue;  // below the scale: no bar
      const double barLeft = groupLeft + index * barWidth;
      // Ending 2 pixels short of the next bar's start keeps neighbouring bars apart.
      fillBox(target, point(barLeft, y(share)), point(barLeft + barWidth - 2, plotBottom),
              kTracedWaveColours[index]);
    }
    const std::string label = std::to_string(k);
    text(target,
         groupLeft + (groupWidth - 10) / 2 - static_cast<double>(label.size()) * kChartGlyph / 2,
         plotBottom + 5, label, kInk);
  }
  // The axes come after the bars so that the bars' lower ends do not cover the base line.
  drawLine(target, point(plotLeft, plotTop), point(plotLeft, plotBottom), kInk, 0xFFFF);
  drawLine(target, point(plotLeft, plotBottom), point(plotRight, plotBottom), kInk, 0xFFFF);
}

}  // namespace

void drawSineFitPanel(Surface& panel, const SineFit& shown, const SineFitSweep& sweep) {
  const int width = kSineFitPanelWidth;
  const int height = kSineFitPanelHeight;
  fillBox(panel, {0, 0}, point(width - 1, height - 1), kBoxColour);
  drawBox(panel, {0, 0}, point(width - 1, height - 1), kBorderColour);

  const std::string title =
      "Sine fit of Dist1 " + std::to_string(shown.Dist1) + "  (a or Escape hides it)";
  text(panel, kMargin, kTitleRow, title, kTextColour);
  drawFigures(panel, kMargin, 0, shown);
  text(panel, kMargin, kFittedSineNoteRow,
       "yellow over the grid: the resultant's best-fitting sine", kFittedSineColour);

  const int innerWidth = width - 2 * kMargin;
  drawHarmonicBars(panel, ChartBox{kMargin, kHarmonicsTop, innerWidth, kHarmonicsHeight}, shown);
  // The chart takes the height left between kSweepTop and the bottom margin.
  drawSweepChart(panel, ChartBox{kMargin, kSweepTop, innerWidth, height - kSweepTop - kMargin},
                 sweep, shown.Dist1);
}

}  // namespace vv
