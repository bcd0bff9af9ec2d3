#pragma once

#include "display/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"

namespace vv {

// The twine paragraph, the formula listing, the point captions with the leader line and the
// natural-state paragraph.
void drawExplanatoryTexts(Screen& screen, const Model& model, const FrameState& frame);

}  // namespace vv
