#pragma once

#include "model/model.h"
#include "raster/surface.h"

namespace vv {

// The start-up drawing once the tables are known: the grey right-hand panel and the bar
// below it, painted only here, then the right and left free points' initial trace dots of
// every step, step i on row 568 + 12 (i - 1).
void drawInitialTraces(Surface& target, const Model& model);

}  // namespace vv
