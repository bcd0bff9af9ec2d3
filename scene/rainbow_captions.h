#pragma once

#include "display/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"

namespace vv {

// Builds the multicoloured font for this frame and draws the distortion note and the four captions
// of the framed box.
void drawRainbowCaptions(Screen& screen, const Model& model, const FrameState& frame);

}  // namespace vv
