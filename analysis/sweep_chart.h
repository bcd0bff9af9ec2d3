#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/sine_fit.h"
#include "raster/surface.h"

namespace vv {

// The text cell of the built-in 8x8 font the charts are labelled in.
inline constexpr int kChartGlyph = 8;

// Where on a surface a chart is drawn: its top-left pixel and its size.
struct ChartBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The sweep's chart in `box`: on the waveform grid's grey, the distortion of the three traced
// waves against Dist1 (a logarithmic scale of percent, from 1 to 100), with labelled axes and
// their ticks, a key to the curves, and the purest resultant marked and named (a dot at every
// Dist1 as pure, a dashed line down from the purest). The left and right twine waves are as
// distorted as each other at every Dist1, so the right's curve is dashed over the left's. With
// `shownDist1` a marker stands at that Dist1 too. Drawn for boxes of at least
// kSweepChartMinWidth x kSweepChartMinHeight; everything stays inside the box.
inline constexpr int kSweepChartMinWidth = 400;
inline constexpr int kSweepChartMinHeight = 160;
void drawSweepChart(Surface& target, const ChartBox& box, const SineFitSweep& sweep,
                    std::optional<std::int32_t> shownDist1 = std::nullopt);

// A distortion as the charts and the panel say it: "1.53%".
std::string percentText(double percent);

// The chart as a picture of its own, as --sweep writes it.
inline constexpr int kSweepPictureWidth = 800;
inline constexpr int kSweepPictureHeight = 480;
Surface sweepChartPicture(const SineFitSweep& sweep);

}  // namespace vv
