#pragma once

#include "analysis/sine_fit.h"
#include "analysis/sweep_chart.h"
#include "raster/surface.h"

namespace vv {

// Where the sine-fit panel stands over the composition: on the left side, below the title
// bar, clear of the waveform grid that it draws the fitted sine on.
inline constexpr ChartBox kSineFitPanelBox{16, 40, 600, 512};

// The sine-fit panel of the Dist1 on screen, `shown`, drawn over a picture of the
// composition: in kSineFitPanelBox, a box like the key table's holding the three waves'
// distortions and largest distances in figures, their harmonics 1 to 12 as bars (a
// logarithmic scale of percent of each wave's fundamental), and the sweep's chart with a
// marker at shown.Dist1; and, over the waveform grid, the resultant's best-fitting sine along
// its trace. Clipped to the picture like any drawing.
void drawSineFitPanel(Surface& target, const SineFit& shown, const SineFitSweep& sweep);

}  // namespace vv
