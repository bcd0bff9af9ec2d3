#pragma once

#include "analysis/sine_fit.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace vv {

// The resultant's best-fitting sine along its trace on the waveform grid of a picture of the
// composition, `picture`, two pixels wide in kFittedSineColour, through the grid's rows of
// the steps. Clipped to the picture like any drawing.
void drawFittedSine(Surface& picture, const WaveFit& resultant);

// The smallest rectangle holding every pixel drawFittedSine draws for `resultant`, before
// clipping: a display lays the sine alone over the picture in that much.
PixelRect fittedSineArea(const WaveFit& resultant);

}  // namespace vv
