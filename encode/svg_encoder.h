#pragma once

#include <string>

#include "encode/cad_drawing.h"

namespace vv {

// `drawing` as an SVG 1.1 file in the composition's pixels (y downwards, as SVG has it): one
// group a layer, named by its id and label, stroked in the layer's palette colour, over the
// right-hand panel's grey; its viewport is the drawing's extent.
std::string encodeSvg(const CadDrawing& drawing, const Palette& palette = defaultPalette());

}  // namespace vv
