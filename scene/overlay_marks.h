#pragma once

#include "analysis/overlay_comparison.h"
#include "model/model.h"
#include "raster/draw_coordinates.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace vv {

// The left twine wave's 24 marks on their way to the right wave as the overlay comparison
// moves them, over a picture of the composition: at `progress` 0 they lift off the left
// wave's trace marks; until 0.5 they cross to their mirror images across the centre line;
// until 0.85 they run backwards in time (step i to the row of step 25 - i); until 1 they go on
// one row, one step (the mark that passes the last row comes round to the first); from 1 they
// stay on the right wave, in kMovedWaveColour. `layer` holds the picture's pixels from `origin`
// on, and its rings are ellipses of the picture's `aspect`, as the trace marks they circle;
// clipped to the layer like any drawing.
void drawOverlayMarks(Surface& layer, Pixel origin, float aspect,
                      const OverlayComparison& comparison, double progress);

// The smallest rectangle holding every pixel drawOverlayMarks draws at any progress, before
// clipping.
PixelRect overlayMarksArea(const OverlayComparison& comparison);

}  // namespace vv
