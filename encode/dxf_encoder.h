#pragma once

#include <string>

#include "encode/cad_drawing.h"

namespace vv {

// `drawing` as an ASCII DXF file of release 12, the subset every CAD program reads: a header
// with the drawing's extent, a table of its layers (each with the standard colour nearest its
// palette colour, continuous lines) and the entities LINE, CIRCLE, POINT, POLYLINE and TEXT.
// y points up, as CAD programs expect: a point at the composition's y lies at height - y.
std::string encodeDxf(const CadDrawing& drawing, const Palette& palette = defaultPalette());

// The colour of the standard CAD colour table (1..255) nearest to `rgb`.
int nearestCadColour(Rgb rgb);

}  // namespace vv
