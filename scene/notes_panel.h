#pragma once

#include "display/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"

namespace vv {

// The comparison notes on their coloured bars and the proof and disclaimer column.
void drawNotesPanel(Screen& screen, const Model& model, const FrameState& frame);

}  // namespace vv
