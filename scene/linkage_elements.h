#pragma once

#include <cstdint>

#include "analysis/sine_fit.h"
#include "raster/draw.h"
#include "scene/linkage_at_step.h"

namespace vv {

// The marks each traced wave leaves on the waveform grid, in the wave's one colour, which the
// sine fit's panel and charts draw it in too.
inline constexpr ColourIndex kLeftMark = kTracedWaveColours[static_cast<int>(TracedWave::kLeft)];
inline constexpr ColourIndex kRightMark = kTracedWaveColours[static_cast<int>(TracedWave::kRight)];
inline constexpr ColourIndex kResultantMark =
    kTracedWaveColours[static_cast<int>(TracedWave::kResultant)];

// The parts of the linkage that move with the step. The drawing pass draws each in its own
// colours; the erase pass takes it away again by the same call in the colour of the background
// beneath (7 on the right-hand panel, 0 on the left side).

// The construction legs from the trace-circle centre: each an upright and a crossbar, 3 pixels
// thick, to the pivot line, the right and left free points and the crank pin.
void drawPivotLeg(Surface& s, const LinkageAtStep& p, ColourIndex colour);
void drawRightFreeLeg(Surface& s, const LinkageAtStep& p, ColourIndex colour);
void drawLeftFreeLeg(Surface& s, const LinkageAtStep& p, ColourIndex colour);
void drawCrankPinLeg(Surface& s, const LinkageAtStep& p, ColourIndex colour);

// The waveform bars on the step's trace row: each free point's x (2 rows) and, above and below
// them, the resultant's.
void drawWaveformBars(Surface& s, const LinkageAtStep& p, ColourIndex leftBar, ColourIndex rightBar,
                      ColourIndex resultantBars);

// The unit-scale linkage on the left side, `unitShift` left of where the step's tables put it,
// with the projections of its free points to where the erase pass samples their twine waves.
// Its crank circle is not part of it: that stays.
void drawUnitScaleLinkage(Surface& s, const LinkageAtStep& p, std::int64_t unitShift,
                          ColourIndex colour);

}  // namespace vv
