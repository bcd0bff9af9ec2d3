#pragma once

#include "analysis/overlay_comparison.h"
#include "raster/surface.h"

namespace vv {

// The overlay comparison's panel, in the pixels it is shown at: narrow enough for a phone.
inline constexpr int kOverlayPanelWidth = 368;
inline constexpr int kOverlayPanelHeight = 144;

// The colour the moved left wave's marks settle in over the grid, apart from the grid's own.
inline constexpr ColourIndex kMovedWaveColour = 10;

// The panel of the Dist1 on screen over the whole of `panel` (of kOverlayPanelWidth x
// kOverlayPanelHeight): a box like the key table's saying what was done to the left twine
// wave, in which colours, and how far the moved wave lies from the right one (and the
// resultant moved the same way from itself), as drawn and unrounded.
void drawOverlayPanel(Surface& panel, const OverlayComparison& shown);

}  // namespace vv
