/*
 * Draws harmonic distortion against Dist1 for a sweep, as part of a panel or as a picture of its
 * own. drawSweepChart builds a Plot from the box and the sweep's first and last Dist1, and the
 * grid, curves, dots and marker all convert their values through it, so they agree on the scale.
 * Later drawing covers earlier, which makes the order of calls matter: grid, curves, purest dots,
 * then the marker of the Dist1 on screen. The fits must ascend by Dist1 without gaps, as
 * sweepSineFit makes them, because SineFitSweep::at finds a fit by its distance from the first.
 */
#include "analysis/sweep_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "raster/draw.h"

namespace vv {
namespace {

constexpr ColourIndex kBackground = 7;    // the grey of the waveform grid's panel
constexpr ColourIndex kGridColour = 81;   // the waveform grid's lines
constexpr ColourIndex kInk = 0;           // axes, ticks and labels
constexpr ColourIndex kShownColour = 15;  // the Dist1 on screen, and the dots' rings
constexpr std::uint16_t kSolid = 0xFFFF;
constexpr std::uint16_t kDashed = 0xFF00;

// The scale of distortion: logarithmic from 1 to 100 percent, with grid lines at 1, 2, 5, 10,
// 20, 50 and 100, so that both the resultant's few percent and the twine waves' tens read.
constexpr double kLowestPercent = 1.0;
constexpr double kHighestPercent = 100.0;
constexpr std::array<int, 7> kPercentTicks{1, 2, 5, 10, 20, 50, 100};
constexpr int kDist1TickStep = 30;
// Must divide kDist1TickStep: labelled ticks are picked out of the minor ones, so a labelled value
// the minor steps miss would not be drawn.
constexpr int kDist1MinorTickStep = 10;

constexpr std::string_view kTitle = "Harmonic distortion (%) against Dist1";
constexpr std::array<std::string_view, kTracedWaveCount> kKeyNames{"left twine", "right twine",
                                                                   "resultant"};

// The rows and margins of the chart, in pixels from its box's edges.
constexpr int kPad = 6;
constexpr int kTickLength = 3;
constexpr int kPlotTopOffset = kPad + 2 * kChartGlyph + 4 + 10;  // title, purest line, gap
// Counts up from the box's edge: the pad, three lines of text (key, axis name, tick labels) with
// gaps of 6 between them, then the tick and the space under it. drawSweepChart and drawGridAndAxes
// place those lines with the same sums, so the two must change together.
constexpr int kPlotBottomOffset = kPad + 3 * kChartGlyph + 2 * 6 + kTickLength + 2;
constexpr int kPlotLeftOffset = kPad + 4 * kChartGlyph + 4 + kTickLength;  // "100%"
constexpr int kPlotRightOffset = 2 * kChartGlyph;  // half a label beyond the last tick

PointF point(double x, double y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

void text(Surface& target, double x, double y, std::string_view line, ColourIndex colour) {
  drawText(target, point(x, y), line, colour);
}

double textWidth(std::string_view line) {
  return static_cast<double>(line.size()) * kChartGlyph;
}

// The plot area of a chart and how Dist1 and percent land in it.
struct Plot {
  double left, top, right, bottom;
  std::int32_t firstDist1, lastDist1;

  double x(std::int32_t Dist1) const {
    // A sweep of a single Dist1 has no width to divide by; its one point goes in the middle.
    if (lastDist1 == firstDist1) return (left + right) / 2;
    // The double factor comes first, so the integer differences are never divided as integers.
    // From -100 to 100, Dist1 50 lands at 150 / 200, three quarters of the way across.
    return left + (right - left) * (Dist1 - firstDist1) / (lastDist1 - firstDist1);
  }
  double y(double percent) const {
    // An infinite distortion, that of a wave without a fundamental, is drawn at 100%, and anything
    // below 1% on the bottom line. Without the clamp a distortion of 0 would send the logarithm to
    // minus infinity.
    const double clamped = std::clamp(percent, kLowestPercent, kHighestPercent);
    const double share =
        std::log10(clamped / kLowestPercent) / std::log10(kHighestPercent / kLowestPercent);
    // Screen y grows downwards, so a larger share is subtracted from the bottom: 10% has share 0.5
    // and lies halfway up.
    return bottom - (bottom - top) * share;
  }
};

std::string purestText(const SineFitSweep& sweep) {
  std::string line = "purest: Dist1 " + std::to_string(sweep.purestDist1) + ", " +
                     percentText(sweep.purest()[TracedWave::kResultant].distortionPercent);
  // The purest Dist1 is in equallyPure itself, so only a size above 1 means that others tie with
  // it.
  if (sweep.equallyPure.size() > 1) line += " (as pure at each dot)";
  return line;
}

void drawGridAndAxes(Surface& target, const Plot& plot) {
  for (const int percent : kPercentTicks) {
    const double y = plot.y(percent);
    drawLine(target, point(plot.left, y), point(plot.right, y), kGridColour, kSolid);
    drawLine(target, point(plot.left - kTickLength, y), point(plot.left, y), kInk, kSolid);
    const std::string label = std::to_string(percent) + "%";
    text(target, plot.left - kTickLength - 2 - textWidth(label), y - kChartGlyph / 2, label, kInk);
  }
  // Rounds up to the first multiple of 10 inside the sweep: -125 gives ceil(-12.5) = -12 and so
  // -120, 121 gives 130. Dividing by a double matters, as integer division would drop the fraction
  // before ceil sees it.
  const std::int32_t firstMinor =
      static_cast<std::int32_t>(std::ceil(plot.firstDist1 / double{kDist1MinorTickStep})) *
      kDist1MinorTickStep;
  for (std::int32_t Dist1 = firstMinor; Dist1 <= plot.lastDist1; Dist1 += kDist1MinorTickStep) {
    const double x = plot.x(Dist1);
    // Holds for negative values too: -60 % 30 is 0, and a negative remainder still differs from 0.
    const bool major = Dist1 % kDist1TickStep == 0;
    if (major) drawLine(target, point(x, plot.top), point(x, plot.bottom), kGridColour, kSolid);
    drawLine(target, point(x, plot.bottom), point(x, plot.bottom + (major ? kTickLength : 1)), kInk,
             kSolid);
    if (!major) continue;
    const std::string label = std::to_string(Dist1);
    text(target, x - textWidth(label) / 2, plot.bottom + kTickLength + 3, label, kInk);
  }
  // Drawn after the grid, whose lines at 1% and at a labelled first Dist1 run along the axes and
  // would otherwise cover them.
  drawLine(target, point(plot.left, plot.top), point(plot.left, plot.bottom), kInk, kSolid);
  drawLine(target, point(plot.left, plot.bottom), point(plot.right, plot.bottom), kInk, kSolid);
}

// A curve two pixels thick. Dashed, it leaves out every other run of kDashSegments segments
// (a style mask would start again on each short segment).
constexpr std::size_t kDashSegments = 3;

void drawCurve(Surface& target, const Plot& plot, const SineFitSweep& sweep, TracedWave wave,
               bool dashed) {
  const ColourIndex colour = kTracedWaveColours[static_cast<int>(wave)];
  // Each segment joins a fit to the one before it, so a sweep of one fit draws no curve.
  for (std::size_t i = 1; i < sweep.fits.size(); ++i) {
    // Segments 1 to 3 are drawn, 4 to 6 left out, 7 to 9 drawn again.
    if (dashed && (i - 1) / kDashSegments % 2 == 1) continue;
    const SineFit& from = sweep.fits[i - 1];
    const SineFit& to = sweep.fits[i];
    const double x0 = plot.x(from.Dist1), y0 = plot.y(from[wave].distortionPercent);
    const double x1 = plot.x(to.Dist1), y1 = plot.y(to[wave].distortionPercent);
    drawLine(target, point(x0, y0), point(x1, y1), colour, kSolid);
    // Repeating the line one pixel higher thickens flat stretches, and one pixel to the right
    // steep ones; either copy alone would leave some slopes thin.
    drawLine(target, point(x0, y0 - 1), point(x1, y1 - 1), colour, kSolid);
    drawLine(target, point(x0 + 1, y0), point(x1 + 1, y1), colour, kSolid);
  }
}

// A dot in `colour`, ringed in white so that it stands out on its own curve.
void drawDot(Surface& target, double x, double y, ColourIndex colour) {
  // The white box reaches one pixel further on each side than the coloured one, and that rim is
  // the ring.
  fillBox(target, point(x - 3, y - 3), point(x + 3, y + 3), kShownColour);
  fillBox(target, point(x - 2, y - 2), point(x + 2, y + 2), colour);
}

// A short stretch of each curve's line and its name, along the chart's bottom row.
void drawKey(Surface& target, const ChartBox& box, double y) {
  double x = box.left + kPlotLeftOffset;
  for (const TracedWaveColumn& column : kTracedWaves) {
    const int index = static_cast<int>(column.wave);
    const ColourIndex colour = kTracedWaveColours[index];
    // Has to agree with the dashed flag drawSweepChart passes to drawCurve for each wave.
    const std::uint16_t mask = column.wave == TracedWave::kRight ? kDashed : kSolid;
    for (int row = 3; row <= 4; ++row)
      drawLine(target, point(x, y + row), point(x + 23, y + row), colour, mask);
    text(target, x + 28, y, kKeyNames[index], kInk);
    // Moves past the line sample, the name and two glyphs of space, so a longer name pushes the
    // next entry to the right.
    x += 28 + textWidth(kKeyNames[index]) + 2 * kChartGlyph;
  }
}

}  // namespace

std::string percentText(double percent) {
  char digits[32];
  // An infinite distortion comes out as "inf%".
  std::snprintf(digits, sizeof digits, "%.2f%%", percent);
  return digits;
}

void drawSweepChart(Surface& target, const ChartBox& box, const SineFitSweep& sweep,
                    std::optional<std::int32_t> shownDist1) {
  const double right = box.left + box.width - 1;
  const double bottom = box.top + box.height - 1;
  fillBox(target, point(box.left, box.top), point(right, bottom), kBackground);
  text(target, box.left + (box.width - textWidth(kTitle)) / 2, box.top + kPad, kTitle, kInk);
  // Returns before front() and back(), which need at least one fit; an empty sweep shows the title
  // on a plain background.
  if (sweep.fits.empty()) return;

  const double left = box.left + kPlotLeftOffset;
  const double top = box.top + kPlotTopOffset;
  const Plot plot{left,
                  top,
                  right - kPlotRightOffset,
                  bottom - kPlotBottomOffset,
                  sweep.fits.front().Dist1,
                  sweep.fits.back().Dist1};
  drawGridAndAxes(target, plot);
  text(target, (plot.left + plot.right - textWidth("Dist1")) / 2,
       plot.bottom + kTickLength + 3 + kChartGlyph + 6, "Dist1", kInk);
  drawKey(target, box, bottom - kPad - kChartGlyph + 1);

  // The twine waves first, the resultant over them.
  drawCurve(target, plot, sweep, TracedWave::kLeft, false);
  // Dashed so that the left wave's curve shows through the gaps where the two coincide.
  drawCurve(target, plot, sweep, TracedWave::kRight, true);
  drawCurve(target, plot, sweep, TracedWave::kResultant, false);

  const ColourIndex resultantColour = kTracedWaveColours[static_cast<int>(TracedWave::kResultant)];
  const double least = sweep.purest()[TracedWave::kResultant].distortionPercent;
  const double xPurest = plot.x(sweep.purestDist1);
  drawLine(target, point(xPurest, plot.top), point(xPurest, plot.y(least)), kInk, kDashed);
  // The dots all take the purest's height instead of their own: their distortions equal it but for
  // rounding.
  for (const std::int32_t Dist1 : sweep.equallyPure)
    drawDot(target, plot.x(Dist1), plot.y(least), resultantColour);
  const std::string named = purestText(sweep);
  text(target, box.left + (box.width - textWidth(named)) / 2, box.top + kPad + kChartGlyph + 4,
       named, resultantColour);

  // The range check must come before sweep.at, which checks its argument only by an assert; a
  // Dist1 outside the sweep simply gets no marker.
  if (shownDist1 && *shownDist1 >= plot.firstDist1 && *shownDist1 <= plot.lastDist1) {
    const double x = plot.x(*shownDist1);
    drawLine(target, point(x, plot.top), point(x, plot.bottom), kShownColour, kSolid);
    const SineFit& shown = sweep.at(*shownDist1);
    for (const TracedWaveColumn& column : kTracedWaves) {
      drawDot(target, x, plot.y(shown[column.wave].distortionPercent),
              kTracedWaveColours[static_cast<int>(column.wave)]);
    }
  }
}

Surface sweepChartPicture(const SineFitSweep& sweep) {
  Surface picture(kSweepPictureWidth, kSweepPictureHeight, kBackground);
  // Passes no Dist1 to mark, since the picture stands for the whole sweep.
  drawSweepChart(picture, ChartBox{0, 0, kSweepPictureWidth, kSweepPictureHeight}, sweep);
  return picture;
}

}  // namespace vv
