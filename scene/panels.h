#pragma once

#include "display/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"

namespace vv {

// The panel frames, the colour stripe, the shadowed titles and the three point labels that follow
// the triple-scale linkage.
void drawPanels(Screen& screen, const Model& model, const FrameState& frame);

}  // namespace vv
