#pragma once

#include "analysis/sine_fit.h"
#include "analysis/sweep_chart.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace vv {

// The sine-fit panel's size, in the pixels it is shown at.
inline constexpr int kSineFitPanelWidth = 600;
inline constexpr int kSineFitPanelHeight = 512;

// The sine-fit panel of the Dist1 on screen, `shown`, over the whole of `panel` (of
// kSineFitPanelWidth x kSineFitPanelHeight): a box like the key table's holding the three
// waves' distortions and largest distances in figures, their harmonics 1 to 12 as bars (a
// logarithmic scale of percent of each wave's fundamental), and the sweep's chart with a
// marker at shown.Dist1.
void drawSineFitPanel(Surface& panel, const SineFit& shown, const SineFitSweep& sweep);

// The resultant's best-fitting sine along its trace on the waveform grid of a picture of the
// composition, `picture`; the panel's figures name its colour. Clipped to the picture like any
// drawing.
void drawFittedSine(Surface& picture, const WaveFit& resultant);

// The smallest rectangle holding every pixel drawFittedSine draws for `resultant`, before
// clipping: a display lays the sine alone over the picture in that much.
PixelRect fittedSineArea(const WaveFit& resultant);

}  // namespace vv
