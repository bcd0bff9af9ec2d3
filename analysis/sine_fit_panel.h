#pragma once

#include "analysis/sine_fit.h"
#include "analysis/sweep_chart.h"
#include "raster/surface.h"

namespace vv {

// The sine-fit panel's size, in the pixels it is shown at.
inline constexpr int kSineFitPanelWidth = 600;
inline constexpr int kSineFitPanelHeight = 512;

// The sine-fit panel of the Dist1 on screen, `shown`, over the whole of `panel` (of
// kSineFitPanelWidth x kSineFitPanelHeight): a box like the key table's holding the three
// waves' distortions and largest distances in figures, their harmonics 1 to 12 as bars (a
// logarithmic scale of percent of each wave's fundamental), and the sweep's chart with a
// marker at shown.Dist1, and a note in the fitted sine's colour saying what it is
// (scene/fitted_sine.h).
void drawSineFitPanel(Surface& panel, const SineFit& shown, const SineFitSweep& sweep);

}  // namespace vv
